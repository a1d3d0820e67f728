#pragma once

#include <vector>

#include "ui/screen/LuxLayer.h"

class EngineClippingNode;
class EpisodesListMenu;
class ScrollableLayer;

/// The Seasons tab: an accordion in which one season at a time shows its episodes. Each season's cell hangs from the
/// one before it, or from the end of the open episode list, so all below follow by themselves. GL thread only.
class SeasonPreviewMenu : public LuxLayer {
public:
    static constexpr int kNoSeason = -1;

    static SeasonPreviewMenu* create();
    SeasonPreviewMenu();
    ~SeasonPreviewMenu() override;
    using LuxLayer::init;
    bool init() override;

    void onEnter() override;
    void onExit() override;
    float runExitMenuActions() override;
    MenuType getType() const override { return MenuType::SeasonPreviewMenu; }

    /// These two ignore an index that is no season's. The season at `nextIndex` opens once the other has closed.
    void expandCell(int index);
    void collapseCell(int index, int nextIndex, bool animated);

    bool onTouchBegan(EngineTouch* touch, EngineEvent* event) override;
    void onTouchMoved(EngineTouch* touch, EngineEvent* event) override;
    void onTouchEnded(EngineTouch* touch, EngineEvent* event) override;
    void onTouchCancelled(EngineTouch* touch, EngineEvent* event) override;

private:
    /// Null for an index that is no season's.
    LuxLayer* cellAt(int index) const;
    void addSeasonCells();
    void setCellAppearance(LuxLayer& cell, int index);
    void expandButtonClicked(EngineNode* button);
    void restartButtonClicked(EngineNode* button);

    void createSeasonScrollable();
    void loadSeason(int index);
    void showSeasonDetails(int index);
    void hideSeasonDetails(int index, int nextIndex, bool animated);
    void animateClosing(int index, int nextIndex);

    float cellHeight = 0;
    int expandedIndex = 0;
    bool expanded = false;
    std::vector<AutoManagedPtr<LuxLayer>> seasonCells;
    std::vector<int> seasonIds;
    AutoManagedPtr<EngineClippingNode> episodesClip;
    EpisodesListMenu* episodesList = nullptr;
    ScrollableLayer* episodesScroller = nullptr;
};
