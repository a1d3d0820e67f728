#pragma once

#include <string>
#include <vector>

/// Plays .m4a files from the search paths, any number at once, each known by an id. An invalid, unknown or finished
/// id is harmless in every operation. GL thread only.
class EngineAudio {
public:
    /// What `play` answers for a file that cannot be played.
    static constexpr int kInvalidId = -1;
    /// Never handed out: the game means "not played" and "none" by them.
    static constexpr int kNotPlayedId = 0;
    static constexpr int kNoneId = 9999;

    enum class State { Stopped, Playing, Paused };

    static int play(const std::string& path, bool loop = false, float volume = 1);
    /// Has a worker decode a short sound and keep it, or open a long one for its next play, so that playing it later
    /// costs nothing.
    static void preload(const std::string& path);
    /// Whether playing it would find it decoded or opened, or being made so by a worker.
    static bool isPrepared(const std::string& path);

    /// From 0 to 1; others are clamped.
    static void setVolume(int id, float volume);
    /// 0 for a sound that is not there.
    static float getVolume(int id);
    static State getState(int id);
    /// The paths of the sounds that are playing, as they were given to `play`, the oldest first.
    static std::vector<std::string> getPlayingPaths();

    static void pause(int id);
    static void pauseAll();
    static void resume(int id);
    static void resumeAll();
    static void stop(int id);
    static void stopAll();
    static void stopAllExclude(const std::vector<int>& ids);

    /// Stops everything and frees the decoded sounds. Playing starts the engine again.
    static void end();
};
