#pragma once

#include "ui/screen/LuxLayer.h"
#include "ui/scroll/ScrollingScreen.h"

class SeasonEndData;
class SeasonState;

/// The end card of one ending that the player has reached: who they were, whom they left with, the prize, and the
/// story of what came next. GL thread only.
class SeasonEpilogueMenu : public ScrollingScreen<LuxLayer> {
public:
    /// Null when the season holds no such ending. Otherwise its "showRecap" is cleared, whether the card is shown or
    /// not. With `reunion`, the footer offers the next chapter.
    static SeasonEpilogueMenu* create(SeasonState* season, int endingIndex, bool reunion);
    using LuxLayer::init;
    bool init(SeasonState* season, int endingIndex, bool reunion);

    MenuType getType() const override { return MenuType::SeasonEpilogueMenu; }
    MenuHandler getHandleForSelector(std::string_view name) override;

protected:
    ScrollableLayer* scrolledList() const override { return scrollLayer.get(); }
    bool startsDragging(const EngineTouch* touch) override {
        return isTouchWithinNode(touch, layoutNode("contentNode"));
    }

private:
    void setAppearance(const SeasonEndData& ending, int seasonNumber, int endingNumber, int endingCount, bool reunion);
    void stretchBackground();
    void setNames(const SeasonEndData& ending, int seasonNumber);
    void setPrize(int money);
    void setFooter(int endingNumber, int endingCount, bool reunion);
    void setPlayerModel(const SeasonEndData& ending);
    void setNpcNode(int characterId);
    void addHeart(EngineNode* parent);
    void setDescriptionNode(int endingProfileId);

    void reunionButtonClicked();

    int seasonId = 0;
    AutoManagedPtr<ScrollableLayer> scrollLayer;
};
