/*
 * Two cards share a base that loads a layout, holds one completion and starts the card's animation
 * from `onEnter`. The delays count from that moment, so the time constants are points on one clock
 * and not gaps between steps. The opening card runs its completion as its fade begins and leaves
 * half a second later, while the closing card fades first, then completes and leaves. In between,
 * the closing card sends off a copy of the meter's counter, ends the date in
 * RelationshipController and drains the meter if it was given one.
 */
#include "reading/dates/DateOverlays.h"

#include <algorithm>

#include "model/cast/PlayerCastState.h"
#include "model/relationships/RelationshipController.h"
#include "model/season/SeasonState.h"
#include "model/state/GameState.h"
#include "platform/actions/Actions.h"
#include "platform/files/PropertyList.h"
#include "platform/render/EngineSprite.h"
#include "platform/text/EngineLabel.h"
#include "reading/dates/DateMeter.h"
#include "reading/widgets/RelationshipMeter.h"
#include "reading/widgets/WidgetParts.h"
#include "story/pictures/ContentController.h"
#include "ui/animation/AnimationController.h"
#include "ui/layout/LuxWidget.h"
#include "ui/nodes/NodeGeometry.h"
#include "ui/sound/SoundManager.h"

namespace {

// Used both to build the card and to list its pictures, so the two cannot drift apart.
constexpr const char* kStartLayout = "StartDateOverlay.plist";

constexpr float kFadeSeconds = 0.5f;
constexpr float kSlideSeconds = 0.3f;

// The opening, in seconds from its start
constexpr float kCoupleEnters = 0.5f;
constexpr float kBannerRises = 0.8f;
// Falls while the banner is still moving, which it does from 0.8 to 1.1 s.
constexpr float kLogoPops = 0.9333333f;
constexpr float kDateStarts = 2.6333f;

// A share of the card's height: on a card 1000 high the banner starts at y = -650.
constexpr float kBannerDepth = -0.65f;
// A share of the logo's own scale, so the bounce keeps its proportion whatever the layout's scale.
constexpr float kLogoOvershoot = 0.15f;

// The closing, in seconds from its start
constexpr float kTitleEnters = 0.1f;
constexpr float kMeterEnters = 0.4f;
constexpr float kBackdropIsThere = 0.95f;
constexpr float kPointsFly = 2.5f;
constexpr float kPointsArePaid = 2.65f;
constexpr float kClosingFades = 5.65f;

constexpr float kTitleSeconds = 0.35f;
constexpr float kTitleRise = 60;
constexpr float kTitleStartScale = 0.6f;
constexpr float kFlightSeconds = 0.65f;
// Must not exceed kFlightSeconds, since the difference of the two is the wait before the label
// shrinks.
constexpr float kShrinkSeconds = 0.4f;
constexpr float kLandingScale = 0.52f;

// The node's position at the call is taken as its goal, so the layout decides where it comes to
// rest. It jumps to `start` at once and waits there for the delay. Calling this again during a
// slide would make some halfway point the new goal.
void slideFrom(EngineNode* node, EngineVec2 start, float delay) {
    const EngineVec2 place = node->getPosition();
    node->setPosition(start);
    node->runAction(EngineSequence::create(EngineDelayTime::create(delay),
                                           EngineEaseIn::create(EngineMoveTo::create(kSlideSeconds, place), 2)));
}

}  // namespace

// When the layout fails to load, the completion is neither kept nor run, and false is the only
// sign of it.
bool DateOverlay::initOverlay(const std::string& layoutFile, Completion onFinished) {
    if (!LuxLayer::init(layoutFile, false, MenuDisplayMode::Custom)) return false;

    completion = std::move(onFinished);
    widget->adoptInto(this);
    return true;
}

// Begun here and not in `init`, so that the delays count from the card's entry. A second entry
// would start the animation over.
void DateOverlay::onEnter() {
    LuxLayer::onEnter();
    animateEnter();
}

void DateOverlay::complete() {
    // The member is emptied before the call, so the completion runs at most once, even if it leads
    // back here. The local copy also keeps the function alive should the call destroy the card.
    if (const Completion goOn = std::exchange(completion, {})) goOn();
}

bool StartDateOverlay::init(int seasonId, int characterId, Completion onFinished) {
    if (!initOverlay(kStartLayout, std::move(onFinished))) return false;
    setAppearance(seasonId, characterId);
    return true;
}

// The layout is read on the first call and the list kept for the rest of the run, so the reference
// stays valid. A list that came out empty is read again at the next call.
const std::vector<LuxWidget::ShownPicture>& StartDateOverlay::picturesOfLayout() {
    static std::vector<LuxWidget::ShownPicture> pictures;
    if (pictures.empty()) pictures = LuxWidget::picturesShownAsBuilt(PropertyList::readDictionary(kStartLayout));
    return pictures;
}

void StartDateOverlay::setAppearance(int seasonId, int characterId) {
    EngineNode* backdrop = layoutNode("bg");
    // Enlarges the backdrop until it covers the card, never going below the layout's scale. A 1000
    // x 500 picture on a 1200 x 900 card has ratios 1.2 and 1.8; taking 1.8 fills the height and
    // lets the width overhang. A size of zero is passed over, as it would be divided by.
    if (const EngineSize size = backdrop->getContentSize(); size.width > 0 && size.height > 0) {
        backdrop->setScale(std::max(
            {backdrop->getScale(), getContentSize().width / size.width, getContentSize().height / size.height}));
    }
    // Without the season the couple is left out, but the card still runs and completes.
    if (const SeasonState* season = GameState::findSeason(seasonId)) {
        addCastImage(layoutNode("modelHolder_0"), kPlayerId, seasonId, false, season->getGenderForCast(kPlayerId),
                     false);
        addCastImage(layoutNode("modelHolder_1"), characterId, seasonId, true, season->getGenderForCast(characterId),
                     false);
    }
    layoutNode<EngineSprite>("dateLogo")->setLocalizedTexture("date_intro_heart.png");
}

void StartDateOverlay::animateEnter() {
    // Shown first, because fading a hidden node would not be seen.
    layoutNode("blackOverlay")->setVisible(true);
    AnimationController::animateFadeOut(layoutNode("blackOverlay"), kFadeSeconds, 0);
    animateModelEnter(layoutNode("modelHolder_0"));
    animateModelEnter(layoutNode("modelHolder_1"));

    EngineNode* banner = layoutNode("overlay");
    slideFrom(banner, {banner->getPositionX(), kBannerDepth * getContentSize().height}, kBannerRises);
    EngineNode* logo = layoutNode("dateLogo");
    AnimationController::animateAppearWithBounce(logo, kLogoOvershoot * logo->getScale(), kSlideSeconds, kLogoPops);

    runLater(*this, kDateStarts, [this] {
        AnimationController::animateFadeOut(layoutNode("rootNode"), kFadeSeconds, 0);
        runLater(*this, kFadeSeconds, [this] { exitMenu(); });
        // Comes last, after the exit is scheduled: the completion moves the story on, and nothing
        // here touches the card afterwards.
        complete();
    });
}

void StartDateOverlay::animateModelEnter(EngineNode* holder) {
    const float width = holder->getContentSize().width;
    // The sign of the layout's x picks the side. On a card 1000 wide, a holder 300 wide starts at
    // -300 if its x is negative and at 1300 otherwise.
    slideFrom(holder, {holder->getPositionX() < 0 ? -width : getContentSize().width + width, holder->getPositionY()},
              kCoupleEnters);
}

bool EndDateOverlay::init(int season, int characterId, DateMeter* meter, Completion onFinished) {
    if (!initOverlay("EndDateOverlay.plist", std::move(onFinished))) return false;

    seasonId = season;
    dateMeter = meter;
    // Moved from its former parent to the node that `animateExitMenu` fades.
    if (meter) changeNodeParent(meter, layoutNode("rootNode"));

    relationshipMeter = RelationshipMeter::create(characterId);
    relationshipMeter->setDateOverlayAnimationValues();
    addChild(relationshipMeter);
    return true;
}

void EndDateOverlay::animateEnter() {
    AnimationController::animateFadeIn(layoutNode("overlay"), kBackdropIsThere, 0);
    animateEndDateLabel();
    relationshipMeter->animateEnter(kMeterEnters);
    if (dateMeter) {
        // The returned duration is not used; the flight starts at kPointsFly whatever it is, so a
        // longer pop needs that constant changed too.
        dateMeter->runEndDateAnimation();
        runLater(*this, kPointsFly, [this] { animatePointsLabel(); });
    }
    runLater(*this, kPointsArePaid, [this] {
        RelationshipController::get()->endDate(seasonId);
        if (dateMeter) dateMeter->runProgressToZeroAnimation();
    });
    runLater(*this, kClosingFades, [this] { animateExitMenu(); });
}

void EndDateOverlay::animateEndDateLabel() {
    EngineNode* title = layoutNode("endDateLabel");
    const float scale = title->getScale();
    const float rise = kTitleRise * ipadRetinaScaleFactor;
    title->setOpacity(0);
    title->setScale(scale * kTitleStartScale);
    // Lowered by exactly the distance the move then climbs, so the title ends at its layout
    // position. With y = 500 and a scale factor of 2, it starts at 380 and rises 120.
    title->setPositionY(title->getPositionY() - rise);
    title->runAction(EngineSequence::create(
        EngineDelayTime::create(kTitleEnters),
        EngineSpawn::create(AnimationController::getMoveWithFade(MoveDirection::Up, rise, kOpaque, kTitleSeconds, 0),
                            EngineScaleTo::create(kTitleSeconds, scale))));
}

// Needs a meter, which `animateEnter` checks before scheduling it. Particles and sound are set for
// the landing before the label is looked at, so they come even when the layout has no counter.
void EndDateOverlay::animatePointsLabel() {
    relationshipMeter->explodeParticlesOnce(kFlightSeconds);
    runLater(*this, kFlightSeconds, [] { SoundManager::get()->playMusicEffect(kPointsSound); });

    EngineLabel* label = dateMeter->getPointsLabel();
    if (!label) return;
    // The copy has no parent yet and holds a world position, so it is converted before `addChild`
    // makes it relative to this card.
    label->setPosition(convertToNodeSpace(label->getPosition()));
    addChild(label);
    label->runAction(
        EngineMoveTo::create(kFlightSeconds, convertToNodeSpace(relationshipMeter->getAvatarWorldPosition())));
    // Runs beside the move: a wait of 0.25 s and a shrink of 0.4 s add up to the flight's 0.65 s,
    // so the label is removed just as it lands.
    label->runAction(EngineSequence::create(EngineDelayTime::create(kFlightSeconds - kShrinkSeconds),
                                            EngineScaleTo::create(kShrinkSeconds, kLandingScale * label->getScale()),
                                            EngineRemoveSelf::create()));
}

void EndDateOverlay::animateExitMenu() {
    AnimationController::animateFadeOut(layoutNode("rootNode"), kFadeSeconds, 0);
    // The story goes on only when the fade is over, 5.65 + 0.5 = 6.15 s after the card entered.
    runLater(*this, kFadeSeconds, [this] {
        // Going on may end the chapter, and take this card with it.
        const AutoManagedPtr keptAlive(this);
        complete();
        exitMenu();
    });
}
