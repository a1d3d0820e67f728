#include "menus/restart/ResetSeasonMenu.h"

#include <algorithm>

#include "backend/analytics/AnalyticsController.h"
#include "core/events/GameEvents.h"
#include "core/json/JsonConverter.h"
#include "menus/hud/HudLayer.h"
#include "model/localization/Translate.h"
#include "model/records/SeasonProfile.h"
#include "model/save/SaveGameController.h"
#include "model/season/SeasonState.h"
#include "model/state/GameState.h"
#include "model/state/StateNotifications.h"
#include "platform/base/EngineBoxes.h"
#include "platform/base/EngineNotificationCenter.h"
#include "platform/text/EngineLabel.h"
#include "story/flow/StoryReadingController.h"
#include "ui/nodes/LabelLayout.h"
#include "ui/nodes/NodeGeometry.h"
#include "ui/popups/GenericPopup.h"

namespace {

constexpr int kSelectedLookTag = 212;
constexpr int kUnselectedLookTag = 213;

// Points
constexpr float kListPadding = 9;
constexpr float kRowsPadding = 18;
constexpr float kDescriptionPadding = 28;

constexpr char kReplaySeason[] = "Replay Season";
constexpr char kConfirmEvent[] = "Replay Season Confirm";
constexpr char kPlacement[] = "HUD";

constexpr char kNoChaptersText[] =
    "No chapters to restart, yet!\nFinish reading at least one chapter to be able to restart it!";
constexpr char kReplayText[] =
    "Are you sure you want to replay the season? Don’t worry - you won’t lose your achievements progress!";
constexpr char kRestartText[] =
    "Are you sure you want to restart the game from this chapter?\n\nYour progress in later chapters will be lost.";
constexpr char kSaveMissingText[] = "Unfortunately, restarting this chapter is currently not possible.\n\nPlease, try "
                                    "again later or replay the season!";

}  // namespace

bool ResetSeasonMenu::init(int season) {
    const SeasonState* state = GameState::findSeason(season);
    const SeasonProfile* profile = state ? state->getProfile() : nullptr;
    if (!profile || !LuxLayer::init("ResetSeasonMenu.plist", true, MenuDisplayMode::WithFooter)) return false;

    seasonId = season;
    showExitButton = true;
    headerOverlayType = HeaderOverlayType::None;
    addChild(layoutNode("rootNode"));
    setAppearance(*profile, state->conversationIndex + (state->isNextConversationAvailable() ? 1 : 0));
    EngineNotificationCenter::get().addObserver(this, &ResetSeasonMenu::refreshUI, kNotificationChapterSaveRefreshUI);
    return true;
}

MenuHandler ResetSeasonMenu::getHandleForSelector(std::string_view name) {
    if (name == "confirmBtnClicked") return &ResetSeasonMenu::confirm;
    return &ResetSeasonMenu::exitMenu;
}

void ResetSeasonMenu::onEnter() {
    ListPopup::onEnter();
    AnalyticsController::popUpShown(kReplaySeason, kReplaySeason, kPlacement);
}

// The list

void ResetSeasonMenu::setAppearance(const SeasonProfile& season, int reachable) {
    highlightedCell = layoutNode("replaySeasonCell");
    replaceNumberInLabel("replaySeasonCellTextSelected", season.seasonIndex, "[N]");
    replaceNumberInLabel("replaySeasonCellTextUnselected", season.seasonIndex, "[N]");

    // The first chapter has no row: to restart from it is to replay the season.
    const int count = static_cast<int>(season.conversations.size());
    for (int first = 1; first < count;) {
        const int episodeIndex = first / kChaptersPerEpisode;
        const int end = (episodeIndex + 1) * kChaptersPerEpisode;
        if (EngineNode* rows = generateEpisodeCell(season, episodeIndex, end - first, first < reachable)) {
            for (int index = first; index < std::min(end, count); ++index)
                generateChapterCell(index - first, index + 1, *rows, index < reachable);
        }
        first = end;
    }
    setupClippingAndScrollableLayer(contentHeight + kListPadding);
}

EngineNode* ResetSeasonMenu::generateEpisodeCell(const SeasonProfile& season, int episodeIndex, int rows, bool active) {
    replaceNumberInLabel("episodeTitle", episodeIndex + 1, "[INDEX]");
    EngineNode* header = layoutNode("episodeHeader");
    EngineNode* chapters = layoutNode("episodeChapters");

    const EpisodeProfile* episode = season.getEpisodeProfile(episodeIndex);
    const std::string description = active              ? (episode ? episode->description : "")
                                    : episodeIndex == 0 ? translate(kNoChaptersText)
                                                        : "";
    const float descriptionHeight = generateEpisodeDescription(description);
    const float rowsHeight =
        active ? static_cast<float>(rows) * layoutNode("replaySeasonCell")->getContentSize().height + kRowsPadding : 0;
    const float height = rowsHeight + descriptionHeight + header->getContentSize().height;

    header->setPositionY(height);
    layoutNode("episodeDescription")->setPositionY(rowsHeight + descriptionHeight - kDescriptionPadding);
    setContentHeight(chapters, rowsHeight);
    chapters->setPositionY(rowsHeight - kRowsPadding);

    EngineNode* cell = widget->detachAndClone("episodeCell");
    if (!cell) return nullptr;
    setContentHeight(cell, height);
    cell->setPosition(layoutNode("scrollableArea")->getContentSize().width / 2, -kListPadding - contentHeight);
    layoutNode("scrollContent")->addChild(cell);
    contentHeight += height;
    return active ? chapters : nullptr;
}

float ResetSeasonMenu::generateEpisodeDescription(const std::string& text) {
    setLabel("episodeDescription", text);
    return text.empty() ? 0 : layoutNode("episodeDescription")->getContentSize().height + kDescriptionPadding;
}

void ResetSeasonMenu::generateChapterCell(int position, int number, EngineNode& container, bool active) {
    for (const char* label : {"textSelected", "textUnselected", "textNotPlayed"})
        replaceNumberInLabel(label, number, "[N]");
    for (const char* part : {"defaultBackground", "textUnselected"}) layoutNode(part)->setVisible(active);
    layoutNode("textNotPlayed")->setVisible(!active);

    EngineNode* row = widget->detachAndClone("cell");
    if (!row) return;
    const EngineSize room = container.getContentSize();
    row->setPosition(room.width / 2, room.height - static_cast<float>(position) *
                                                       layoutNode("replaySeasonCell")->getContentSize().height);
    row->setTag(number);
    container.addChild(row);
    if (active) activeChapterCells.push_back(row);
}

void ResetSeasonMenu::replaceNumberInLabel(std::string_view labelName, int number, std::string_view placeholder) {
    setLabel(labelName,
             translateAndReplace(layoutNode<EngineLabel>(labelName)->getString(), placeholder, std::to_string(number)));
}

void ResetSeasonMenu::checkCellTouches(const EngineTouch* touch) {
    if (!isTouchWithinNode(touch, layoutNode("touchableArea"))) return;
    if (EngineNode* cell = layoutNode("replaySeasonCell"); isTouchWithinNode(touch, cell))
        return cellClicked(cell, kWholeSeason);
    if (!isInsideList(touch)) return;

    const auto row = std::ranges::find_if(activeChapterCells,
                                          [touch](const EngineNode* cell) { return isTouchWithinNode(touch, cell); });
    if (row != activeChapterCells.end()) cellClicked(*row, (*row)->getTag());
}

void ResetSeasonMenu::cellClicked(EngineNode* cell, int number) {
    selectedNumber = number;
    updateLabels(std::exchange(highlightedCell, cell), false);
    updateLabels(cell, true);

    const bool isChapter = number != kWholeSeason;
    layoutNode("replaySeasonActive")->setVisible(!isChapter);
    layoutNode("replaySeasonInactive")->setVisible(isChapter);
    layoutNode("selectedBackground")->setVisible(isChapter);
    if (isChapter) changeNodeParent(layoutNode("selectedBackground"), cell);
}

void ResetSeasonMenu::updateLabels(EngineNode* cell, bool selected) {
    if (EngineNode* look = cell->getChildByTag(kSelectedLookTag)) look->setVisible(selected);
    if (EngineNode* look = cell->getChildByTag(kUnselectedLookTag)) look->setVisible(!selected);
}

// Restarting

void ResetSeasonMenu::confirm() {
    selectedNumber == kWholeSeason ? showResetPopup(kWholeSeason) : handleChapterReset(selectedNumber);

    const EngineValueMap answer{{"Episode", EngineValue(selectedNumber / kChaptersPerEpisode)},
                                {"Chapter", EngineValue(selectedNumber % kChaptersPerEpisode)}};
    AnalyticsController::popupAnswered(kReplaySeason, kReplaySeason, JsonConverter::strFromValueMap(answer, false),
                                       kPlacement);
}

void ResetSeasonMenu::handleChapterReset(int number) {
    const int previous = GameState::findSeason(seasonId)->getConversationForIndex(number - 2);
    switch (SaveGameController::compareServerTableAndLocalChapterState(seasonId, previous)) {
        case ChapterSaveComparison::NoSave: return showSaveMissingMessage();
        case ChapterSaveComparison::LocalNewer: resaveLocalSaveCheck(previous); [[fallthrough]];
        case ChapterSaveComparison::Same: return showResetPopup(number);
        case ChapterSaveComparison::ServerNewer:
            if (SaveGameController::get()->isWaitingForChapterSave()) return showSaveMissingMessage();
            isWaitingForServer = true;
            blockScreen();
            return SaveGameController::get()->requestChapterSave(previous);
    }
}

void ResetSeasonMenu::resaveLocalSaveCheck(int conversationId) const {
    if (!GameState::findSeason(seasonId)->chaptersSavedThisSession.insert(conversationId).second) return;
    if (const ChapterSaveState* snapshot = SaveGameController::loadLocalChapterSaveState(seasonId, conversationId)) {
        SaveGameController::get()->saveChapterState(snapshot, seasonId, conversationId);
    }
}

void ResetSeasonMenu::refreshUI(EngineRef* succeeded) {
    // The answer to somebody else's request is no reason for a popup.
    if (!std::exchange(isWaitingForServer, false)) return;

    unblockScreen();
    const auto* ok = dynamic_cast<EngineBool*>(succeeded);
    ok && ok->getValue() ? handleChapterReset(selectedNumber) : showSaveMissingMessage();
}

void ResetSeasonMenu::showResetPopup(int number) {
    const char* title = number == kWholeSeason ? kReplaySeason : "Restart Chapter";
    const auto restart = [number, title, id = seasonId] {
        if (SeasonState* season = GameState::findSeason(id))
            number == kWholeSeason ? season->resetSeason() : season->resetSeasonFromChapter(number);
        StoryReadingController::get()->setupStoryReadingFrameDelayed(id);
        AnalyticsController::popupAnswered(kConfirmEvent, title, "Yes", kPlacement);
    };
    const auto decline = [title] { AnalyticsController::popupAnswered(kConfirmEvent, title, "No", kPlacement); };

    AnalyticsController::popUpShown(kConfirmEvent, title, kPlacement);
    HudLayer::get()->showMenuOnTop(
        GenericPopup::create(title, number == kWholeSeason ? kReplayText : kRestartText, "Yes", restart, "No", decline,
                             displayMode, GenericPopupTapOutsideAction::CancelOrConfirm),
        true);
}

void ResetSeasonMenu::showSaveMissingMessage() {
    HudLayer::get()->showMenuOnTop(GenericPopup::create("Sorry!", kSaveMissingText, "OK", {}, "", {}, displayMode,
                                                        GenericPopupTapOutsideAction::CancelOrConfirm),
                                   true);
}
