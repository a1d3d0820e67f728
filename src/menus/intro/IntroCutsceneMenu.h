#pragma once

#include <functional>

#include "platform/base/AutoManagedPtr.h"
#include "platform/video/EngineVideoPlayer.h"
#include "ui/screen/LuxLayer.h"

/// Plays the intro over everything, with the music and the back key off. After its first seconds a tap skips it. It
/// ends once, by the clip's end or by the tap, whichever comes first; a missing or broken clip ends like a finished
/// one. GL thread only.
class IntroCutsceneMenu : public LuxLayer {
public:
    /// Of the job that ends the intro.
    static constexpr const char* kEndJobTag = "47";

    /// `onFinished` runs once, when the intro is over and counts as seen.
    static IntroCutsceneMenu* create(std::function<void()> onFinished) {
        return createObjectFunction<IntroCutsceneMenu>(std::move(onFinished));
    }
    ~IntroCutsceneMenu() override;
    using LuxLayer::init;
    bool init(std::function<void()> completion);
    MenuType getType() const override { return MenuType::IntroCutsceneMenu; }
    void onExit() override;
    bool onTouchBegan(EngineTouch* touch, EngineEvent* event) override;
    void onTouchEnded(EngineTouch* touch, EngineEvent* event) override;

    // For a host that tells the intro of the background or takes the music over. Of these the intro itself calls only
    // `removeVideo`, as it is destroyed.
    void onEnterBackground();
    void stopSounds();
    void startSounds();
    void removeVideo();

private:
    void setAppearance(float);
    void videoEventCallback(EngineRef* sender, EngineVideoPlayer::Event event);
    /// The end comes as a job of a later frame, outside the player's own callback.
    void requestEnd();
    void endCutScene();
    void onEnterForeground();
    void resumeVideo(float);
    void holdBackKey(bool hold);

    std::function<void()> onFinished;
    AutoManagedPtr<EngineVideoPlayer> videoPlayer;
    bool isEnding = false;
    bool hasEnded = false;
    bool holdsBackKey = false;
};
