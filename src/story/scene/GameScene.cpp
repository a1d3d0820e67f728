/*
 * Decides at game start whether the story begins, resumes or waits behind the main menu, and swaps
 * places and effects on the stage. A change of place runs through loadPlace and setLayer, which
 * can lay a picture of the old stage over the new layer and let it fade. An effect runs from
 * setEffect to dropEffect, and may leave a picture that covers the next change instead of a
 * screenshot. The fields hold the current layer and effect, and update draws the effect only while
 * both are set.
 */
#include "story/scene/GameScene.h"

#include "core/app/AppNotifications.h"
#include "core/publisher/PalvexController.h"
#include "menus/cast/CastPreviewMenu.h"
#include "menus/hud/HudLayer.h"
#include "menus/hud/MainLayer.h"
#include "menus/intro/FTUEController.h"
#include "menus/intro/IntroCutsceneMenu.h"
#include "model/data/GameProfile.h"
#include "model/records/PlaceProfile.h"
#include "model/records/SeasonProfile.h"
#include "model/save/SaveGameController.h"
#include "model/script/StageProfiles.h"
#include "model/state/GameState.h"
#include "model/state/ReadingNotifications.h"
#include "platform/actions/Actions.h"
#include "platform/base/EngineNotificationCenter.h"
#include "platform/files/EngineSettingsStore.h"
#include "platform/render/EngineSprite.h"
#include "story/effects/OverlayEffect.h"
#include "story/flow/StoryReadingController.h"
#include "story/stage/GameLayer.h"
#include "ui/sound/SoundManager.h"

namespace {

// The cover lies above place and effect, so the old picture hides the new stage while it fades,
// and below the main layer, so the HUD stays in sight.
constexpr int kControllerZOrder = -1;
constexpr int kPlaceZOrder = 5;
constexpr int kEffectZOrder = 6;
constexpr int kCoverZOrder = 7;
constexpr int kMainLayerZOrder = 10;

constexpr int kEffectTag = 598;
constexpr int kCoverTag = 599;

constexpr int kFallbackPlaceId = 653;
constexpr float kEffectPictureFadeSeconds = 1;

/// How the picture of the old place leaves.
struct PlaceTransition {
    explicit PlaceTransition(const StoryInstructionProfileScene* instruction) {
        if (!instruction || instruction->shouldUseOverlay()) return;
        // A negative time keeps the default below. Tint 1, delay -1 and fade 2 run for 1 + 0 + 2 =
        // 3 seconds; with all three negative it is 0.5 + 0 + 0.7 = 1.2.
        if (instruction->tintToBlackTime >= 0) tint = static_cast<float>(instruction->tintToBlackTime);
        if (instruction->fadeDelay >= 0) delay = static_cast<float>(instruction->fadeDelay);
        if (instruction->fadeOutTime >= 0) fade = static_cast<float>(instruction->fadeOutTime);
        isParallel = instruction->parallelFade;
    }

    EngineFiniteTimeAction* makeAction() const {
        // A parallel fade uses the fade time alone: tint and delay are ignored, and the new place
        // shows through from the start.
        if (isParallel) return EngineFadeOut::create(fade);
        return EngineSequence::create(EngineTintTo::create(tint, EngineColor3B::BLACK), EngineDelayTime::create(delay),
                                      EngineFadeOut::create(fade));
    }

    float tint = 0.5f;
    float delay = 0;
    float fade = 0.7f;
    bool isParallel = false;
};

template <class Node>
void takeOffStage(AutoManagedPtr<Node>& node) {
    // The field is emptied before the removal, so code that the removal sets off already finds it
    // null, while the local reference keeps the node alive until the call is over.
    if (const auto leaving = std::exchange(node, nullptr)) leaving->removeFromParent();
}

/// The flag tells only whether the last run went to the background before it ended. A run that was killed in the
/// middle of a chapter never did, and its last save still has the player reading; that save decides.
void clearResumeFlag() {
    EngineSettingsStore::get().setBoolForKey(GameScene::kResumeReadingKey, false);
}

}  // namespace

bool GameScene::init() {
    if (!EngineScene::init()) return false;

    readingController = StoryReadingController::create();
    addChild(readingController, kControllerZOrder);
    addChild(SoundManager::get());
    mainLayer = MainLayer::create();
    if (!mainLayer) return false;
    addChild(mainLayer, kMainLayerZOrder);
    mainLayer->setAppearance();

    EngineNotificationCenter::get().addObserver(this, &GameScene::gameStarted, kNotificationGameStarted);
    if (SaveGameController* saves = SaveGameController::get()) saves->scheduleSaving();
    scheduleUpdate();
    return true;
}

void GameScene::gameStarted() {
    CastPreviewMenu::firstInitialize();
    clearResumeFlag();
    GameState& state = *GameState::get();
    const std::vector<SeasonProfile*> seasons = GameProfile::all<SeasonProfile>();

    // A first season without a state starts at once, with the menu hidden. Otherwise a save that
    // was reading goes on, unless the main menu was active, in which case nothing is started here.
    if (!seasons.empty() && !state.getSeasonState(seasons.front()->profileId)) {
        readingController->setupStoryReading(seasons.front()->profileId);
        PalvexController::hideMenu();
    } else if (state.isReading) {
        if (!state.isMainMenuActivated) readingController->continueReadingLastReadSeason();
    } else {
        state.setIsMainMenuActivated(true);
        state.isReading = false;
        state.mainMenuSeen = true;
    }
}

void GameScene::runIntro() {
    PalvexController::hideMenu();
    const auto goOn = [] {
        if (FTUEController* ftue = FTUEController::get()) ftue->checkNextStep();
        PalvexController::showMenu();
    };
    HudLayer::get()->showMenu(IntroCutsceneMenu::create(goOn), true);
    EngineNotificationCenter::get().removeObserver(this, PalvexController::kUiHiddenNotification);
}

void GameScene::update(float dt) {
    if (currentLayer && effect) effect->draw(currentLayer, dt);
}

void GameScene::cleanup() {
    // Undoes what init and pauseStory registered, so that no notification reaches the scene after
    // its cleanup.
    EngineNotificationCenter::get().removeAllObservers(this);
    if (SaveGameController* saves = SaveGameController::get()) saves->unscheduleSaving();
    CastPreviewMenu::resetCastPreviewMenu();
    EngineScene::cleanup();
}

bool GameScene::loadPlace(int placeId, const std::vector<std::string>& occasions, bool withTransition,
                          const StoryInstructionProfileScene* sceneInstruction) {
    GameLayer* layer =
        GameLayer::create(GameProfile::find<PlaceProfile>(placeId) ? placeId : kFallbackPlaceId, occasions);
    if (!layer) return false;

    setLayer(layer, withTransition, sceneInstruction);
    layer->setPosition(layer->adjustPositionForLayer(layer->getPosition(), true, true));
    return true;
}

void GameScene::setLayer(GameLayer* layer, bool withTransition, const StoryInstructionProfileScene* sceneInstruction) {
    // A second change during a fade drops the cover of the first, so at most one cover is up.
    removeChildByTag(kCoverTag);
    if (currentLayer && withTransition) {
        // Must come before the exchange below: the screenshot is taken of the layer that
        // currentLayer still names.
        coverChangeOfPlace(sceneInstruction);
        layer->setTouchEnabled(false);
    }
    AutoManagedPtr<GameLayer> oldLayer = std::exchange(currentLayer, layer);
    addChild(layer, kPlaceZOrder);
    takeOffStage(oldLayer);
}

void GameScene::coverChangeOfPlace(const StoryInstructionProfileScene* sceneInstruction) {
    // Taking the picture out of the field makes it serve one change only. When there is one, the
    // times of the instruction are ignored in favour of kEffectPictureFadeSeconds.
    const AutoManagedPtr<EngineSprite> effectPicture = std::exchange(transitionSprite, nullptr);
    EngineSprite* cover = effectPicture ? effectPicture.get() : currentLayer->getScreenshot();
    if (!cover) return;

    EngineFiniteTimeAction* leave = effectPicture ? EngineFadeOut::create(kEffectPictureFadeSeconds)
                                                  : PlaceTransition(sceneInstruction).makeAction();
    addChild(cover, kCoverZOrder, kCoverTag);
    cover->runAction(EngineSequence::create(leave, EngineRemoveSelf::create()));
}

void GameScene::pauseStory(bool now) {
    if (now) return clearLayer();
    // clearLayer removes this observer again, so an earlier clear for another reason also cancels
    // the waiting one.
    EngineNotificationCenter::get().addObserver(this, &GameScene::clearLayer, kNotificationChapterCompletedClosed);
}

void GameScene::clearLayer() {
    EngineNotificationCenter::get().removeObserver(this, kNotificationChapterCompletedClosed);
    takeOffStage(effect);
    takeOffStage(currentLayer);
}

void GameScene::setEffect(OverlayEffect* newEffect, Callback callback, bool animated) {
    removeChildByTag(kEffectTag);
    effect = newEffect;
    addChild(newEffect, kEffectZOrder, kEffectTag);
    newEffect->onStart(std::move(callback), animated);
}

void GameScene::dropEffect(Callback callback, bool animated) {
    // During the callback of its end an effect is still held, but off the stage, where it would never end again.
    if (!effect || !effect->getParent()) {
        if (callback) callback();
        return;
    }
    const auto finish = [this, ending = effect.get(), callback = std::move(callback)] {
        // The callback may replace the effect or let go of the scene, so both are held until the
        // comparison below is done.
        const AutoManagedPtr<GameScene> keepScene(this);
        const AutoManagedPtr<OverlayEffect> keepEffect(ending);
        // Off the stage before the callback, so that a setEffect or dropEffect made from there
        // does not end this effect a second time.
        ending->removeFromParent();
        if (callback) callback();
        // The callback may have started the next effect.
        if (effect == ending) effect = nullptr;
    };
    effect->onEnd(finish, animated);
}

void GameScene::prepareEffectTransitionSprite() {
    // Without an effect the field keeps what it had, and a picture that no transition has used
    // waits for the next one.
    if (effect) transitionSprite = effect->getTransitionSprite();
}
