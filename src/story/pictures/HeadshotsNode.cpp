/*
 * Shows the heads of those in a scene who matter to the player, fanned out around the middle, and
 * keeps them in step with the cast. `update` stores the cast and either starts a rebuild or just
 * removes those who left. Two fades work apart from each other: the container's hides the exchange
 * of heads, and the node's own shows or hides the whole strip with its background. `headshots`
 * holds what is drawn and `cast` what is wanted, and a rebuild brings the first in line with the
 * second.
 */
#include "story/pictures/HeadshotsNode.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "model/data/GameProfile.h"
#include "model/records/CharacterProfile.h"
#include "platform/actions/Actions.h"
#include "platform/render/EngineRenderTexture.h"
#include "platform/render/EngineScale9Sprite.h"
#include "story/characters/Model.h"
#include "story/pictures/ModelPortrait.h"
#include "story/stage/StageHost.h"

namespace {

constexpr float kHeight = 200;
constexpr float kContainerY = 30;
constexpr float kBackgroundHeight = 130;

constexpr EngineSize kHeadshotSize{250, 285};
constexpr float kHeadshotFill = 0.75f;
constexpr EngineVec2 kFaceInHeadshot{0.5f, 0.73f};

constexpr std::size_t kFewestShown = 2;
constexpr float kSpacing = 140;
constexpr float kArcDepth = 200;

constexpr float kFadeOutSeconds = 0.2f;
constexpr float kFadeInSeconds = 0.33f;

/// The friends and love interests, each once.
std::vector<int> thoseWhoCount(const std::vector<int>& characterIds) {
    std::vector<int> counted;
    for (const int id : characterIds) {
        const auto* profile = GameProfile::find<CharacterProfile>(id);
        if (profile && profile->relationshipType != RelationshipType::None && std::ranges::count(counted, id) == 0)
            counted.push_back(id);
    }
    return counted;
}

}  // namespace

HeadshotsNode* HeadshotsNode::create(const std::vector<int>& characterIds, float width) {
    return createObjectFunction<HeadshotsNode>(characterIds, width);
}

bool HeadshotsNode::init(const std::vector<int>& characterIds, float width) {
    if (!EngineNode::init()) return false;

    setAnchorPoint({0.5f, 0});
    setPositionX(width / 2);
    setContentSize({width, kHeight});
    // Needed here and on the container: without it a fade would change the node's own opacity and
    // leave the heads as they are.
    setCascadeOpacityEnabled(true);
    setVisible(false);

    if (auto* background = EngineScale9Sprite::create("people_back.png", {0, 0, width, kBackgroundHeight})) {
        background->setAnchorPoint({0, 0});
        addChild(background);
    }
    container = EngineNode::create();
    // Anchored in its middle, so that a crowded fan shrinks towards the centre. At scale 1 its
    // bottom lies at 30 - 200 / 2 = -70, below the node's own.
    container->setAnchorPoint({0.5f, 0.5f});
    container->setPosition(width / 2, kContainerY);
    container->setContentSize(getContentSize());
    container->setCascadeOpacityEnabled(true);
    addChild(container);

    update(characterIds, true);
    return true;
}

int HeadshotsNode::getHeadshotsCount(const std::vector<int>& characterIds) const {
    return static_cast<int>(thoseWhoCount(characterIds).size());
}

EngineSprite* HeadshotsNode::getHeadshot(int characterId) const {
    const auto found = headshots.find(characterId);
    return found == headshots.end() ? nullptr : found->second.get();
}

// A rebuild happens only for two or more. If three shrink to one, the two who left are removed and
// the strip is hidden. While `busy`, the removal is left to the coming rebuild, which reads `cast`
// when it runs and so takes in this change too.
void HeadshotsNode::update(const std::vector<int>& characterIds, bool animated) {
    cast = thoseWhoCount(characterIds);
    const bool isCrowd = cast.size() >= kFewestShown;
    if (isCrowd && !showsExactlyTheCast()) return animateHeadshots(animated);

    if (!busy) removeOldHeadshots();
    updateVisibility(animated, isCrowd);
}

void HeadshotsNode::updateLook(const std::vector<int>& characterIds, int characterId, bool animated) {
    EngineSprite* outdated = getHeadshot(characterId);
    if (!outdated) return;

    // Once forgotten, the head counts as missing, so `update` draws it in the new look if there
    // are still enough to show. A character without a headshot needs nothing.
    outdated->removeFromParent();
    headshots.erase(characterId);
    update(characterIds, animated);
}

// Compares who is shown, not in which order, so a new order alone moves nobody.
bool HeadshotsNode::showsExactlyTheCast() const {
    return headshots.size() == cast.size() && std::ranges::all_of(cast, [this](int id) { return getHeadshot(id); });
}

void HeadshotsNode::animateHeadshots(bool animated) {
    // Also drops a rebuild that was still to come; the one started below takes its place.
    container->stopAllActions();
    if (!animated) {
        container->setOpacity(kOpaque);
        return rebuild(false);
    }

    EngineActionList steps{CallLambda::create([this] { rebuild(true); }), EngineFadeIn::create(kFadeInSeconds)};
    // A visible strip fades out, is rebuilt unseen and fades in again. A hidden one needs no
    // fade-out and starts at opacity 0.
    if (isVisible()) {
        busy = true;
        steps.insert(steps.begin(), EngineFadeOut::create(kFadeOutSeconds));
    } else {
        container->setOpacity(0);
    }
    container->runAction(EngineSequence::create(steps));
}

void HeadshotsNode::rebuild(bool animated) {
    const float width = container->getContentSize().width;
    // An odd cast gets room for one more, as the fan is laid out in pairs. Five heads need 6 * 140
    // = 840, so at a width of 640 the container is scaled to about 0.76.
    const float span = std::max(width, static_cast<float>(cast.size() + cast.size() % 2) * kSpacing);
    container->setScale(span > width ? width / span : 1);

    for (int index = 0; const int id : cast)
        updateHeadshot(GameProfile::find<CharacterProfile>(id), index++, id, width / 2, span / 2);
    busy = false;
    removeOldHeadshots();
    // Nothing is forced here: the heads that could really be drawn are counted, which may be fewer
    // than the cast.
    updateVisibility(animated);
}

/// Headshots alternate right and left of the middle, each looking inwards, the first ones in front.
void HeadshotsNode::updateHeadshot(const CharacterProfile* profile, int index, int id, float centreX, float radius) {
    EngineSprite* headshot = getHeadshot(id);
    if (!headshot) {
        headshot = createHeadshot(Model::create(profile), kHeadshotSize, kHeadshotFill);
        // The index is used up all the same, so a head that cannot be drawn leaves its place
        // empty.
        if (!headshot) return;
        headshot->setAnchorPoint({0.5f, 0});
        headshot->setFlippedY(true);
        container->addChild(headshot);
        headshots[id] = headshot;
    }

    const bool isOnTheRight = index % 2 == 0;
    const int pair = index / 2;
    // Indices 0 to 3 stand at 70, -70, 210 and -210 from the middle.
    const float distance = kSpacing * (static_cast<float>(pair) + 0.5f);
    // With a radius of 280, a distance of 70 drops by about 3 and 210 by about 29. `rebuild` makes
    // the radius larger than the farthest distance, so the cosine stays positive and the root is
    // defined.
    const float drop = (1 - std::sqrt(std::cos(distance / radius))) * kArcDepth;
    headshot->setPosition(centreX + (isOnTheRight ? distance : -distance), -drop);
    headshot->setFlippedX(isOnTheRight);
    headshot->setLocalZOrder(std::numeric_limits<int>::max() - index);
}

void HeadshotsNode::removeOldHeadshots() {
    std::erase_if(headshots, [this](const auto& shown) {
        const bool hasLeft = std::ranges::count(cast, shown.first) == 0;
        // Erasing the entry only ends the map's hold; the container would go on showing the
        // sprite.
        if (hasLeft) shown.second->removeFromParent();
        return hasLeft;
    });
}

EngineSprite* HeadshotsNode::createHeadshot(Model* model, EngineSize size, float fill) {
    if (!model) return nullptr;

    const float formerScale = model->getScale();
    // With a fill of 0.75 the model takes 187.5 of a width of 250.
    model->setScale(size.width / model->getModelSize().width * fill);
    EngineSprite* headshot = createAvatar(model, size);
    model->setScale(formerScale);
    return headshot;
}

EngineSprite* HeadshotsNode::createAvatar(Model* model, EngineSize size) {
    if (!model) return nullptr;

    const EngineVec2 face{size.width * kFaceInHeadshot.x, size.height * kFaceInHeadshot.y};
    const EngineRenderTexture* picture = renderPortrait(*model, size, model->getCenterForSlot(Model::kHeadSlot), face);
    return picture ? EngineSprite::createWithTexture(picture->getTexture()) : nullptr;
}

bool HeadshotsNode::shouldBeVisible(std::optional<bool> forced) const {
    // The stage can always forbid the strip; `forced` replaces only the count of heads.
    return StageHost::get().canHeadshotsBeVisible() && forced.value_or(headshots.size() >= kFewestShown);
}

// During a fade `isVisible` is true in either direction, so the tag of the running action tells
// where the node is heading.
bool HeadshotsNode::shouldSkipUpdateVisibility(bool target) const {
    if (getActionByTag(kShowingTag)) return target;
    if (getActionByTag(kHidingTag)) return !target;
    return isVisible() == target;
}

void HeadshotsNode::updateVisibility(bool animated, std::optional<bool> forced) {
    const bool target = shouldBeVisible(forced);
    if (shouldSkipUpdateVisibility(target)) return;

    stopAllActions();
    if (!animated) {
        setOpacity(target ? kOpaque : 0);
        setVisible(target);
    } else if (target) {
        // A strip caught while fading out keeps its present opacity and brightens from there,
        // without a jump to 0.
        if (!isVisible()) setOpacity(0);
        setVisible(true);
        runAction(EngineFadeIn::create(kFadeInSeconds))->setTag(kShowingTag);
    } else {
        // Hiding comes last, as the node must stay visible for the fade to be seen.
        runAction(EngineSequence::create(EngineFadeOut::create(kFadeOutSeconds), EngineHide::create()))
            ->setTag(kHidingTag);
    }
}
