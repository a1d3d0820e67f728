#pragma once

#include <atomic>
#include <string>

/// What the lower layers ask of the application object. The defaults here hold while there is none: nothing has
/// started and nothing happens. The flags can be read from any thread; the rest belongs to the GL thread.
class ApplicationShell {
public:
    /// A native dialog is up, so losing the screen to it does not count as leaving the game.
    static inline std::atomic<bool> blockGLResume{false};

    static ApplicationShell& get();
    /// The caller keeps the shell alive. Null brings back the defaults, and so does destroying the shell.
    static void install(ApplicationShell* shell);

    virtual ~ApplicationShell();

    /// From the end of loading until the game is left or reloaded.
    virtual bool isGameStarted() const { return false; }
    virtual bool isInBackground() const { return false; }

    /// Drops the game scene and the caches, and loads again.
    virtual void reloadGame() {}
    /// Saves, disconnects and loads again while the game scene stays.
    virtual void softReloadGame() {}
    virtual void changeLanguageAndReloadGame(const std::string& /*languageCode*/) {}
    /// Returns to the loading scene.
    virtual void popGameScene() {}
    /// Replaces the saved state with an empty one.
    virtual void createGameState() {}

    /// The server time at which the connection was last started.
    virtual void setFirstConnectionTimestamp(double /*seconds*/) {}
    virtual bool areNotificationsEnabled() const { return false; }
    /// The publisher's name for one of the game's languages; empty when it is not known.
    virtual std::string getPublisherLocale(const std::string& /*languageCode*/) const { return {}; }
};
