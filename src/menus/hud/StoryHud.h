#pragma once

#include "ui/screen/LuxLayer.h"

/// What the HUD lays over the reading screen. It has no buttons, and lets touches through. GL thread only.
class StoryHud : public LuxLayer {
public:
    /// Null when there is no HUD.
    static StoryHud* get();
    static StoryHud* create() { return createObjectFunction<StoryHud>(); }
    using LuxLayer::init;
    bool init() override;
    MenuType getType() const override { return MenuType::StoryHud; }

    void hideButtons() {}
};

/// The thin bar that shows how much of the chapter has been read. It only ever grows.
class BookProgressBarLayer : public LuxLayer {
public:
    static BookProgressBarLayer* create() { return createObjectFunction<BookProgressBarLayer>(); }
    using LuxLayer::init;
    bool init() override;

    /// `fraction` runs from 0 to 1.
    void setPercentage(float fraction);

private:
    void setAppearance();

    AutoManagedPtr<EngineNode> front;
};
