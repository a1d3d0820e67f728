#pragma once

#include "ui/screen/LuxLayer.h"

class EngineMenu;
class ScrollableLayer;
class SeasonState;

/// What follows a chapter: a card for what comes next, and the chapter's recap on a sheet that scrolls up over that
/// card. It takes every touch, and deals it to the sheet or to the buttons. GL thread only.
class ChapterCompletedMenu : public LuxLayer {
public:
    /// The index is that of the next chapter. Null for a season that has no state.
    static ChapterCompletedMenu* create(int seasonId, int conversationIndex) {
        return createObjectFunction<ChapterCompletedMenu>(seasonId, conversationIndex);
    }
    using LuxLayer::init;
    bool init(int season, int nextIndex);
    MenuType getType() const override { return MenuType::ChapterCompletedMenu; }
    MenuHandler getHandleForSelector(std::string_view name) override;

    void onEnter() override;
    void onExit() override;
    bool onTouchBegan(EngineTouch* touch, EngineEvent* event) override;
    void onTouchMoved(EngineTouch* touch, EngineEvent* event) override;
    void onTouchEnded(EngineTouch* touch, EngineEvent* event) override;
    void onTouchCancelled(EngineTouch* touch, EngineEvent* event) override;

    /// With nothing more to read, and after a new player's first chapter.
    bool shouldReturnToMainMenu() const;

private:
    void setAppearance(const SeasonState& season);
    void setNextChapterNode(const SeasonState& season);
    void setButtons(const SeasonState& season, bool isEnd);
    void setEpisode(const SeasonState& season);
    void setRecapTitle(const SeasonState& season);
    void setChapterRecapNode(const SeasonState& season);
    void animateAppear();

    void nextChapterClicked();
    void theEndClicked();
    void crossPromoClicked();
    void notifyMeClicked() {}

    int seasonId = 0;
    int conversationIndex = 0;
    int jingleId = -1;
    bool isTouchOnMenu = false;
    EngineMenu* readMenu = nullptr;
    ScrollableLayer* recap = nullptr;
};
