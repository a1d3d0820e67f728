#pragma once

#include "app/loading/LoadingState.h"

/// The first loading state: asks the publisher who the player is, and sets up that player's folders and language.
class InitialConfigurationState : public LoadingState {
public:
    std::string getName() const override { return "Initial Configuration State"; }

private:
    void run() override;
    void authenticateUser();
    void onUserChanged();
    void onUserAuthenticated();
    static void configurePathsAndDirs();
    static void setUdid();
};
