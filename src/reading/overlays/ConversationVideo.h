#pragma once

#include <functional>
#include <string>

#include "platform/video/EngineVideoPlayer.h"
#include "ui/screen/LuxLayer.h"

/// Plays a clip over the whole screen, from start to end, with the music, touches and the back key off meanwhile. A
/// missing or broken clip ends like a finished one. GL thread only.
class ConversationVideo : public LuxLayer {
public:
    static ConversationVideo* create(const std::string& fileName, std::function<void()> completion);
    using LuxLayer::init;
    bool init(const std::string& clipName, std::function<void()> onFinished);
    void onExit() override;
    MenuType getType() const override { return MenuType::ConversationVideo; }

private:
    void setupVideo(float);
    void videoEventCallback(EngineRef* sender, EngineVideoPlayer::Event event);
    void endVideo();
    void onEnterForeground();
    void resumeVideo(float);
    void setInputEnabled(bool enabled);

    std::function<void()> completion;
    AutoManagedPtr<EngineVideoPlayer> videoPlayer;
    std::string fileName;
    bool holdsInput = false;
};

/// A player for the game's clips, which are all made for one frame, placed so that the frame covers `area`.
EngineVideoPlayer* createCoveringVideoPlayer(const std::string& fileName, const EngineSize& area);
