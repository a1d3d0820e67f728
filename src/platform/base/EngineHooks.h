#pragma once

#include <functional>
#include <string>

class SkeletonAtlas;

/// Everything the engine asks of the game. The defaults here are harmless, and hold while nothing is plugged in.
/// Called on the GL thread, but for `runInBackground`, which a worker calls too: a picture whose turn to be decoded
/// comes as another one's pixels are let go of on a worker is handed on from there.
class EngineHooks {
public:
    static constexpr const char* kDefaultLanguageCode = "en";

    static EngineHooks& get();
    /// The caller keeps the hooks alive. Null brings back the defaults, and so does destroying the hooks.
    static void install(EngineHooks* hooks);

    virtual ~EngineHooks();

    /// The text for a key in the applied language, or the key itself.
    virtual std::string translate(const std::string& key) { return key; }
    /// The language that the player chose.
    virtual std::string getUserLanguageCode() { return kDefaultLanguageCode; }
    /// The language whose texts are loaded.
    virtual std::string getAppliedLanguageCode() { return kDefaultLanguageCode; }

    /// Plays a menu item's sound effect.
    virtual void playClick(const std::string& /*soundName*/) {}
    virtual bool isHapticFeedbackOn() { return false; }

    /// A skeleton node no longer needs its atlas.
    virtual void releaseAtlas(SkeletonAtlas*) {}

    /// Runs work, such as decoding a picture, on a worker thread; while nothing is plugged in, at once.
    virtual void runInBackground(std::function<void()> work) { work(); }
};
