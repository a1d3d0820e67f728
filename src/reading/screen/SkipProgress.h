#pragma once

#include "ui/screen/LuxLayer.h"

/// The reading screen posts it whenever a finger lifts.
inline constexpr const char* kNotificationConversationEndedSkipCheck = "kNotificationConversationEndedSkipCheck";

enum class SkipState {
    Idle,
    /// A finger is down, but it may still be a tap.
    Pressed,
    /// The ring shows and fills.
    Filling,
};

/// The ring that fills under a holding finger, and then fast-forwards the story. GL thread only.
class SkipProgress : public LuxLayer {
public:
    static SkipProgress* create() { return createObjectFunction<SkipProgress>(); }
    using LuxLayer::init;
    bool init() override;
    MenuType getType() const override { return MenuType::SkipProgress; }

    SkipState getState() const { return state; }
    void changeSkipState(SkipState newState, EngineVec2 touchLocation = {});

private:
    void initValues();
    void animateProgress(float duration);
    void onTouchEndedCheck() { changeSkipState(SkipState::Idle); }
    void after(float seconds, std::function<void()> step);

    SkipState state = SkipState::Idle;
    float waitDuration = 0;
    float fillDuration = 0;
};
