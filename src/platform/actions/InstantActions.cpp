/*
 * Single-step changes to the target node, made in `update`. Each looks the target up at that
 * moment and does nothing without one. Options such as the flip or the cleanup are fixed by
 * `init`, directly or from a description.
 */
#include "platform/actions/InstantActions.h"

#include "platform/base/EngineDictionary.h"
#include "platform/render/EngineSprite.h"

void EngineShow::update(float /*progress*/) {
    if (EngineNode* node = getTarget()) node->setVisible(true);
}

void EngineHide::update(float /*progress*/) {
    if (EngineNode* node = getTarget()) node->setVisible(false);
}

void EngineToggleVisibility::update(float /*progress*/) {
    // Depends on the visibility at the time of the step, not at the time the action was created.
    if (EngineNode* node = getTarget()) node->setVisible(!node->isVisible());
}

bool EngineRemoveSelf::init(bool withCleanup) {
    cleanup = withCleanup;
    return true;
}

bool EngineRemoveSelf::initWithDict(EngineDictionary* description) {
    return init(description->boolForKey("cleanup"));
}

void EngineRemoveSelf::update(float /*progress*/) {
    if (EngineNode* node = getTarget()) node->removeFromParentAndCleanup(cleanup);
}

bool EngineFlipAction::init(bool flip) {
    flipped = flip;
    return true;
}

bool EngineFlipAction::initWithDict(EngineDictionary* description) {
    return init(description->boolForKey("flip"));
}

void EngineFlipX::update(float /*progress*/) {
    // The cast gives null for a missing target as well as for a node that is no sprite.
    if (auto* sprite = dynamic_cast<EngineSprite*>(getTarget())) sprite->setFlippedX(isFlipped());
}

void EngineFlipY::update(float /*progress*/) {
    if (auto* sprite = dynamic_cast<EngineSprite*>(getTarget())) sprite->setFlippedY(isFlipped());
}
