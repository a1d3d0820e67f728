#include "model/relationships/RelationshipController.h"
#include "model/season/ConversationState.h"
#include "model/season/SeasonState.h"
#include "model/state/ReadingNotifications.h"
#include "platform/base/EngineNotificationCenter.h"
#include "reading/overlays/ConversationVideo.h"
#include "reading/screen/ActiveChapter.h"
#include "reading/screen/ConversationMenu.h"
#include "story/engine/StoryEngine.h"
#include "story/pictures/HeadshotsNode.h"

namespace {

constexpr int kHeadshotsZOrder = -10;

}  // namespace

void ConversationMenu::restoreWidgets() {
    const ConversationState& state = *ActiveChapter::state();
    if (hintBubbleData) addHintBubble(true);
    togglePrizeMoneyVisibility(state.isPrizeMoneyVisible, 0, {}, true);
    if (!state.isBonus) {
        if (RelationshipController::get()->shouldDisplayDateUI(ActiveChapter::seasonId())) showDateMeter();
        if (const auto secondsLeft = ActiveChapter::season()->timeUntilSexBan) showSexBanCounter(*secondsLeft);
        // PENDING(SexBanCounter): remove the counter when the season has no countdown
    }
    if (state.infoShownCharacter) showCharacterInfo(*state.infoShownCharacter, false);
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

/// The instruction that put these up runs again when the chapter is resumed, and makes its own.
void ConversationMenu::removeChoiceWidgets() {
    // PENDING(ChooseNPCMenu): remove it, and the two meters
    for (EngineNode* child : Children(getChildren())) {
        if (dynamic_cast<ConversationVideo*>(child)) child->removeFromParent();
    }
}

void ConversationMenu::showHintBubble(const StoryInstructionProfileShowHintBubble* hint, bool animated) {
    if (hintBubbleData) return;
    hintBubbleData = {hint->text, hint->enterDelay};
    addHintBubble(animated);
}

void ConversationMenu::addHintBubble(bool /*animated*/) {
    // PENDING(HintBubble): add it for hintBubbleData; a hint that is still leaving keeps a new one out
}

void ConversationMenu::hideHintBubble(bool /*animated*/) {
    hintBubbleData.reset();
    // PENDING(HintBubble): let it leave, or remove it at once
}

void ConversationMenu::togglePrizeMoneyVisibility(bool show, float /*delay*/, const Completion& completion,
                                                  bool /*animated*/) {
    ActiveChapter::state()->isPrizeMoneyVisible = show;
    // PENDING(PrizeMoney): add the counter, or let it leave
    if (completion) completion();
}

void ConversationMenu::showCharacterInfo(int characterId, bool record) {
    if (record) ActiveChapter::state()->infoShownCharacter = characterId;
    // PENDING(CharacterInfo): add the panel; while one is up, this call does nothing at all
}

void ConversationMenu::hideCharacterInfo() {
    ActiveChapter::state()->infoShownCharacter.reset();
    // PENDING(CharacterInfo): remove the panel
}

void ConversationMenu::showChooseNPCMenu(const StoryInstructionProfileChooseNPC* /*choice*/) {
    // PENDING(ChooseNPCMenu): add it; it continues the engine in place of the next line
    engine->next();
}

void ConversationMenu::showDateMeter() {
    // PENDING(DateMeter): add it, unless one is up
}

void ConversationMenu::showSexBanCounter(int /*secondsLeft*/) {
    // PENDING(SexBanCounter): add it, unless one is up
}

void ConversationMenu::createRelationshipMeter(int /*characterId*/, bool /*hidden*/) {
    // PENDING(RelationshipMeter): add it, unless it or a date meter is up
    updateHeadshotsVisibility();
}

void ConversationMenu::showRelationshipMeter() {
    // PENDING(RelationshipMeter): mark it shown, and animateEnter(0)
}

void ConversationMenu::createPersonalityMeter(bool /*hidden*/) {
    // PENDING(PersonalityMeter): add it, unless one is up
    updateHeadshotsVisibility();
}

void ConversationMenu::showPersonalityMeter() {
    // PENDING(PersonalityMeter): mark it shown, and animateEnter()
}

bool ConversationMenu::canHeadshotsBeVisible() const {
    // PENDING(RelationshipMeter): false while it or the personality meter is up and not leaving
    return true;
}

void ConversationMenu::updateHeadshotsVisibility() {
    if (headshots) headshots->updateVisibility(!ActiveChapter::isSkipping());
}
