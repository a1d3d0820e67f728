/*
 * Runs the loading states in the order of the enum and passes their progress to the view. A state
 * announces its end by notification, upon which the scene dismisses it and creates the next, until
 * the last one stops the machine. Both observers are added by runWithState and removed by stop, so
 * a stopped machine reacts to neither.
 */
#include "app/loading/LoadingScene.h"

#include "app/loading/DownloadLoadingState.h"
#include "app/loading/FirstCommunicationLoadingState.h"
#include "app/loading/GameDataLoadingState.h"
#include "app/loading/InitialConfigurationState.h"
#include "app/loading/LoadingSceneProgress.h"
#include "app/loading/SavegameLoadingState.h"
#include "app/loading/StartGameLoadingState.h"

namespace {

constexpr int kViewTag = 123;

AutoManagedPtr<LoadingState> createState(LoadingScene::State state) {
    using enum LoadingScene::State;
    switch (state) {
        case InitialConfiguration: return makeManaged<InitialConfigurationState>();
        case FirstCommunication: return makeManaged<FirstCommunicationLoadingState>();
        case GameData: return makeManaged<GameDataLoadingState>();
        case Savegame: return makeManaged<SavegameLoadingState>();
        case Download: return makeManaged<DownloadLoadingState>();
        case StartGame: return makeManaged<StartGameLoadingState>();
    }
    return nullptr;
}

}  // namespace

bool LoadingScene::init() {
    if (!EngineScene::init()) return false;

    if (!getView()) {
        // The tag finds the view again later, so the scene keeps no pointer of its own to it.
        if (auto* view = LoadingSceneProgress::create()) addChild(view, 0, kViewTag);
    }
    if (LoadingSceneProgress* view = getView()) view->resetProgress();
    return true;
}

LoadingSceneProgress* LoadingScene::getView() const {
    return dynamic_cast<LoadingSceneProgress*>(getChildByTag(kViewTag));
}

void LoadingScene::runWithState(State state) {
    // The state begins in the next frame, so the observers added below are there before it can
    // finish.
    enterState(state);
    if (LoadingSceneProgress* view = getView()) view->showProgress();

    EngineNotificationCenter& center = EngineNotificationCenter::get();
    center.addObserver(this, &LoadingScene::nextState, LoadingState::kFinishedNotification);
    center.addObserver(this, &LoadingScene::refreshProgress, LoadingState::kProgressNotification);
}

void LoadingScene::enterState(State state) {
    dismissState();
    stateIndex = state;
    currentState = createState(state);
    if (currentState) currentState->runInNextFrame();
}

void LoadingScene::dismissState() {
    // The member is empty before dismiss is called, while the local pointer keeps the state alive
    // until the call returns.
    if (const auto leaving = std::exchange(currentState, nullptr)) leaving->dismiss();
}

void LoadingScene::nextState() {
    if (stateIndex == State::StartGame) return stop();
    // The enum's order is the loading order: GameData (2) is followed by Savegame (3). A new state
    // has to be placed where it should run.
    enterState(static_cast<State>(static_cast<int>(stateIndex) + 1));
}

void LoadingScene::stop() {
    EngineNotificationCenter::get().removeAllObservers(this);
    dismissState();
}

void LoadingScene::refreshProgress() {
    LoadingSceneProgress* view = getView();
    if (view && currentState) view->setProgress(currentState->getPercentage());
}

void LoadingScene::interruptOnExit() {
    if (currentState) currentState->interruptOnExit();
}

void LoadingScene::onLeaveGame() {
    if (currentState) currentState->onLeaveGame();
    stop();
}
