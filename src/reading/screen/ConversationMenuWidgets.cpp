/*
 * Puts the widgets of the reading screen up and takes them down. Most are looked up among the
 * children by type instead of being kept in a field, so a show method first checks whether its
 * widget is there and then leaves, keeps or replaces it. What must outlast the widgets is kept in
 * the conversation state and in hintBubbleData, from which restoreWidgets builds them again after
 * removeWidgets. Creating a choice meter also refreshes the headshots.
 */
#include "model/localization/Translate.h"
#include "model/relationships/RelationshipController.h"
#include "model/season/ConversationState.h"
#include "model/season/SeasonState.h"
#include "model/state/ReadingNotifications.h"
#include "platform/base/EngineNotificationCenter.h"
#include "reading/dates/DateMeter.h"
#include "reading/overlays/ConversationVideo.h"
#include "reading/screen/ActiveChapter.h"
#include "reading/screen/ConversationMenu.h"
#include "reading/widgets/CharacterInfo.h"
#include "reading/widgets/ChooseNPCMenu.h"
#include "reading/widgets/Counters.h"
#include "reading/widgets/HintBubble.h"
#include "reading/widgets/PersonalityMeter.h"
#include "reading/widgets/RelationshipMeter.h"
#include "story/engine/StoryEngine.h"
#include "story/pictures/HeadshotsNode.h"

namespace {

// Back to front. Bubbles and choices lie at 12.
constexpr int kCharacterInfoZOrder = -11;
constexpr int kHeadshotsZOrder = -10;
constexpr int kPersonalityMeterZOrder = 10;
constexpr int kRelationshipMeterZOrder = 11;
// In front of the bubbles and choices, unlike the two meters, which lie behind them.
constexpr int kChooseNPCZOrder = 13;

/// Below the top of the window, in layout units.
constexpr float kHintDepth = 172;

}  // namespace

// Needs an active chapter with its state, and a season too unless the state is a bonus one.
// Widgets that are still there are kept or refreshed, so it may follow a partial removal.
void ConversationMenu::restoreWidgets() {
    const ConversationState& state = *ActiveChapter::state();
    if (hintBubbleData && !findWidget<HintBubble>()) addHintBubble(true);
    if (RelationshipMeter* meter = getRelationshipMeter()) meter->resetValues();
    // Writes the saved flag back unchanged; the call is there for the counter it adds or removes.
    togglePrizeMoneyVisibility(state.isPrizeMoneyVisible, 0, {}, true);
    if (!state.isBonus) {
        if (RelationshipController::get()->shouldDisplayDateUI(ActiveChapter::seasonId())) showDateMeter();
        if (const auto secondsLeft = ActiveChapter::season()->timeUntilSexBan) {
            showSexBanCounter(*secondsLeft);
        } else if (auto* counter = findWidget<SexBanCounter>()) {
            // With no ban left, a counter from before would be out of date.
            counter->removeFromParent();
        }
    }
    // Not recorded, as the value comes from the record itself.
    if (state.infoShownCharacter) showCharacterInfo(*state.infoShownCharacter, false);
    RelationshipMeter::showStatusCardsOwed();
    if (ActiveChapter::isBonus()) return;

    if (headshots) {
        headshots->update(actorsActivated, true);
    } else {
        headshots = HeadshotsNode::create(actorsActivated, getContentSize().width);
        addChild(headshots, kHeadshotsZOrder);
    }
    EngineNotificationCenter::get().addObserver(this, &ConversationMenu::updateHeadshotsVisibility,
                                                kNotificationUpdateHeadshotsVisibility);
}

/// On a resume the saved state brings back those that last, and the current instruction makes its own again.
void ConversationMenu::removeWidgets() {
    // Removes the widgets but leaves hintBubbleData and the saved state alone, since
    // restoreWidgets reads them. The inner loop goes on until no child with the tag is left, in
    // case several share it.
    for (const int tag : {HintBubble::kTag, ChooseNPCMenu::kTag, DateMeter::kTag, SexBanCounter::kTag, PrizeMoney::kTag,
                          CharacterInfo::kTag, RelationshipMeter::kTag, PersonalityMeter::kTag}) {
        while (EngineNode* child = getChildByTag(tag)) child->removeFromParent();
    }
    for (EngineNode* child : Children(getChildren())) {
        // Checked by type, which also reaches a ChoiceMeter that has no tag.
        if (dynamic_cast<ConversationVideo*>(child) || dynamic_cast<ChoiceMeter*>(child)) child->removeFromParent();
    }
}

void ConversationMenu::showHintBubble(const StoryInstructionProfileShowHintBubble* hint, bool animated) {
    // The second test also covers a bubble that is still a child after its data has been cleared.
    if (hintBubbleData || findWidget<HintBubble>()) return;
    // Keeps the text untranslated, so a restored bubble is translated afresh.
    hintBubbleData = {hint->text, hint->enterDelay};
    addHintBubble(animated);
}

void ConversationMenu::addHintBubble(bool animated) {
    HintBubble* hint = HintBubble::create(translate(hintBubbleData->first), hintBubbleData->second, animated);
    hint->setAnchorPoint({0.5f, 1});
    // The anchor is the middle of the top edge. At a scale factor of 2 in a window 2048 high, the
    // hint hangs from 2048 - 344 = 1704.
    hint->setPosition(getContentSize().width / 2,
                      LuxDeviceInfo::getDeviceSize().height - kHintDepth * ipadRetinaScaleFactor);
    addWidget(hint);
}

void ConversationMenu::hideHintBubble(bool animated) {
    // Clearing the data first keeps restoreWidgets from bringing the hint back while it is still
    // leaving.
    if (!std::exchange(hintBubbleData, std::nullopt)) return;
    if (auto* hint = findWidget<HintBubble>()) animated ? hint->exitWithAnimation() : hint->removeFromParent();
}

void ConversationMenu::togglePrizeMoneyVisibility(bool show, float delay, const Completion& completion, bool animated) {
    ActiveChapter::state()->isPrizeMoneyVisible = show;
    if (show) {
        showPrizeMoney(delay, animated);
    } else if (auto* counter = findWidget<PrizeMoney>()) {
        animated ? counter->exitMenu(delay) : counter->removeFromParent();
    }
    // Runs at once, without waiting for the delay or the counter's animation.
    if (completion) completion();
}

// Returns true only if a new counter was added. One that is leaving cannot be kept, so it gives
// way to a new one.
bool ConversationMenu::showPrizeMoney(float delay, bool animated) {
    if (auto* counter = findWidget<PrizeMoney>()) {
        if (!counter->isLeaving()) return false;
        counter->removeFromParent();
    }
    addWidget(PrizeMoney::create(ActiveChapter::seasonId(), delay, animated));
    return true;
}

void ConversationMenu::showCharacterInfo(int characterId, bool record) {
    // Comes before the record, so while a panel is up a second character is neither shown nor
    // saved.
    if (findWidget<CharacterInfo>()) return;
    if (record) ActiveChapter::state()->infoShownCharacter = characterId;
    addWidget(CharacterInfo::create(ActiveChapter::seasonId(), characterId), kCharacterInfoZOrder);
}

void ConversationMenu::hideCharacterInfo() {
    ActiveChapter::state()->infoShownCharacter.reset();
    if (auto* panel = findWidget<CharacterInfo>()) panel->removeFromParent();
}

void ConversationMenu::showChooseNPCMenu(const StoryInstructionProfileChooseNPC* choice) {
    ChooseNPCMenu* menu = ChooseNPCMenu::create(choice, engine);
    // Without a menu there is no pick to wait for, so the story has to be moved on here.
    menu ? addWidget(menu, kChooseNPCZOrder) : engine->next();
}

void ConversationMenu::showDateMeter() {
    if (!findWidget<DateMeter>()) addWidget(DateMeter::create(ActiveChapter::seasonId()));
}

void ConversationMenu::showSexBanCounter(int secondsLeft) {
    if (auto* counter = findWidget<SexBanCounter>()) {
        // A running counter keeps its own time, and the new secondsLeft is ignored.
        if (!counter->hasRunOut()) return;
        counter->removeFromParent();
    }
    addWidget(SexBanCounter::create(secondsLeft));
}

RelationshipMeter* ConversationMenu::getRelationshipMeter() const {
    return findWidget<RelationshipMeter>();
}

/// A meter that has shown the last pick goes on leaving by itself, without its tag, and the next choice gets a new one.
template <class Meter>
Meter* ConversationMenu::findMeterForAChoice() {
    Meter* meter = findWidget<Meter>();
    if (!meter || !meter->isSpent()) return meter;
    // Taking the tag away while the old meter stays a child lets it finish leaving beside its
    // successor.
    meter->setTag(kNoTag);
    return nullptr;
}

void ConversationMenu::createRelationshipMeter(int characterId, bool hidden) {
    // A date meter rules out a relationship meter. The headshots are refreshed below in either
    // case.
    if (!findWidget<DateMeter>() && !findMeterForAChoice<RelationshipMeter>()) {
        RelationshipMeter* meter = RelationshipMeter::create(characterId);
        if (hidden) meter->holdBack();
        addWidget(meter, kRelationshipMeterZOrder);
    }
    updateHeadshotsVisibility();
}

void ConversationMenu::showRelationshipMeter() {
    if (RelationshipMeter* meter = getRelationshipMeter()) {
        meter->shown = true;
        meter->animateEnter(0);
    }
}

PersonalityMeter* ConversationMenu::getPersonalityMeter() const {
    return findWidget<PersonalityMeter>();
}

void ConversationMenu::createPersonalityMeter(bool hidden) {
    // A meter that can still serve this choice yields null here, so no second one is added.
    if (auto* meter =
            findMeterForAChoice<PersonalityMeter>() ? nullptr : PersonalityMeter::create(ActiveChapter::seasonId())) {
        if (hidden) meter->holdBack();
        addWidget(meter, kPersonalityMeterZOrder);
    }
    updateHeadshotsVisibility();
}

void ConversationMenu::showPersonalityMeter() {
    if (PersonalityMeter* meter = getPersonalityMeter()) {
        meter->shown = true;
        meter->animateEnter();
    }
}

bool ConversationMenu::canHeadshotsBeVisible() const {
    // A meter on its way out no longer counts, so the headshots need not wait until it is gone.
    const auto isStaying = [](const LuxLayer* meter) { return meter && !meter->isExiting; };
    return !isStaying(getRelationshipMeter()) && !isStaying(getPersonalityMeter());
}

void ConversationMenu::updateHeadshotsVisibility() {
    // There may be no headshots, as restoreWidgets makes none for a bonus chapter.
    if (headshots) headshots->updateVisibility(!ActiveChapter::isSkipping());
}
