#pragma once

#include <string>
#include <vector>

#include "ui/popups/ListPopup.h"

class EngineLabel;

/// Replays a season, or restarts it from a chapter that has been reached. That takes the save of the chapter before,
/// which may have to come from the server first. GL thread only.
///
/// Each entry is known by its name: "0" for the replay of the season, and the chapter's number, counted from 1, for a
/// chapter's row.
class ResetSeasonMenu : public ListPopup {
public:
    /// Null for a season that has no state.
    static ResetSeasonMenu* create(int seasonId) { return createObjectFunction<ResetSeasonMenu>(seasonId); }
    using ListPopup::init;
    bool init(int season);
    MenuType getType() const override { return MenuType::ResetSeasonMenu; }
    MenuHandler getHandleForSelector(std::string_view name) override;
    void onEnter() override;
    void onExit() override;

private:
    void setAppearance();
    void setSeasonCellAppearance(EngineNode* cell, int number);
    /// Gives the container of the episode's rows; null for an episode that has not been reached.
    EngineNode* generateEpisodeCell(int firstIndex, int rows, float x, EngineNode* container, bool first, bool active);
    /// Adds the description to the cell, and gives it to be placed; null for none.
    EngineLabel* generateEpisodeDescription(EngineNode* cell, int episodeNumber, bool first, bool active);
    void generateChapterCell(int position, int number, EngineNode* container, bool active);
    /// Shortens the list from below, so that the last thing it shows before scrolling is whole.
    void endListOnWholeRow();
    static void replaceNumberInLabel(EngineLabel* label, int number, std::string_view placeholder);

    void checkCellTouches(const EngineTouch* touch) override;
    void cellClicked(EngineNode* cell, bool isSeasonCell);
    void selectCell(EngineNode* cell);
    static void updateLabels(EngineNode* cell, bool selected);

    void confirm();
    void handleChapterReset(int number);
    void resaveLocalSaveCheck(int conversationId) const;
    void refreshUI(EngineRef* succeeded);
    /// The main layer's loading wheel, for as long as the server is awaited.
    void showWaiting();
    void hideWaiting();
    void showResetPopup(int number);
    static std::string getResetPopupText(int number);
    void showSaveMissingMessage();

    int seasonId = 0;
    /// Empty until the player taps an entry, which counts as the replay of the season.
    std::string selectedName;
    EngineNode* highlightedCell = nullptr;
    std::vector<EngineNode*> activeChapterCells;
    EngineLabel* descriptionTemplate = nullptr;
    float headerHeight = 0;
    float rowHeight = 0;
    float contentHeight = 0;
    /// From the top of the list, in order: where each header, description and row ends.
    std::vector<float> rowEnds;
    /// Only the answer to this screen's own request moves it on.
    bool isWaitingForServer = false;
};
