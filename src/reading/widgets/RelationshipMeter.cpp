/*
 * Shows the relationship with one character as a bar and announces a new status with a card.
 * points holds the score as last read, extraPoints a gain on top of it, and the bar stands at
 * their sum. animateEnd flies a badge and then moves the bar, while a meter with autoExit off also
 * follows the points notification through updateProgress. Both ways meet in animateBarScaleUpdate,
 * which looks for a crossed limit too. Cards go into the story node, and the chapter keeps them as
 * owed until they are paid.
 */
#include "reading/widgets/RelationshipMeter.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <string>

#include "menus/hud/HudLayer.h"
#include "model/cast/CharacterState.h"
#include "model/data/GameProfile.h"
#include "model/records/CharacterProfile.h"
#include "model/relationships/RelationshipController.h"
#include "model/season/ConversationState.h"
#include "model/state/GameState.h"
#include "model/state/StateNotifications.h"
#include "platform/actions/Actions.h"
#include "platform/base/EngineNotificationCenter.h"
#include "platform/render/EngineScale9Sprite.h"
#include "platform/render/EngineSprite.h"
#include "platform/text/EngineLabel.h"
#include "reading/overlays/EventOverlays.h"
#include "reading/screen/ActiveChapter.h"
#include "reading/widgets/WidgetParts.h"
#include "ui/animation/AnimationController.h"
#include "ui/nodes/NodeBuilders.h"
#include "ui/nodes/NodeGeometry.h"

namespace {

struct GainLook {
    const char* badge;
    const char* trail;
    const char* sparkle;
};
constexpr GainLook kFriendGain{"num_friend_back.png", "trail_green.plist", "Green.plist"};
constexpr GainLook kLoveGain{"num_love_back.png", "trail_pink.plist", "Pink.plist"};

constexpr float kWidest = 1024;
constexpr PortraitFraming kPortrait{.scale = 0.41f, .focus = 0.85f};
constexpr float kBadgeFontSize = 27;
constexpr float kBadgePulse = 2;
constexpr float kBurstScale = 0.7f;
constexpr int kStatusCardZOrder = 12;

/// The name of the card that greets a status of the relationship with that character, in the story node.
std::string statusCardName(int characterId) {
    return "statusCard_" + std::to_string(characterId);
}

// Seconds
constexpr float kSlideIn = 0.3f;
constexpr float kBadgeDelay = 0.45f;
constexpr float kBadgeFade = 0.2f;
constexpr float kFlight = 0.7666667f;
constexpr float kUntilBarGrows = 0.9333334f;
constexpr float kWholeBar = 3;
constexpr float kFixedGrowth = 1.5f;
constexpr float kRest = 0.7f;
constexpr float kFadeOut = 0.1f;
constexpr float kBurst = 4;

}  // namespace

bool RelationshipMeter::init(int character) {
    if (!initMeter("RelationshipMeter.plist", kWidest)) return false;

    // Both ids must be set before the points are read and before setAppearance, which looks up the
    // character by them.
    characterId = character;
    seasonId = ActiveChapter::seasonId();
    points = RelationshipController::get()->getRelationshipPoints(seasonId, characterId);

    const auto* profile = GameProfile::find<CharacterProfile>(characterId);
    if (profile) relationshipType = profile->relationshipType;
    setAppearance(profile ? profile->name : "");
    setScale(getProgressBarScaleForScreenHeight(LuxDeviceInfo::getDeviceSize().height));
    return true;
}

void RelationshipMeter::setAppearance(const std::string& characterName) {
    const bool isLove = relationshipType == RelationshipType::LoveInterest;
    changeScale9SpriteImage(layoutNode<EngineScale9Sprite>("progress"),
                            isLove ? "game_bar_npc_1.png" : "game_bar_npc_2.png");

    for (int status = 0; status < std::ssize(RelationshipController::get()->getStatuses()); ++status) {
        // The layout need not hold an icon for each status, so a missing one is passed over.
        if (EngineNode* icon = widget->getNodeWithNameFormat("loveIcon_%d", status)) icon->setVisible(isLove);
        if (EngineNode* icon = widget->getNodeWithNameFormat("friendIcon_%d", status)) icon->setVisible(!isLove);
    }
    layoutNode("heartIcon")->setVisible(isLove);

    addPortrait(*layoutNode("avatarHolder"), layoutNode("avatarMask"), characterId, seasonId, kPortrait);
    updateProgressPercantage(false, 0, 0);
    layoutNode<EngineLabel>("name")->setString(characterName);
}

// Makes the meter stay and use fixed times. It has to be called before onEnter, which looks at
// autoExit to decide whether to listen for changed points.
void RelationshipMeter::setDateOverlayAnimationValues() {
    autoExit = false;
    fixedTiming = true;
}

void RelationshipMeter::onEnter() {
    LuxLayer::onEnter();
    setVisible(false);
    if (!autoExit)
        EngineNotificationCenter::get().addObserver(this, &RelationshipMeter::updateProgress,
                                                    GameEvent::kRelationshipPointsChanged);
}

void RelationshipMeter::animateEnter(float delay) {
    // The choice and its tutorial both ask; a second slide would take the place of the first one's goal.
    if (!shown || isVisible()) return;

    setVisible(true);
    EngineNode* meter = layoutNode("relationshipMeterNode");
    // The resting place is read before the node is moved down, as it is the goal of the slide.
    const EngineVec2 place = meter->getPosition();
    meter->setPositionY(-meter->getContentSize().height);
    meter->runAction(EngineSequence::create(EngineDelayTime::create(delay),
                                            EngineEaseIn::create(EngineMoveTo::create(kSlideIn, place), 2)));
}

void RelationshipMeter::animateEnd(float delay, EngineVec2 worldPosition, RelationshipType type, int gain) {
    spend();
    if (type == RelationshipType::None || gain == 0) return exitMenu();

    // points is not read again here, so the bar's goal becomes points + extraPoints: 40 with a
    // gain of 5 aims at 45.
    extraPoints = gain;
    const GainLook& look = type == RelationshipType::LoveInterest ? kLoveGain : kFriendGain;
    if (EngineNode* badge = createBadge(look.badge, worldPosition)) {
        // look refers to one of the two constants above, so it outlives this call and may be
        // captured by reference.
        runLater(*this, delay, [this, &look, badge] {
            AnimationController::animateFlyingAndBarIcons(look.sparkle, layoutNode("avatarNode"), layoutNode("avatar"),
                                                          badge, kBadgePulse, kFlight, look.trail);
        });
    }
    // The bar has its own timer, so it is updated even when no badge could be made.
    runLater(*this, delay + kUntilBarGrows, [this] { animateBarScaleUpdate(); });
}

EngineNode* RelationshipMeter::createBadge(const char* image, EngineVec2 worldPosition) {
    EngineSprite* badge = EngineSprite::create(image);
    if (!badge) return nullptr;

    badge->setScale(ipadRetinaScaleFactor);
    badge->setPosition(convertToNodeSpace(worldPosition));
    addChild(badge, 1);

    const std::string sign = extraPoints > 0 ? "+" : "";
    EngineLabel* label =
        EngineLabel::createWithSystemFont(sign + std::to_string(extraPoints), "NotoSans-Black.ttf", kBadgeFontSize);
    label->setPosition(badge->getContentSize().width / 2, badge->getContentSize().height / 2);
    badge->addChild(label);

    AnimationController::animateFadeIn(badge, kBadgeFade, kBadgeDelay);
    return badge;
}

void RelationshipMeter::updateProgress() {
    const int current = RelationshipController::get()->getRelationshipPoints(seasonId, characterId);
    // exchange stores the new score and hands back the old one, so a notification that leaves this
    // character's points as they were moves nothing.
    if (std::exchange(points, current) != current) animateBarScaleUpdate();
}

void RelationshipMeter::resetValues() {
    points = RelationshipController::get()->getRelationshipPoints(seasonId, characterId);
    // The points read back already hold any gain that was on its way.
    extraPoints = 0;
    updateProgressPercantage(false, 0, 0);
}

void RelationshipMeter::animateBarScaleUpdate() {
    // The old percentage is taken before updateProgressPercantage overwrites it; the duration and
    // the crossed limit both depend on it.
    const float from = percentage;
    const float to = percentageFor(points + extraPoints);
    // With a gain the steps go on even if the bar stays where it is, say when already full,
    // because the exit is scheduled below.
    if (to == from && extraPoints == 0) return;

    // From 20 to 45 percent is a quarter of the bar, so it takes 0.25 * 3 = 0.75 seconds.
    const float duration = fixedTiming ? kFixedGrowth : std::abs(to - from) / kFull * kWholeBar;
    const float highlightDuration = fixedTiming ? 0 : duration + kShineLagSeconds;
    updateProgressPercantage(true, duration, highlightDuration);

    // The card waits until the bar gets to the limit: going from 20 to 45 in 0.75 seconds, a limit
    // at 30 is met after 0.75 * 10 / 25 = 0.3 seconds. A limit is found just when from and to
    // differ, so the divisor is not 0.
    if (const auto threshold = calculateThreshold(from, to))
        announceStatus(std::max(duration * (*threshold - from) / (to - from), 0.0f), to > from);
    // The highlight may run longer than the bar, so the exit waits for the later of the two.
    if (autoExit) runLater(*this, std::max(duration, highlightDuration) + kRest, [this] { exitMenu(); });
}

void RelationshipMeter::announceStatus(float delay, bool isGain) {
    CharacterState* character = findCharacter();
    const int status = RelationshipController::get()->getStatusIndexForPoints(points, getPointsType());
    if (!character || status <= character->lastRelationshipOverlaySeen) return;

    // A loss that falls back over a limit counts as seen, so that climbing back over it later shows no card; but the
    // card itself greets a status that is new, and a loss reaches none.
    character->lastRelationshipOverlaySeen = status;
    if (!isGain) return;

    // The chapter owes the card from now on, as it may be left before the card comes or has played.
    const int reached = points + extraPoints;
    // The map holds one debt per character, so a later status replaces an earlier one that is
    // still owed.
    if (ConversationState* chapter = ActiveChapter::state()) chapter->statusCardsOwed[characterId] = reached;
    runLater(*this, delay, [character = characterId, reached] { showStatusCard(character, reached); });
}

void RelationshipMeter::showStatusCard(int characterId, int reached) {
    const int season = ActiveChapter::seasonId();
    const auto* profile = GameProfile::find<CharacterProfile>(characterId);
    const CharacterState* character = GameState::get()->getCharacterStateForSeason(season, characterId);
    // Handed to the card to clear the debt. It looks the chapter up when called, as there may be
    // none by then.
    const auto paid = [characterId, reached] {
        ConversationState* chapter = ActiveChapter::state();
        if (!chapter) return;
        // A later status may have taken its place meanwhile, and is owed still.
        if (const auto owed = chapter->statusCardsOwed.find(characterId);
            owed != chapter->statusCardsOwed.end() && owed->second == reached)
            chapter->statusCardsOwed.erase(owed);
    };
    auto* card = RelationshipStatusChangeOverlay::create(
        reached, profile ? profile->relationshipType : RelationshipType::None,
        character ? character->relationshipPointsType : RelationshipPointsType::Default, paid);
    // Without a card the debt stays, so a later showStatusCardsOwed tries again.
    if (!card) return;
    card->setName(statusCardName(characterId));
    HudLayer::get()->getStoryNode()->addChild(card, kStatusCardZOrder);
}

// Puts up the cards that the chapter still owes, passing over a character whose card is already in
// the story node under its name.
void RelationshipMeter::showStatusCardsOwed() {
    const ConversationState* chapter = ActiveChapter::state();
    if (!chapter) return;
    // Copied, as a card may be paid for while the others are put up.
    const std::map<int, int> owed = chapter->statusCardsOwed;
    for (const auto& [characterId, reached] : owed) {
        if (!HudLayer::get()->getStoryNode()->getChildByName(statusCardName(characterId)))
            showStatusCard(characterId, reached);
    }
}

void RelationshipMeter::updateProgressPercantage(bool animated, float duration, float highlightDuration) {
    percentage = percentageFor(points + extraPoints);
    EngineNode* bar = layoutNode("progress");
    const float track = bar->getParent()->getContentSize().width;
    // The track's share less the bar's own offset, in unscaled units: 50 percent of 400, a bar at
    // x 10 and a factor of 2 give (200 - 10) / 2 = 95. Near 0 percent the offset would make the
    // width negative, hence the floor.
    const float width = std::max(percentage / kFull * track - bar->getPositionX(), 0.0f) / ipadRetinaScaleFactor;
    animated ? growBar(bar, width, duration, 0, highlightDuration) : setContentWidth(bar, width);
}

// Searches from the highest status down, so a change past several limits yields the highest: with
// limits at 30 and 60, going from 20 to 70 gives 60. The interval is built with min and max, so a
// loss is searched the same way as a gain.
std::optional<float> RelationshipMeter::calculateThreshold(float from, float to) const {
    const RelationshipController& relationships = *RelationshipController::get();
    for (int status = static_cast<int>(relationships.getStatuses().size()); status >= 0; --status) {
        const float limit = percentageFor(relationships.getRequiredPointsForStatus(status, getPointsType()));
        if (limit >= std::min(from, to) && limit < std::max(from, to)) return limit;
    }
    return std::nullopt;
}

EngineVec2 RelationshipMeter::getAvatarWorldPosition() {
    return worldPositionOf(*layoutNode("avatarHolder"));
}

void RelationshipMeter::explodeParticlesOnce(float delay) {
    AnimationController::explodeParticlesOnce(layoutNode("particleHolder"), "heart_burst.plist",
                                              kBurstScale * ipadRetinaScaleFactor, kBurst, delay);
}

float RelationshipMeter::runExitMenuActions() {
    AnimationController::animateFadeOut(layoutNode("rootNode"), kFadeOut, 0);
    return kFadeOut;
}

CharacterState* RelationshipMeter::findCharacter() const {
    return GameState::get()->getCharacterStateForSeason(seasonId, characterId);
}

RelationshipPointsType RelationshipMeter::getPointsType() const {
    const CharacterState* character = findCharacter();
    return character ? character->relationshipPointsType : RelationshipPointsType::Default;
}

// Limits and scores both go through here with the same points type, so they are compared on one
// scale.
float RelationshipMeter::percentageFor(int total) const {
    return RelationshipController::get()->getPercentageForPoints(total, getPointsType());
}
