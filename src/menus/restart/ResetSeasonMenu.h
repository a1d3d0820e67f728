#pragma once

#include <vector>

#include "ui/popups/ListPopup.h"

struct SeasonProfile;

/// Replays a season, or restarts it from a chapter that has been reached. That takes the save of the chapter before,
/// which may have to come from the server first. GL thread only.
class ResetSeasonMenu : public ListPopup {
public:
    /// Null for a season that has no state.
    static ResetSeasonMenu* create(int seasonId) { return createObjectFunction<ResetSeasonMenu>(seasonId); }
    using ListPopup::init;
    bool init(int season);
    MenuType getType() const override { return MenuType::ResetSeasonMenu; }
    MenuHandler getHandleForSelector(std::string_view name) override;
    void onEnter() override;

private:
    /// In place of a chapter's number, which counts from 1.
    static constexpr int kWholeSeason = 0;

    void setAppearance(const SeasonProfile& season, int reachable);
    /// Gives the container of the episode's rows; null for an episode that has not been reached.
    EngineNode* generateEpisodeCell(const SeasonProfile& season, int episodeIndex, int rows, bool active);
    /// Gives the height that it takes.
    float generateEpisodeDescription(const std::string& text);
    void generateChapterCell(int position, int number, EngineNode& container, bool active);
    void replaceNumberInLabel(std::string_view labelName, int number, std::string_view placeholder);

    void checkCellTouches(const EngineTouch* touch) override;
    void cellClicked(EngineNode* cell, int number);
    static void updateLabels(EngineNode* cell, bool selected);

    void confirm();
    void handleChapterReset(int number);
    void resaveLocalSaveCheck(int conversationId) const;
    void refreshUI(EngineRef* succeeded);
    void showResetPopup(int number);
    void showSaveMissingMessage();

    int seasonId = 0;
    int selectedNumber = kWholeSeason;
    EngineNode* highlightedCell = nullptr;
    /// Each is tagged with its chapter's number.
    std::vector<EngineNode*> activeChapterCells;
    float contentHeight = 0;
    bool isWaitingForServer = false;
};
