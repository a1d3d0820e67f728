#pragma once

#include "platform/input/EngineMenuItem.h"

class EngineLabel;

/// A menu item that shows a label and has its size. It zooms while selected and is grey while disabled; its colour and
/// opacity cascade. GL thread only.
class EngineMenuItemLabel : public EngineMenuItem {
public:
    static EngineMenuItemLabel* create(EngineLabel* text = nullptr, Callback onActivated = {});
    EngineMenuItemLabel();
    using EngineMenuItem::init;
    bool init(EngineLabel* text, Callback onActivated);

    EngineLabel* getLabel() const { return label; }
    void setLabel(EngineLabel* text);
    /// Sets the label's text, which it translates, and takes on the new size.
    void setString(const std::string& text);
    void setSelectedScaleFactor(float factor) { selectedScaleFactor = factor; }

    void setEnabled(bool enable) override;
    void selected() override;
    void unselected() override;
    void activate() override;

private:
    static constexpr float kDefaultSelectedScaleFactor = 1.2f;

    void zoomTo(float factor);

    AutoManagedPtr<EngineLabel> label;
    EngineColor3B enabledColor = EngineColor3B::WHITE;
    EngineVec2 restingScale = EngineVec2::ONE;
    float selectedScaleFactor = kDefaultSelectedScaleFactor;
};
