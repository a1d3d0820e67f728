#pragma once

/// Posted, with no object, when the game leaves for the background.
inline constexpr char kNotificationComeToBackground[] = "event_come_to_background";
/// Posted, with no object, when the game has returned to the foreground.
inline constexpr char kNotificationComeToForeground[] = "event_come_to_foreground";

/// The base of the one application object, through which the platform tells the game of its life cycle.
/// GL thread only.
class EngineApplication {
public:
    /// The application object that exists now, or null.
    static EngineApplication* get();

    EngineApplication();
    EngineApplication(const EngineApplication&) = delete;
    EngineApplication& operator=(const EngineApplication&) = delete;
    virtual ~EngineApplication();

    // What the platform calls

    /// Returns whether the game could start.
    bool launch();
    /// Cancels the touches in progress, then tells the game. Repeated calls count once.
    void enterBackground();
    void enterForeground();

    // What the game answers

    virtual bool applicationDidFinishLaunching() = 0;
    virtual void applicationDidEnterBackground() = 0;
    virtual void applicationWillEnterForeground() = 0;

    // Only the game's own entry points call these.

    virtual void applicationDidBecomeActive() {}
    virtual void applicationWillTerminate() {}
    virtual void applicationWillResignActive() {}
    virtual void backgroundUpdate(float /*dt*/) {}
    virtual void applicationDidRegisterForRemoteNotificationsWithDeviceToken(const char* /*token*/) {}
    virtual void handleUrl(const char* /*url*/) {}

private:
    bool backgrounded = false;
};
