/*
 * Carries out the story's events: watch colors, cast introductions, the sex ban counter, dates and
 * prize money. Most of them write the chapter's or season's state first and then show it with a
 * card or a counter. With `animated` false the state changes just the same, but the card is left
 * out and the completion follows without it. Dates differ: they put an overlay on the HUD's story
 * node and move the engine on themselves, through a continuation that the overlay receives.
 */
#include <algorithm>

#include "backend/analytics/AnalyticsController.h"
#include "menus/hud/HudLayer.h"
#include "model/cast/CastState.h"
#include "model/prompts/TutorialController.h"
#include "model/relationships/DateState.h"
#include "model/relationships/RelationshipController.h"
#include "model/season/ConversationState.h"
#include "model/season/SeasonState.h"
#include "reading/dates/DateMeter.h"
#include "reading/dates/DateOverlays.h"
#include "reading/overlays/CastIntroductionOverlay.h"
#include "reading/overlays/EventOverlays.h"
#include "reading/screen/ActiveChapter.h"
#include "reading/screen/ConversationMenu.h"
#include "reading/widgets/Counters.h"
#include "story/characters/Model.h"
#include "story/engine/StoryEngine.h"

namespace {

constexpr int kBanSeconds = 12 * 60 * 60;

// Only wraps: the tutorial is asked for when the returned function is called, for instance by a
// card that closes, and the completion is passed on to it.
std::function<void()> afterTutorial(TutorialType tutorial, std::function<void()> completion) {
    return [tutorial, completion = std::move(completion)] {
        TutorialController::get()->showTutorial(tutorial, completion);
    };
}

// Start and end overlays carry the same tag, so either one being up keeps a second from being
// added.
bool isDateOverlayUp() {
    return HudLayer::get()->getStoryNode()->getChildByTag(DateOverlay::kTag) != nullptr;
}

void showDateOverlay(DateOverlay* overlay) {
    overlay->setTag(DateOverlay::kTag);
    HudLayer::get()->getStoryNode()->addChild(overlay, DateOverlay::kZOrder);
}

}  // namespace

// Ids without an actor on hand are skipped, and so is the host, so callers can pass whole lists
// unchecked.
void ConversationMenu::setWatch(int id, WatchState state) {
    Model* actor = getActor(id);
    if (actor && !actor->isHost()) actor->setWatchState(state);
}

void ConversationMenu::activateGreenWatchEvent(const std::vector<int>& characters, Completion completion,
                                               bool animated) {
    // Stored before anything is shown, because `deactivateGreenWatchEvent` takes the characters to
    // change back from here.
    ActiveChapter::state()->greenWatchCharacters = characters;
    toggleGreenWatchVisibility(true, characters, afterTutorial(TutorialType::WatchTurnsGreen, std::move(completion)),
                               animated);
}

void ConversationMenu::deactivateGreenWatchEvent(const Completion& completion, bool animated) {
    // Reads and clears in one step, so a second call finds nothing and just completes. An empty
    // list still counts as a running event.
    const auto characters = std::exchange(ActiveChapter::state()->greenWatchCharacters, std::nullopt);
    if (!characters) return completion();
    toggleGreenWatchVisibility(false, *characters, completion, animated);
}

void ConversationMenu::toggleGreenWatchVisibility(bool on, const std::vector<int>& characters,
                                                  const Completion& completion, bool animated) {
    // Switching off leaves a plain watch on the wrist; only `toggleWatches` takes watches away.
    for (const int id : characters) setWatch(id, on ? WatchState::Green : WatchState::Plain);
    // Reported only when the player is among those affected.
    if (std::ranges::count(characters, kPlayerId) > 0) AnalyticsController::watchColorChanged(on ? "Green" : "Black");

    if (!animated) return completion();
    interruptWith(on ? GreenWatchOnOverlay::create(completion) : GreenWatchOffOverlay::create(completion), completion);
}

void ConversationMenu::activateRedWatchEvent(int characterId, const Completion& completion, bool animated) {
    // One character at a time: a new event replaces the id stored before.
    ActiveChapter::state()->redWatchCharacter = characterId;
    toggleRedWatchVisibility(true, characterId, completion, animated);
}

void ConversationMenu::deactivateRedWatchEvent(const Completion& completion, bool animated) {
    const auto characterId = std::exchange(ActiveChapter::state()->redWatchCharacter, std::nullopt);
    if (!characterId) return completion();
    toggleRedWatchVisibility(false, *characterId, completion, animated);
}

void ConversationMenu::toggleRedWatchVisibility(bool on, int characterId, const Completion& completion, bool animated) {
    setWatch(characterId, on ? WatchState::Red : WatchState::Plain);
    if (characterId == kPlayerId) AnalyticsController::watchColorChanged(on ? "Red" : "Black");

    if (!animated) return completion();
    interruptWith(on ? RedWatchOnOverlay::create(completion) : RedWatchOffOverlay::create(completion), completion);
}

void ConversationMenu::toggleWatches(bool isEnabled, bool excludePlayer) {
    using enum WatchesEnabledState;
    // `excludePlayer` matters only while watches are enabled; when they are not, the state is Off
    // either way.
    ActiveChapter::season()->watchesEnabledState = !isEnabled ? Off : excludePlayer ? AllButPlayer : All;
    for (const auto& [id, actor] : actors) {
        // With watches enabled and the player excluded, the player gets None and the others Plain.
        // With watches disabled everybody gets None.
        setWatch(id, isEnabled && (!excludePlayer || id != kPlayerId) ? WatchState::Plain : WatchState::None);
    }
}

void ConversationMenu::showCharacterIntroduction(int characterId, CastIntroductionColor color,
                                                 const Completion& completion, bool animated, bool rightDirection) {
    CastState* member = ActiveChapter::season()->getCastState(characterId);
    // Each member is introduced once; a repeated step passes straight on.
    if (!member || member->isIntroduced) return completion();

    removeBubble();
    // Marked before the card is shown, and also when no card is shown at all.
    member->introduce();
    if (!animated) return completion();
    ActiveChapter::showCard(
        CastIntroductionOverlay::create(ActiveChapter::seasonId(), characterId, color, completion, rightDirection));
}

void ConversationMenu::startSexBanCounter(Completion completion, bool animated) {
    // A reference into the season, so the assignment below starts the ban there. A ban that
    // already runs is not reset.
    std::optional<int>& timeLeft = ActiveChapter::season()->timeUntilSexBan;
    if (timeLeft) return completion();

    timeLeft = kBanSeconds;
    // Holds the menu itself, as the card may call this much later. It serves both as the card's
    // completion and as the fallback if there is no card, so the counter appears either way.
    const auto showCounter = [self = AutoManagedPtr(this),
                              goOn = afterTutorial(TutorialType::SexBan, std::move(completion))] {
        self->showSexBanCounter(kBanSeconds);
        goOn();
    };
    if (!animated) return showCounter();
    interruptWith(SexBanOverlay::create(showCounter), showCounter);
}

void ConversationMenu::reduceSexBanCounter(int reduction, bool animated) {
    // The season's time is reduced whether or not a counter is on screen; the widget, if found, is
    // told the same reduction to stay in step.
    ActiveChapter::season()->reduceSexBanCounter(reduction);
    if (auto* counter = findWidget<SexBanCounter>()) counter->reduceCounter(reduction, animated);
}

void ConversationMenu::startDate(const StoryInstructionProfileStartDate* date) {
    if (isDateOverlayUp()) return engine->next();

    // Copies the values it needs from the instruction, since it runs only once the overlay is
    // done. The date is begun before its meter is shown.
    const auto begin = [this, maxPoints = date->maxPoints, characterId = date->characterId] {
        RelationshipController::get()->startDate(maxPoints, characterId, ActiveChapter::seasonId());
        showDateMeter();
        engine->next();
    };
    showDateOverlay(
        StartDateOverlay::create(ActiveChapter::seasonId(), date->characterId, engine->continuation(begin)));
}

void ConversationMenu::endDate() {
    const DateState* date = RelationshipController::get()->getDateState(ActiveChapter::seasonId());
    // Without a date in this season there is nothing to end, and the story simply goes on.
    if (!date || isDateOverlayUp()) return engine->next();

    // Puts the actors back into the looks that the season holds for them. An actor without a cast
    // state keeps the present look.
    const auto changeBackAndGoOn = [this] {
        for (const auto& [id, actor] : actors) {
            if (const CastState* member = ActiveChapter::season()->getCastState(id)) actor->setLook(member->getLook());
        }
        engine->next();
    };
    showDateOverlay(EndDateOverlay::create(ActiveChapter::seasonId(), date->characterId, findWidget<DateMeter>(),
                                           engine->continuation(changeBackAndGoOn)));
    // The speaker and the bubble leave once the overlay is up; the engine moves on only through
    // the overlay's continuation.
    exitCharacter({});
    removeBubble();
}

void ConversationMenu::updatePrizeMoney(int delta, const Completion& completion, bool useOverlay) {
    const int before = ActiveChapter::season()->prizeMoney;
    // The overlay gets the old amount and the change, and the counter is not touched on this path.
    if (useOverlay) return ActiveChapter::showCard(PrizeMoneyOverlay::create(before, delta, completion));

    ActiveChapter::state()->isPrizeMoneyVisible = true;
    // Waits for the counter to appear only if `showPrizeMoney` reports true; otherwise the delay
    // is 0.
    runAfter(showPrizeMoney(0, true) ? PrizeMoney::getAppearDuration() : 0, [this, before, delta, completion] {
        // The counter of the change before may have left in between.
        showPrizeMoney(0, false);
        findWidget<PrizeMoney>()->animatePrizeUpdate(before, delta);
        // Cleared as soon as the count has been started, and the completion runs then too, without
        // waiting for the count.
        ActiveChapter::state()->isPrizeMoneyVisible = false;
        completion();
    });
}
