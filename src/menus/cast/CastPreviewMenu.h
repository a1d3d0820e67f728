#pragma once

#include <array>
#include <vector>

#include "ui/screen/LuxLayer.h"

class CastPreviewCell;
class SeasonState;

/// The cast browser: one page for each member, swiped left and right. Three cells take turns to show the pages, and
/// the one instance is kept between openings, so that opening it builds nothing. GL thread only.
class CastPreviewMenu : public LuxLayer {
public:
    /// Opens on the page at `index`. Null without a state for the season, or without anybody to show.
    static CastPreviewMenu* create(int seasonId, int index, const std::vector<int>& castIds, bool animated);
    static CastPreviewMenu* createWithAnimation(int seasonId, int index, const std::vector<int>& castIds);
    /// Builds the instance ahead of its use, unless one is kept. `firstInitialize` does so only on its first call.
    static void initialize();
    static void firstInitialize();
    /// Lets the kept instance go.
    static void resetCastPreviewMenu();

    CastPreviewMenu();
    ~CastPreviewMenu() override;
    using LuxLayer::init;
    bool init() override;
    /// Takes the pages without showing them yet; false where `create` gives null.
    bool prepare(int shownSeasonId, int index, const std::vector<int>& shownCastIds, bool withAnimation);

    void onEnter() override;
    void onExit() override;
    float runExitMenuActions() override;
    MenuType getType() const override { return MenuType::CastPreviewMenu; }

    bool onTouchBegan(EngineTouch* touch, EngineEvent* event) override;
    void onTouchMoved(EngineTouch* touch, EngineEvent* event) override;
    void onTouchEnded(EngineTouch* touch, EngineEvent* event) override;
    void onTouchCancelled(EngineTouch* touch, EngineEvent* event) override;

    int getCurrentIndex() const { return currentIndex; }
    CastPreviewCell* getCentreCell() const { return cells[centreSlot]; }
    /// Shows the player's new look, here and on the home screen.
    void resetPlayerPicture();

private:
    static constexpr int kCellCount = 3;
    /// Positions run from 0 on the left to 2 on the right.
    static constexpr int kCentrePosition = 1;
    // Directions, as steps through the pages
    static constexpr int kPrevious = -1;
    static constexpr int kNext = 1;

    void createAllCastCells();
    void setObservers();
    void animateCentreCellEnter();
    void refreshRenderTextures();
    void editButtonClicked(EngineRef* sender);
    void onClosetClosed();

    // Pages

    int getCellPositionIndex(int cell) const { return (cell - centreSlot + kCentrePosition + kCellCount) % kCellCount; }
    float calculateCellPositionX(int position) const { return (static_cast<float>(position) + 0.5f) * pageWidth; }
    bool isPageReachable(int page) const { return page >= 0 && page <= lastIndex; }
    bool canSwipeTo(int direction) const { return isPageReachable(currentIndex + direction); }
    void resetPageData(int index);
    void setAllCastCellsAppearence();
    void displayDataForPage(int cell, int page);

    void moveCells(float dx);
    void placeCell(int cell, int position, bool glide);
    void swipe(int direction);
    void swipeCell(int direction, int cell);
    /// `direction` is that of the finger: 1 when it went to the right.
    void snapTo(int direction);
    void snapCell(int direction, int cell);

    static AutoManagedPtr<CastPreviewMenu> cache;
    static inline bool firstInitialisation = true;

    int seasonId = 0;
    int currentIndex = 0;
    int lastIndex = -1;
    int centreSlot = kCentrePosition;
    float pageWidth = 0;
    float cellScale = 1;
    std::vector<int> castIds;
    std::array<CastPreviewCell*, kCellCount> cells{};
    bool dragging = false;
    bool touchInCellRange = false;
    bool animated = false;
};
