/*
 * Shows three personality bars and plays the gain from a choice. init takes the player's scores
 * and sets the bars without animation; animateEnd then starts a timed chain in which the icon
 * flies, the bar grows to the new score and the meter leaves. The gain is added for display alone:
 * the player's state is read here and not changed.
 */
#include "reading/widgets/PersonalityMeter.h"

#include <algorithm>
#include <cmath>

#include "model/cast/PlayerCastState.h"
#include "model/season/SeasonState.h"
#include "model/state/GameState.h"
#include "platform/render/EngineSprite.h"
#include "reading/widgets/WidgetParts.h"
#include "ui/animation/AnimationController.h"
#include "ui/nodes/NodeGeometry.h"

namespace {

/// In the order of the types' numbers.
constexpr std::pair<PersonalityType, const char*> kSparkles[] = {{PersonalityType::Sweet, "Blue.plist"},
                                                                 {PersonalityType::Agreeable, "Yellow.plist"},
                                                                 {PersonalityType::Naughty, "Pink.plist"}};

constexpr float kWidest = 1300;
constexpr float kShareOfTrack = 0.99f;
constexpr float kIconPulse = 1.5f;

// Seconds
constexpr float kFade = 0.4f;
constexpr float kFlight = 0.4666667f;
constexpr float kUntilBarGrows = 0.6333334f;
constexpr float kGrowthPerPoint = 0.015f;
constexpr float kRest = 0.6f;

}  // namespace

// Defined here, where PlayerCastState is a complete type; the header only declares it, and the
// pointer to it goes with the meter.
PersonalityMeter::~PersonalityMeter() = default;

bool PersonalityMeter::init(int seasonId) {
    const SeasonState* season = GameState::findSeason(seasonId);
    player = season ? season->getPlayerCastState() : nullptr;
    if (!player || !initMeter("PersonalityMeter.plist", kWidest)) return false;

    // Read before setAppearance widens the bars; this one bar's layout width serves as the empty
    // width of all three.
    minWidth = std::trunc(partOfBar("barProgress_", PersonalityType::Sweet)->getContentSize().width);
    setAppearance();
    return true;
}

void PersonalityMeter::setAppearance() {
    for (const auto& [type, sparkle] : kSparkles) {
        setContentWidth(partOfBar("barProgress_", type),
                        calculateProgressWidth(player->getPersonalityPercenageForType(type), type));
    }
}

void PersonalityMeter::onEnter() {
    LuxLayer::onEnter();
    animateEnter();
}

void PersonalityMeter::animateEnter() {
    if (!shown) return;
    setVisible(true);
    AnimationController::animateFadeIn(layoutNode("statsNode"), kFade, 0);
}

void PersonalityMeter::animateEnd(float delay, EngineVec2 worldPosition,
                                  const std::optional<DialogueOption::Personality>& gain) {
    spend();
    // The type indexes kSparkles, so a number outside the table leaves at once. The cast to size_t
    // turns a negative number into a huge one, which fails too.
    if (!gain || static_cast<size_t>(gain->type) >= std::size(kSparkles)) return exitMenu();

    runLater(*this, delay, [this, type = gain->type, worldPosition] { flyIcon(type, worldPosition); });
    // Called now and not after the delay, so that the target is worked out from the score without
    // the gain; a score that already held it would count it twice.
    exitAnimation(*gain, delay);
}

void PersonalityMeter::flyIcon(PersonalityType type, EngineVec2 worldPosition) {
    EngineSprite* icon = EngineSprite::create(personalityIconName(type, "-big"));
    // Without its image the flight is skipped, but the bar still grows and the meter still leaves,
    // since exitAnimation has its own timers.
    if (!icon) return;

    icon->setScale(ipadRetinaScaleFactor);
    icon->setPosition(convertToNodeSpace(worldPosition));
    addChild(icon, -1);
    AnimationController::animateFlyingAndBarIcons(kSparkles[static_cast<int>(type)].second,
                                                  partOfBar("barBackground_", type), partOfBar("barEmoji_", type), icon,
                                                  kIconPulse, kFlight, "trail.plist");
}

void PersonalityMeter::exitAnimation(const DialogueOption::Personality& gain, float delay) {
    EngineNode* bar = partOfBar("barProgress_", gain.type);
    const float percentage =
        std::clamp(player->getPersonalityPercenageForType(gain.type) + static_cast<float>(gain.points), 0.0f, kFull);
    const float width = calculateProgressWidth(percentage, gain.type);
    // The time follows the distance: a bar that changes by 40 points takes 0.6 seconds.
    const float duration = std::abs(bar->getContentSize().width - width) * kGrowthPerPoint;

    const float start = delay + kUntilBarGrows;
    runLater(*this, start,
             [=, this] { growBar(bar, width, duration, minWidth + kShineLead, duration + kShineLagSeconds); });
    runLater(*this, start + duration + kRest, [this] { exitMenu(); });
}

float PersonalityMeter::calculateProgressWidth(float percentage, PersonalityType type) {
    const float track = partOfBar("barBack_", type)->getContentSize().width * kShareOfTrack;
    // Maps 0 to minWidth and 100 to the track: with a track of 198 and a minWidth of 20, 50
    // percent gives 50 * 178 / 100 + 20 = 109.
    return percentage * (track - minWidth) / kFull + minWidth;
}

float PersonalityMeter::runExitMenuActions() {
    AnimationController::animateFadeOut(layoutNode("statsNode"), kFade, 0);
    return kFade;
}

EngineNode* PersonalityMeter::partOfBar(const std::string& prefix, PersonalityType type) {
    return layoutNode(prefix + std::to_string(static_cast<int>(type)));
}
