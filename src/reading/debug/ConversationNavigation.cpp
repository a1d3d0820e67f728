/*
 * Keeps a stack of encoded chapter states for each conversation id, and goes back by decoding one
 * into the live ConversationState and reopening the chapter. Positions are counted from the newest
 * entry: `findConversationHistory` turns an instruction type into such a count, and
 * `popConversation` uses it up. Each push posts a notification, on which the menu works out again
 * which back buttons can be pressed. The menu also copes with there being no controller.
 */
#include "reading/debug/ConversationNavigation.h"

#include <algorithm>

#include "core/codec/Decoder.h"
#include "core/codec/Encoder.h"
#include "model/season/ConversationState.h"
#include "model/season/SeasonState.h"
#include "model/state/GameState.h"
#include "platform/base/EngineNotificationCenter.h"
#include "platform/input/EngineMenuItem.h"
#include "reading/screen/ActiveChapter.h"
#include "reading/screen/ConversationMenu.h"
#include "story/engine/StoryEngine.h"
#include "story/flow/StoryReadingController.h"
#include "ui/sound/SoundNotifications.h"

namespace {

constexpr int kDisabledOpacity = 128;

}  // namespace

void ConversationNavigationController::pushConversation(int conversationId, const std::string& lastInstructionType) {
    const ConversationState* state = ActiveChapter::state();
    if (!state) return;

    // Comes before the encoding, so the snapshot holds the state as the refresh leaves it.
    StoryReadingController::get()->refreshState();
    Encoder encoder;
    encoder.encodeData(*state);
    encoder.add(lastInstructionType, "lastInstructionType");
    // The type is stored beside the JSON so that a search need not decode every entry. An entry is
    // added even when the encoding gives nothing, which keeps the counts in step with the pushes.
    histories[conversationId].push_back({encoder.createString().value_or(""), lastInstructionType});
    EngineNotificationCenter::get().postNotification(kNotificationConversationHistoryChanged);
}

int ConversationNavigationController::findConversationHistory(int conversationId, const std::string& type) {
    // Indexing creates an empty history for an id not seen before, which is why the lookups here
    // are not const.
    const std::vector<Snapshot>& history = histories[conversationId];
    const auto found = std::ranges::find(history.rbegin(), history.rend(), type, &Snapshot::lastInstructionType);
    // Searches from the newest end. For the types choice, line, choice, line, the nearest choice
    // is at reverse index 1, which gives 2: two entries must go to reach it.
    return found == history.rend() ? kNotFound : static_cast<int>(found - history.rbegin()) + 1;
}

void ConversationNavigationController::popConversation(int conversationId, int seasonId, int count) {
    std::vector<Snapshot>& history = histories[conversationId];
    // Also turns away kNotFound, which is -1, so a failed search changes nothing.
    if (count < 1 || count > std::ssize(history)) return;

    // With five entries and a count of 2 this is index 3; entries 3 and 4 are dropped and three
    // remain.
    const auto restored = history.end() - count;
    Decoder decoder;
    decoder.loadFromString(restored->json);
    const SeasonState* season = GameState::findSeason(seasonId);
    ConversationState* state = season ? season->getConversationState(conversationId) : nullptr;
    if (state && !decoder.isEmpty()) state->initWithDecoder(decoder);
    // Has to follow the decoding, since `restored` points into this vector. The entries go even if
    // the season or its state was not found.
    history.erase(restored, history.end());
}

void ConversationNavigationController::popConversation(int conversationId, int seasonId, const std::string& type) {
    popConversation(conversationId, seasonId, findConversationHistory(conversationId, type));
}

void ConversationNavigationController::back(const std::string& type) {
    StoryReadingController* reader = StoryReadingController::get();
    // Ignored while the reader is skipping, and when no chapter is active.
    if (!ActiveChapter::state() || reader->isSkipping()) return;

    // The ids and the bonus flag are copied before the main menu is asked for, so the later steps
    // do not depend on the chapter still being open.
    const int conversationId = reader->getConversationId();
    const int seasonId = reader->getSeasonId();
    const bool isBonus = ActiveChapter::state()->isBonus;
    EngineNotificationCenter::get().postNotification(kNotificationShowMainMenu);
    // Must come before the reopening, so that the reader starts from the restored state.
    popConversation(conversationId, seasonId, type);
    // A bonus chapter is reopened by its ids; any other goes through the season last read, with no
    // ids passed.
    isBonus ? reader->setupBonusReading(seasonId, conversationId) : reader->continueReadingLastReadSeason();
}

bool ConversationNavigationController::canBackToPrevious() {
    return !histories[ActiveChapter::conversationId()].empty();
}

bool ConversationNavigationController::canBackToChoice() {
    return findConversationHistory(ActiveChapter::conversationId(), kChoiceType) != kNotFound;
}

bool ConversationNavigationMenu::init() {
    if (!LuxLayer::init("ConversationNavigationMenu.plist", false, MenuDisplayMode::Custom)) return false;

    setTouchEnabled(false);
    widget->adoptInto(this);
    // Stays hidden until `showFinishButton` is called.
    layoutNode("finishChapterButton")->setVisible(false);
    EngineNotificationCenter::get().addObserver(this, &ConversationNavigationMenu::refresh,
                                                kNotificationConversationHistoryChanged);
    // Sets the buttons for snapshots pushed before this menu began to listen.
    refresh();
    return true;
}

MenuHandler ConversationNavigationMenu::getHandleForSelector(std::string_view name) {
    return handlerNamed(name, {{"back", &ConversationNavigationMenu::back},
                               {"backToChoice", &ConversationNavigationMenu::backToChoice},
                               {"fastForwardToChoice", &ConversationNavigationMenu::fastForwardToChoice},
                               {"finishChapter", &ConversationNavigationMenu::skip}});
}

void ConversationNavigationMenu::refresh() {
    auto* history = ConversationNavigationController::get();
    // Without a controller there is no history, so both buttons are disabled.
    setButtonEnabled("backButton", history && history->canBackToPrevious());
    setButtonEnabled("backToChoiceButton", history && history->canBackToChoice());
}

void ConversationNavigationMenu::setButtonEnabled(const char* name, bool enabled) {
    auto* button = layoutNode<EngineMenuItem>(name);
    button->setEnabled(enabled);
    button->setOpacity(enabled ? kOpaque : kDisabledOpacity);
}

void ConversationNavigationMenu::back() {
    // Going back leaves story ahead again; hiding the button also lets `fastForwardToChoice` work
    // once more.
    layoutNode("finishChapterButton")->setVisible(false);
    if (auto* history = ConversationNavigationController::get()) history->backToPrevious();
}

void ConversationNavigationMenu::backToChoice() {
    if (auto* history = ConversationNavigationController::get()) history->backToChoice();
}

void ConversationNavigationMenu::fastForwardToChoice() {
    // The button's visibility doubles as the flag that the chapter can be finished. While it
    // shows, there is no fast forward.
    if (!layoutNode("finishChapterButton")->isVisible()) StoryReadingController::get()->fastForwardToChoice();
}

void ConversationNavigationMenu::skip() {
    if (const StoryEngine* engine = StoryEngine::get()) engine->getMenu()->skip();
}

// Ends any skipping before offering the finish. From then on fast forward is ignored until `back`
// hides the button.
void ConversationNavigationMenu::showFinishButton() {
    StoryReadingController::get()->stopSkipping();
    layoutNode("finishChapterButton")->setVisible(true);
}
