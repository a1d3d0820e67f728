#pragma once

#include "platform/scene/EngineScene.h"

class LoadingSceneProgress;
class LoadingState;

/// The scene at the bottom of the stack, and the machine that runs the loading states one after the other at every
/// launch and reload. GL thread only.
class LoadingScene : public EngineScene {
public:
    enum class State { InitialConfiguration, FirstCommunication, GameData, Savegame, Download, StartGame };

    static LoadingScene* create() { return createObjectFunction<LoadingScene>(); }
    bool init() override;

    /// Replaces the state that runs, if any. The new one begins in the next frame.
    void runWithState(State state);
    void interruptOnExit();
    /// Stops the machine; only `runWithState` starts it again.
    void onLeaveGame();

    State getStateIndex() const { return stateIndex; }
    /// Null once the machine has finished or stopped.
    LoadingState* getCurrentState() const { return currentState; }

private:
    void enterState(State state);
    void dismissState();
    void nextState();
    void stop();
    void refreshProgress();
    LoadingSceneProgress* getView() const;

    State stateIndex = State::InitialConfiguration;
    AutoManagedPtr<LoadingState> currentState;
};
