#pragma once

#include <functional>
#include <memory>
#include <string>

#include "core/alerts/NativeAlert.h"
#include "platform/base/AutoManagedPtr.h"
#include "platform/base/EngineNotificationCenter.h"
#include "platform/files/FileAccess.h"

class GameApplication;

/// One step of loading. The loading scene makes it, runs it once from a GL job, and dismisses it when it has finished
/// or loading is given up; from then on none of its observers, jobs or alerts act. GL thread only.
class LoadingState : public EngineRef {
public:
    static constexpr const char* kFinishedNotification = "ddba3e04-50b2-44e7-af78-4adca6010ea3";
    static constexpr const char* kProgressNotification = "7cfde222-e41f-40e6-8f80-cdd4e67d0adc";

    LoadingState();

    void runInNextFrame();
    virtual std::string getName() const = 0;
    /// The game goes to the background: first the workers are told to stop, and after their end the state is left.
    virtual void interruptOnExit() {}
    /// Blocks until no worker of this state writes the game state any more, so that the GL thread may read it.
    virtual void waitForGameState() {}
    virtual void onLeaveGame() {}
    /// The scene lets go of this state.
    virtual void dismiss();

    int getPercentage() const { return percentage; }
    const std::string& getMessage() const { return message; }

protected:
    virtual void run() = 0;

    static GameApplication& application();
    /// Whether this is a reload that has kept the game scene so far.
    static bool isGameRunning();

    /// An alert that offers a reload is up, or about to be.
    bool isGivenUp() const { return hasGivenUp; }
    /// The last thing that a state does.
    virtual void finish();
    /// The percentage never goes back.
    void setPercentageAndMessage(int newPercentage, const std::string& newMessage);

    template <class State, class... Object>
    void observe(const char* notification, void (State::*handler)(Object...)) {
        EngineNotificationCenter::get().addObserver(static_cast<State*>(this), handler, notification);
    }
    void stopObserving(const char* notification) { EngineNotificationCenter::get().removeObserver(this, notification); }
    void stopObservingEverything() { EngineNotificationCenter::get().removeAllObservers(this); }

    /// Wraps a callback so that it does nothing once the state is dismissed. Any thread may wrap, and copy the result.
    template <class Callback>
    auto whileCurrent(Callback callback) {
        return [this, isCurrent = isCurrent, callback = std::move(callback)](auto&&... arguments) {
            if (isCurrent.expired()) return;
            const AutoManagedPtr<LoadingState> keepAlive(this);
            callback(arguments...);
        };
    }

    void showAlert(const std::string& title, const std::string& text, NativeAlertButton button);
    /// Gives up: back on the loading screen, an alert offers a hard reload.
    void failVerification();
    /// Gives up in the same way when a file that arrived could not be kept on the device, and says why.
    void failStoring(WriteOutcome why);

private:
    void connectionLost();
    void giveUp();
    void offerReload(const std::string& problem);

    std::shared_ptr<const void> tenure = std::make_shared<bool>();
    const std::weak_ptr<const void> isCurrent = tenure;
    int percentage = 0;
    std::string message;
    bool hasGivenUp = false;
};
