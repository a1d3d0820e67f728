#pragma once

#include <functional>

#include "platform/video/EngineVideoPlayer.h"
#include "ui/screen/LuxLayer.h"

/// Plays the intro over everything, with the music and the back key off. After its first seconds a tap skips it. A
/// missing or broken clip ends like a finished one. GL thread only.
class IntroCutsceneMenu : public LuxLayer {
public:
    static IntroCutsceneMenu* create(std::function<void()> onFinished) {
        return createObjectFunction<IntroCutsceneMenu>(std::move(onFinished));
    }
    using LuxLayer::init;
    bool init(std::function<void()> completion);
    MenuType getType() const override { return MenuType::IntroCutsceneMenu; }
    void onExit() override;
    void onTouchEnded(EngineTouch* touch, EngineEvent* event) override;

private:
    void setAppearance(float);
    void videoEventCallback(EngineRef* sender, EngineVideoPlayer::Event event);
    /// The end comes in a later frame, outside the player's own callback, and only once.
    void requestEnd();
    void endCutScene(float);
    void onEnterForeground();
    void resumeVideo(float);

    std::function<void()> onFinished;
    EngineVideoPlayer* videoPlayer = nullptr;
};

inline constexpr const char* kNotificationFTUESequenceCompleted = "kNotificationFTUESequenceCompleted";

/// Leads a new player through what comes before the game, which so far is the intro. Its progress lies in the save.
struct FTUEController {
    static void checkFTUECompletion() { checkNextStep(); }
    /// Puts up the next step, or posts the notification above when there is none.
    static void checkNextStep();
};
