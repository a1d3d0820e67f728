#pragma once

#include "app/loading/LoadingState.h"

/// The second loading state: opens a session with the game server, or says why the server refuses one.
class FirstCommunicationLoadingState : public LoadingState {
public:
    std::string getName() const override { return "first communication state"; }

private:
    void run() override;
    void onFirstCommunicationDone() { finish(); }
    void showMustUpdateGameAlert();
    void showUserBlockedAlert();
    void showGameOpenedOnAnotherDeviceAlert();
};
