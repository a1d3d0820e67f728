#pragma once

#include <queue>

#include "app/loading/LoadingState.h"

/// The last loading state: asks the questions that come before the game, one after the other, and then starts it.
/// After a reload that has kept the game scene it has nothing to do.
class StartGameLoadingState : public LoadingState {
public:
    std::string getName() const override { return "start game state"; }
    void dismiss() override;

private:
    using Alert = void (StartGameLoadingState::*)();

    void run() override;
    void finish() override;
    void showStartGameAlertsIfNeeded();
    void triggerNextAlert();
    void showNotificationOptInAlert();
    void onAuthorizationFinished();
    void showMatureContentPopup();
    void startGame();

    std::queue<Alert> alertQueue;
};
