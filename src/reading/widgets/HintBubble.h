#pragma once

#include "ui/screen/LuxLayer.h"

/// A line of advice at the top of the reading screen. It grows to fit its text. GL thread only.
class HintBubble : public LuxLayer {
public:
    static constexpr int kTag = 318;

    /// The text is shown as it is.
    static HintBubble* create(const std::string& text, float delay, bool animated) {
        return createObjectFunction<HintBubble>(text, delay, animated);
    }
    using LuxLayer::init;
    bool init(const std::string& text, float delay, bool animated);
    MenuType getType() const override { return MenuType::HintBubble; }
    void onEnter() override;

    void exitWithAnimation();

private:
    void setText(const std::string& text);
    void setTitle();
    void setSize();

    float enterDelay = 0;
    bool isAnimated = false;
};
