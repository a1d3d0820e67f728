#pragma once

#include <set>

#include "closet/popups/CreationPopup.h"
#include "model/cast/PlayerCastState.h"
#include "ui/scroll/ScrollingScreen.h"

struct InterestProfile;

/// The last step in making the player: rows of chips, of which one to three are picked. Whichever way it leaves, they
/// go to the open closet, or else into the given player. GL thread only.
class InterestsPopup : public ScrollingScreen<CreationPopup> {
public:
    /// `castState` is null while the player is being made.
    static InterestsPopup* create(PlayerCastState* castState);
    using LuxLayer::init;
    bool init(PlayerCastState* player);

    MenuType getType() const override { return MenuType::InterestsPopup; }
    MenuHandler getHandleForSelector(std::string_view name) override;
    void onExit() override;
    float runExitMenuActions() override;
    void onTouchEnded(EngineTouch* touch, EngineEvent* event) override;

protected:
    ScrollableLayer* scrolledList() const override { return scroller.get(); }
    bool startsDragging(const EngineTouch* touch) override {
        return isTouchWithinNode(touch, layoutNode("scrollableArea"));
    }

private:
    struct Row {
        float width = 0;
        std::vector<EngineNode*> chips;
    };

    void setAppearance();
    void createInterestCell(const InterestProfile& interest);
    /// Breaks the chips into rows that fit the holder.
    std::vector<Row> setupInterestCellData();
    /// Gives the height that the rows take.
    float updateCellPositions(const std::vector<Row>& rows);
    void setupScrollableLayer(float contentHeight);
    void cellClicked(int id);
    void showSelection();
    void updateCreateButtonStatus();
    void updateTitleCounter();
    void exitMenuConfirm();
    void exitMenuBack();

    AutoManagedPtr<PlayerCastState> castState;
    AutoManagedPtr<ScrollableLayer> scroller;
    std::set<int> selected;
    bool confirmed = false;
};
