/*
 * Sends the start, updates and stop of an inner action to a chosen node, while the action itself
 * runs on another. Both have the same length, so progress is passed on unchanged. The menu item
 * variant chooses its node anew at each start.
 */
#include "platform/actions/TargetedActions.h"

#include "platform/actions/AppearanceActions.h"
#include "platform/input/EngineMenuItemSprite.h"
#include "platform/render/EngineSprite.h"

EngineTargetedAction* EngineTargetedAction::create(EngineNode* node, EngineFiniteTimeAction* action) {
    return createObjectFunction<EngineTargetedAction>(node, action);
}

bool EngineTargetedAction::init(EngineNode* node, EngineFiniteTimeAction* action) {
    forcedTarget = node;
    inner = action;
    return action && initWithDuration(action->getDuration());
}

void EngineTargetedAction::setForcedTarget(EngineNode* node) {
    forcedTarget = node;
}

void EngineTargetedAction::startWithTarget(EngineNode* node) {
    EngineActionInterval::startWithTarget(node);
    // Without a forced target the inner action is neither started nor updated, but the duration
    // still runs.
    if (forcedTarget) inner->startWithTarget(forcedTarget);
}

void EngineTargetedAction::stop() {
    inner->stop();
    EngineActionInterval::stop();
}

void EngineTargetedAction::update(float progress) {
    if (forcedTarget) inner->update(progress);
}

AnimateNormalImage* AnimateNormalImage::create(EngineNode* node, EngineFiniteTimeAction* action) {
    return createObjectFunction<AnimateNormalImage>(node, action);
}

bool AnimateNormalImage::initWithDict(EngineDictionary* description) {
    const auto animation = makeManaged<EngineAnimate>();
    // No node is known yet; startWithTarget finds it.
    return animation->initWithDict(description) && init(nullptr, animation);
}

void AnimateNormalImage::startWithTarget(EngineNode* node) {
    const auto* item = dynamic_cast<EngineMenuItemSprite*>(node);
    // This replaces a node given at creation, and must come before the base call, which starts the
    // inner action on it.
    setForcedTarget(item ? dynamic_cast<EngineSprite*>(item->getNormalImage()) : nullptr);
    EngineTargetedAction::startWithTarget(node);
}
