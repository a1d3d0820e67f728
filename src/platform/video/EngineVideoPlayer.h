#pragma once

#include <functional>
#include <memory>
#include <string>

#include "platform/audio/EngineAudio.h"
#include "platform/scene/EngineNode.h"

class SoundSource;
class VideoClip;

/// Shows an .mp4 file in its content rectangle and plays its sound. When the game goes to the background, or the node
/// leaves the scene, the clip pauses until someone resumes it. GL thread only.
class EngineVideoPlayer : public EngineNode {
public:
    enum class Event { Completed = 3 };
    enum class Style { NoControls = 1 };
    /// It may remove or destroy the player.
    using Listener = std::function<void(EngineRef* sender, Event event)>;

    static EngineVideoPlayer* create();
    /// Opens a file on a worker ahead of time, so that the player that plays it next starts without that work. One
    /// file waits at a time, until the next `play` of any player; a second takes its place.
    static void prepare(const std::string& fileName);
    /// Lets go of the file that waits for a player, as when the game ends: a screen that prepared one may never have
    /// come to play it.
    static void forgetPrepared();

    EngineVideoPlayer();
    ~EngineVideoPlayer() override;
    bool init() override;

    /// Takes effect with the next `play`.
    void setFileName(std::string name) { fileName = std::move(name); }
    const std::string& getFileName() const { return fileName; }
    /// There is one listener; a second takes its place.
    void addEventListener(Listener newListener) { listener = std::move(newListener); }
    /// Whether the picture keeps its proportions, centred between black bars, or is stretched.
    void setKeepAspectRatioEnabled(bool enabled) { keepsAspectRatio = enabled; }
    void setLooping(bool enabled);
    /// This player has no controls and takes no touches, which is all that the game asks of these two.
    void setUserInputEnabled(bool /*enabled*/) {}
    void setStyle(Style /*style*/) {}

    /// Starts from the beginning. A file that is missing or cannot be played completes with the next frame.
    void play();
    void pause();
    void resume();
    bool isPlaying() const { return state == State::Playing; }
    /// Seconds from the start of the clip.
    float getTimeElapsed() const { return static_cast<float>(elapsed()); }

    void onExit() override;
    void update(float dt) override;
    void draw(EngineRenderer& renderer, const EngineTransform& world) override;

private:
    enum class State { Idle, Playing, Paused };

    double elapsed() const;
    void runFrom(double seconds);
    void restartSound();
    void complete();
    EngineRect pictureArea() const;

    std::string fileName;
    Listener listener;
    bool keepsAspectRatio = false;
    bool loops = false;

    State state = State::Idle;
    std::string fullPath;
    std::unique_ptr<VideoClip> clip;
    /// The clip's sound track, which every lap plays again.
    std::shared_ptr<SoundSource> sound;
    int soundId = EngineAudio::kInvalidId;
    /// The clip's time, and the clock's, when it last started or stopped running.
    double clipSeconds = 0;
    double clockSeconds = 0;
};
