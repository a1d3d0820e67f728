#include "menus/intro/IntroCutsceneMenu.h"

#include "core/app/AppNotifications.h"
#include "menus/hud/HudLayer.h"
#include "model/state/GameState.h"
#include "platform/base/EngineNotificationCenter.h"
#include "reading/overlays/ConversationVideo.h"
#include "ui/sound/SoundManager.h"

namespace {

// Seconds
constexpr float kStartDelay = 0.1f;
constexpr float kUnskippable = 5;

void setBackKeyEnabled(bool enabled) {
    if (HudLayer* hud = HudLayer::get()) hud->backKeyEnabled = enabled;
}

}  // namespace

bool IntroCutsceneMenu::init(std::function<void()> completion) {
    if (!LuxLayer::init("IntroCutsceneMenu.plist", false, MenuDisplayMode::FullScreen)) return false;

    onFinished = std::move(completion);
    hideAllReturnButtons = true;
    addChild(layoutNode("rootNode"));
    SoundManager::get()->pauseBackgroundMusic();
    setBackKeyEnabled(false);
    scheduleOnce(&IntroCutsceneMenu::setAppearance, kStartDelay);
    EngineNotificationCenter::get().addObserver(this, &IntroCutsceneMenu::onEnterForeground, kNotificationGameResumed);
    return true;
}

void IntroCutsceneMenu::setAppearance(float) {
    videoPlayer = createCoveringVideoPlayer("CutScene_Intro.mp4", getContentSize());
    videoPlayer->addEventListener(std::bind_front(&IntroCutsceneMenu::videoEventCallback, this));
    addChild(videoPlayer);
    videoPlayer->play();
}

void IntroCutsceneMenu::videoEventCallback(EngineRef*, EngineVideoPlayer::Event event) {
    if (event == EngineVideoPlayer::Event::Completed) requestEnd();
}

void IntroCutsceneMenu::onTouchEnded(EngineTouch*, EngineEvent*) {
    if (videoPlayer && videoPlayer->getTimeElapsed() > kUnskippable) requestEnd();
}

void IntroCutsceneMenu::requestEnd() {
    if (EngineVideoPlayer* ended = std::exchange(videoPlayer, nullptr)) {
        ended->setVisible(false);
        scheduleOnce(&IntroCutsceneMenu::endCutScene, 0);
    }
}

void IntroCutsceneMenu::endCutScene(float) {
    SoundManager::get()->startBackgroundMusic();
    GameState::get()->introCutsceneShown = true;
    if (onFinished) onFinished();
    exitMenu();
}

void IntroCutsceneMenu::onExit() {
    setBackKeyEnabled(true);
    LuxLayer::onExit();
}

void IntroCutsceneMenu::onEnterForeground() {
    scheduleOnce(&IntroCutsceneMenu::resumeVideo, kStartDelay);
}

void IntroCutsceneMenu::resumeVideo(float) {
    if (videoPlayer && !videoPlayer->isPlaying()) videoPlayer->resume();
}

void FTUEController::checkNextStep() {
    if (GameState::get()->introCutsceneShown)
        return EngineNotificationCenter::get().postNotification(kNotificationFTUESequenceCompleted);
    HudLayer::get()->showMenu(IntroCutsceneMenu::create(checkNextStep), true);
}
