/*
 * Shows the intro clip a moment after the menu opens and leads the clip's end and the player's tap
 * into one ending. Both go through requestEnd, which hides the video and queues a job; the job
 * calls endCutScene, which restarts the music, marks the intro as seen, runs the callback and
 * closes the menu. The flags isEnding and hasEnded let each of these two steps through once.
 * Leaving the screen in another way releases the back key but does not mark the intro as seen.
 */
#include "menus/intro/IntroCutsceneMenu.h"

#include "core/app/AppNotifications.h"
#include "core/threads/ThreadController.h"
#include "menus/hud/HudLayer.h"
#include "model/state/GameState.h"
#include "platform/base/EngineNotificationCenter.h"
#include "reading/overlays/ConversationVideo.h"
#include "ui/sound/SoundManager.h"

namespace {

// Seconds
constexpr float kSetUpDelay = 0.1f;
constexpr float kResumeDelay = 0.1f;
constexpr float kUnskippable = 5;

constexpr const char* kClipName = "CutScene_Intro.mp4";

}  // namespace

IntroCutsceneMenu::~IntroCutsceneMenu() {
    removeVideo();
}

bool IntroCutsceneMenu::init(std::function<void()> completion) {
    if (!LuxLayer::init("IntroCutsceneMenu.plist", false, MenuDisplayMode::FullScreen)) return false;

    onFinished = std::move(completion);
    stopSounds();
    EngineVideoPlayer::prepare(kClipName);
    scheduleOnce(&IntroCutsceneMenu::setAppearance, kSetUpDelay);
    claimsTouches = true;
    hideAllReturnButtons = true;
    EngineNotificationCenter::get().addObserver(this, &IntroCutsceneMenu::onEnterForeground, kNotificationGameResumed);
    holdBackKey(true);
    return true;
}

void IntroCutsceneMenu::setAppearance(float) {
    addChild(layoutNode("rootNode"));
    videoPlayer = createCoveringVideoPlayer(kClipName, getContentSize());
    videoPlayer->addEventListener(std::bind_front(&IntroCutsceneMenu::videoEventCallback, this));
    addChild(videoPlayer.get());
    videoPlayer->play();
}

void IntroCutsceneMenu::videoEventCallback(EngineRef*, EngineVideoPlayer::Event event) {
    if (event == EngineVideoPlayer::Event::Completed) requestEnd();
}

bool IntroCutsceneMenu::onTouchBegan(EngineTouch*, EngineEvent*) {
    return true;
}

void IntroCutsceneMenu::onTouchEnded(EngineTouch*, EngineEvent*) {
    // Earlier taps are swallowed without effect: onTouchBegan claims them, and until setAppearance
    // has run there is no player to ask for its time.
    if (videoPlayer && videoPlayer->getTimeElapsed() > kUnskippable) requestEnd();
}

void IntroCutsceneMenu::requestEnd() {
    if (!videoPlayer || std::exchange(isEnding, true)) return;

    videoPlayer->setVisible(false);
    // Whatever takes the intro away before the job runs has taken its end with it.
    const AutoManagedPtr<IntroCutsceneMenu> self(this);
    runWithDelay(
        [self] {
            if (self->isRunning()) self->endCutScene();
        },
        0, kEndJobTag);
}

void IntroCutsceneMenu::endCutScene() {
    cancelJobsWithTag(kEndJobTag);
    if (std::exchange(hasEnded, true)) return;

    // The callback or exitMenu may drop the last outside reference, and members are still used
    // after the callback.
    const AutoManagedPtr<IntroCutsceneMenu> keepAlive(this);
    startSounds();
    // Must come before onFinished: the first-start sequence reads this flag in its callback and
    // would queue the intro again if it were still false.
    if (GameState* state = GameState::get()) state->introCutsceneShown = true;
    if (onFinished) onFinished();
    holdBackKey(false);
    exitMenu();
}

void IntroCutsceneMenu::onExit() {
    holdBackKey(false);
    LuxLayer::onExit();
}

void IntroCutsceneMenu::holdBackKey(bool hold) {
    // A repeated call with the same value stops here. So the release in onExit, after the one in
    // endCutScene, does not touch a HUD flag that someone else may have changed in between.
    if (std::exchange(holdsBackKey, hold) == hold) return;
    if (HudLayer* hud = HudLayer::get()) hud->backKeyEnabled = !hold;
}

void IntroCutsceneMenu::onEnterForeground() {
    scheduleOnce(&IntroCutsceneMenu::resumeVideo, kResumeDelay);
}

void IntroCutsceneMenu::resumeVideo(float) {
    if (videoPlayer && !videoPlayer->isPlaying()) videoPlayer->resume();
}

void IntroCutsceneMenu::onEnterBackground() {
    if (videoPlayer) videoPlayer->pause();
}

void IntroCutsceneMenu::stopSounds() {
    if (SoundManager* sound = SoundManager::get()) sound->pauseBackgroundMusic();
}

void IntroCutsceneMenu::startSounds() {
    if (SoundManager* sound = SoundManager::get()) sound->startBackgroundMusic();
}

void IntroCutsceneMenu::removeVideo() {
    // The member is cleared before the node is detached, while the local reference keeps the
    // player alive until the detaching is done.
    if (const AutoManagedPtr<EngineVideoPlayer> removed = std::exchange(videoPlayer, nullptr))
        removed->removeFromParent();
}
