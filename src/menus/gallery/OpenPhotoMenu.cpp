/*
 * Shows a list of earned photos through three holders that work as a ring. index names the photo
 * in the centre and centreNode the holder that carries it; both move together in swipe, and nodeAt
 * derives the neighbours from them. A drag moves the holders freely, and each touch that does not
 * close the menu ends in glideToSlots, which brings them to the resting places that init recorded.
 */
#include "menus/gallery/OpenPhotoMenu.h"

#include <algorithm>
#include <cmath>

#include "backend/analytics/AnalyticsController.h"
#include "core/text/FormattedString.h"
#include "model/season/SeasonState.h"
#include "model/state/GameState.h"
#include "platform/actions/Actions.h"
#include "platform/render/EngineSprite.h"
#include "platform/scene/EngineDirector.h"
#include "ui/animation/AnimationController.h"
#include "ui/nodes/NodeGeometry.h"

namespace {

constexpr int kPhotoTag = 10;
constexpr float kDragThreshold = 50;
constexpr float kGlideSeconds = 0.15f;

/// A dragged photo shrinks as if it would vanish this far from the middle, but only down to the smallest scale.
constexpr float kVanishingDistance = 6000;
constexpr float kSmallestScale = 0.9f;

float windowWidth() {
    return EngineDirector::get().getWinSize().width;
}

}  // namespace

OpenPhotoMenu* OpenPhotoMenu::create(int seasonId, int photoId) {
    return createObjectFunction<OpenPhotoMenu>(seasonId, photoId);
}

bool OpenPhotoMenu::init(int seasonId, int photoId) {
    const SeasonState* season = GameState::findSeason(seasonId);
    if (!season || !LuxLayer::init("OpenPhotoMenu.plist", true, MenuDisplayMode::WithFooter)) return false;

    photos = season->getUnlockedAchievementImages();
    // For an id that is not in the list, find gives the end, so index equals the length. The
    // centre holder is then hidden and the left one gets the last photo.
    index = static_cast<int>(std::ranges::find(photos, photoId) - photos.begin());
    AnalyticsController::mediaOpened(photoId);
    widget->adoptInto(this);
    setAppearance();
    setNodeValues();
    return true;
}

int OpenPhotoMenu::nodeAt(Side side) const {
    constexpr int kCount = kSides.size();
    // Adding kCount keeps the sum from going negative before the remainder is taken. With
    // centreNode 0, Left gives (0 - 1 + 3) % 3 = 2, and with centreNode 2, Right gives (2 + 1 + 3)
    // % 3 = 0.
    return (centreNode + side + kCount) % kCount;
}

EngineNode* OpenPhotoMenu::holderAt(Side side) {
    return layoutNode(getFormattedString("picture_%d", nodeAt(side)));
}

void OpenPhotoMenu::setAppearance() {
    for (const Side side : kSides) setAppearanceForNode(side);
}

void OpenPhotoMenu::setAppearanceForNode(Side side) {
    EngineNode* holder = holderAt(side);
    const int position = index + side;
    // Past either end of the list the holder is hidden. swipe relies on this: a visible neighbour
    // means that its position is a valid index.
    if (position < 0 || position >= std::ssize(photos)) return holder->setVisible(false);

    EngineSprite* photo = EngineSprite::create(getFormattedString("reward_image_%d_view.png", photos[position]));
    if (!photo) return;
    photo->setScale(ipadRetinaScaleFactor);
    photo->setPosition(holder->getContentSize().center());
    photo->setTag(kPhotoTag);
    holder->setVisible(true);
    // Holders are used again and again, so the photo from the last use has to go before the new
    // one is added.
    holder->removeChildByTag(kPhotoTag);
    holder->addChild(photo);
}

void OpenPhotoMenu::setNodeValues() {
    // Must run before any drag or swipe, while the holders still stand as laid out. Subtracting
    // Left turns the sides -1, 0 and 1 into the indices 0, 1 and 2.
    for (const Side side : kSides) slots[side - Left] = {holderAt(side)->getPosition(), holderAt(side)->getScale()};
}

void OpenPhotoMenu::onEnter() {
    LuxLayer::onEnter();
    AnimationController::animatePopupAppear(layoutNode("rootNode"), AnimationController::kPopupSeconds);
}

void OpenPhotoMenu::onTouchMoved(EngineTouch* touch, EngineEvent*) {
    // Once set, this stays set for the rest of the touch, so a finger that wanders off and comes
    // back does not count as a tap.
    moved = moved || calculateIfTouchMoved(touch, static_cast<int>(kDragThreshold * ipadRetinaScaleFactor));
    for (const Side side : kSides) {
        EngineNode* holder = holderAt(side);
        const float x = holder->getPositionX() + touch->getDelta().x;
        holder->setPositionX(x);
        // A holder 300 from the window's middle gets 1 - 300 / 6000 = 0.95. From 600 onwards it
        // stays at 0.9.
        holder->setScale(std::max(kSmallestScale, 1 - std::abs(windowWidth() / 2 - x) / kVanishingDistance));
    }
}

void OpenPhotoMenu::onTouchEnded(EngineTouch* touch, EngineEvent*) {
    // Reads the flag and resets it for the next touch in one step.
    const bool isTap = !std::exchange(moved, false);
    if (isTap && !isTouchWithinNode(touch, layoutNode("touchabaleArea"))) return exitMenu();

    const float distance = touch->getLocation().x - touch->getStartLocation().x;
    // In a window 1000 wide, a drag of 500 glides back and one of 501 moves on. Dragging to the
    // right brings in the left neighbour.
    if (std::abs(distance) <= windowWidth() / 2) return swipe(Centre);
    swipe(distance > 0 ? Left : Right);
}

void OpenPhotoMenu::onTouchCancelled(EngineTouch*, EngineEvent*) {
    moved = false;
    swipe(Centre);
}

void OpenPhotoMenu::swipe(Side direction) {
    if (direction != Centre && holderAt(direction)->isVisible()) {
        index += direction;
        centreNode = nodeAt(direction);

        // The holder that has fallen behind comes round to the front with the next photo.
        setAppearanceForNode(direction);
        // holderAt now answers for the new centre. Going Right from centreNode 1 makes it 2, so
        // the arriving holder is 0, which was on the left until now. It is put outside the window
        // on its new side, so that it glides in from there and not across the centre.
        EngineNode* arriving = holderAt(direction);
        const float width = arriving->getContentSize().width;
        arriving->setPositionX(direction == Left ? -width : width + windowWidth());
        AnalyticsController::mediaOpened(photos[index]);
    }
    glideToSlots();
}

void OpenPhotoMenu::glideToSlots() {
    for (const Side side : kSides) {
        const auto& [position, scale] = slots[side - Left];
        // An older glide must stop first, or two moves would pull at the same holder.
        holderAt(side)->stopAllActions();
        holderAt(side)->runAction(EngineSpawn::create(EngineMoveTo::create(kGlideSeconds, position),
                                                      EngineScaleTo::create(kGlideSeconds, scale)));
    }
    blockScreen();
    runAction(EngineSequence::create(EngineDelayTime::create(kGlideSeconds),
                                     CallLambda::create([this] { unblockScreen(); })));
}
