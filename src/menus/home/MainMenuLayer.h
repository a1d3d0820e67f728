#pragma once

#include <map>
#include <vector>

#include "ui/nodes/HiddenPictures.h"
#include "ui/screen/LuxLayer.h"
#include "ui/scroll/CEFlowLayoutDelegate.h"

class CastCell;
class MainMenuHudRight;

/// The home screen of one season: the next chapter, the prize money, a shelf of the cast, and the buttons that lead
/// into the story. It lives as long as the main layer, below every queued screen. GL thread only.
class MainMenuLayer : public LuxLayer, public CEFlowLayoutDataSource, public CEFlowLayoutDelegate {
public:
    /// Null without a main layer.
    static MainMenuLayer* get();
    static MainMenuLayer* create(int seasonId, EngineSize size);
    MainMenuLayer();
    ~MainMenuLayer() override;
    using LuxLayer::init;
    bool init(int shownSeasonId, EngineSize size);

    int getSeasonId() const { return seasonId; }
    /// Whether the season has a player.
    bool getIsSeasonStarted() const;
    /// Leaves the cast list and its cells as they are. An unknown season is ignored.
    void loadSeason(int newSeasonId);
    /// Queues the season's epilogue; false while no ending has been reached.
    bool showRecapIfPossible();
    static bool canShowPalvexButton();

    /// For as long as a chapter is read.
    void hide();
    void show();

    // The shelf

    const std::vector<int>& getCastIds() const { return castIds; }
    /// Makes every thumbnail anew.
    void reload();
    void updateCastNotificatorVisibility(int castId, bool visible);
    /// Of the shelf only.
    void setTouchEnabled(bool enabled) override;

    EngineNode* getLayoutElement(CEFlowLayout* grid, int row, int column) override;
    float getLayoutRowHeight(CEFlowLayout*, int) override { return rowHeight; }
    float getLayoutColumnWidth(CEFlowLayout*, int) override { return castCellSize.width; }
    int getLayoutNumberOfColumns(CEFlowLayout*) override { return static_cast<int>(castIds.size()); }
    int getLayoutNumberOfRows(CEFlowLayout*) override { return 1; }
    void layoutElementTouched(CEFlowLayout*, int row, int column, EngineVec2, EngineNode* cell, EngineTouch*,
                              EngineEvent*) override;

private:
    /// Not in the background, and not under the publisher's overlay.
    static bool acceptsTaps();

    void addHudRight();
    void addButtonTargets();
    void addButtonTarget(std::string_view name, void (MainMenuLayer::*handler)());
    void addObservers();
    void setDescriptionNode(bool hasPlayer);
    void setNextChapterTexts();
    void setPrizeMoneyNode(bool hasPlayer);

    void setShelf(bool hasPlayer);
    void reloadCast();
    void animateBookOpening(LuxLayer* castBrowser);
    void enableMenu();

    void resumeStory();
    void replayClicked();
    void recapClicked();
    void comingSoonClicked();
    void reunionClicked();

    void onMainMenuShown() { setTouchEnabled(true); }
    void onReturnFromChapter();
    void mainMenuActivated();
    void updatePalvexButtonVisibility();

    bool rebuildingCells = false;
    int seasonId = 0;
    float rowHeight = 0;
    std::map<int, AutoManagedPtr<CastCell>> cellCache;
    std::vector<int> castIds;
    EngineSize castCellSize;
    MainMenuHudRight* hudRight = nullptr;
    CEFlowLayout* castGrid = nullptr;
    /// The backdrop, while a chapter is read.
    HiddenPictures hiddenPictures;
};
