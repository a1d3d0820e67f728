#pragma once

#include "ui/screen/LuxLayer.h"
#include "ui/scroll/ScrollingScreen.h"

struct TutorialProfile;

/// The tutorials that the player has seen, each of which can be shown again. GL thread only.
class TutorialsListMenu : public ScrollingScreen<LuxLayer> {
public:
    static TutorialsListMenu* create() { return createObjectFunction<TutorialsListMenu>(); }
    using LuxLayer::init;
    bool init() override;
    MenuType getType() const override { return MenuType::TutorialsListMenu; }
    MenuHandler getHandleForSelector(std::string_view name) override;

protected:
    ScrollableLayer* scrolledList() const override { return list; }
    bool startsDragging(const EngineTouch* touch) override {
        return isTouchWithinNode(touch, layoutNode("scrollableArea"));
    }

private:
    void setAppearance();
    /// Shortens the list from below to a whole number of rows, and gives how much shorter it is.
    float endOnAWholeRow();
    void addRow(const TutorialProfile& tutorial, int index, EngineNode& lines);
    void tutorialClicked(EngineRef* row);

    ScrollableLayer* list = nullptr;
};
