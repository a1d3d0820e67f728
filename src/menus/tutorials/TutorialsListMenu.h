#pragma once

#include "ui/screen/LuxLayer.h"

class ScrollableLayer;
struct TutorialProfile;

/// The tutorials that the player has seen, each of which can be shown again. GL thread only.
class TutorialsListMenu : public LuxLayer {
public:
    static TutorialsListMenu* create() { return createObjectFunction<TutorialsListMenu>(); }
    using LuxLayer::init;
    bool init() override;
    MenuType getType() const override { return MenuType::TutorialsListMenu; }
    MenuHandler getHandleForSelector(std::string_view name) override;

    bool onTouchBegan(EngineTouch* touch, EngineEvent* event) override;
    void onTouchMoved(EngineTouch* touch, EngineEvent* event) override;
    void onTouchEnded(EngineTouch* touch, EngineEvent* event) override;
    void onTouchCancelled(EngineTouch* touch, EngineEvent* event) override;

private:
    void setAppearance();
    /// Shortens the list from below to a whole number of rows, and gives how much shorter it is.
    float endOnAWholeRow();
    void addRow(const TutorialProfile& tutorial, int index, EngineNode& lines);
    void tutorialClicked(EngineRef* row);

    ScrollableLayer* list = nullptr;
};
