/*
 * Moves speakers on and off the stage, pans and zooms the camera, and switches the story to
 * another place. swapCharacters is the centre: it has makeRoomFor send the last speaker out and
 * pan, and animateZoomIn hands it the zoom as its completion. During a swap currentCharacterId
 * names the old speaker until the end, since the steps before still ask for it. Pans and zooming
 * in switch touches off, and their own callbacks switch them on again.
 */
#include <algorithm>

#include "model/season/ConversationState.h"
#include "platform/scene/EngineDirector.h"
#include "reading/overlays/EventOverlays.h"
#include "reading/screen/ActiveChapter.h"
#include "reading/screen/ConversationMenu.h"
#include "story/characters/Model.h"
#include "story/scene/GameScene.h"
#include "story/stage/GameLayer.h"

namespace {

// Seconds
constexpr float kWalkIn = 0.22f;
constexpr float kWalkOut = 0.3f;
constexpr float kSwap = 0.7f;
constexpr float kSceneSettle = 0.25f;
constexpr float kZoomIn = 0.8f;
constexpr float kZoomOut = 0.3f;
constexpr float kAfterZoomOut = 0.2f;

// A distance, used both as the length of a pan and as the margin kept from the ends of the place.
constexpr float kPanStep = 35;
constexpr float kDefaultZoom = 1.5f;

// A base scale of 0 leaves the answer to the stage's own flag. Otherwise a scale of 0.9 over a
// base of 0.6 counts as zoomed whatever the flag says.
bool isZoomed(const GameLayer& stage) {
    return stage.isZoomedIn() || (stage.getBaseScale() != 0 && stage.getScale() != stage.getBaseScale());
}

void freeHeader() {
    ActiveChapter::setHeaderTouchable(true);
}

}  // namespace

// Unzoomed at scale 0.5, a figure 200 wide with offset 10 stands 200 * 0.5 / 2 - 10 = 40 from its
// edge: at 40 on the left, or at 960 on the right of a 1000 wide screen. Only then is that turned
// into stage coordinates.
float ConversationMenu::getPositionX(ScreenLocation side, EngineSize size, float offset) const {
    const GameLayer* stage = ActiveChapter::stage();
    if (!stage) return 0;

    const float scale = stage->getScale();
    const float fromEdge = size.width * scale / 2 - offset;
    const float screenWidth = getContentSize().width * (isZoomed(*stage) ? scale / stage->getBaseScale() : 1);
    const float x = stage->convertToNodeSpace({side == ScreenLocation::Left ? fromEdge : screenWidth - fromEdge, 0}).x;
    if (!isZoomed(*stage)) return x;
    // Takes out the present pan and puts in the one from before the zoom, so that zooming does not
    // shift the figure's spot.
    return x + stage->getPositionX() / scale - stage->getPositionBeforeZoom().x / stage->getBaseScale();
}

void ConversationMenu::swapCharacters(int id, float enterDuration, Completion completion, const std::string& animation,
                                      bool animated) {
    const auto takeTurn = [this, id, completion = std::move(completion)] {
        currentCharacterId = id;
        if (zoomedInCharacterId >= 0) zoomedInCharacterId = id;
        if (completion) completion();
    };
    // The exchange stands first so that this call uses up the flag even when another character
    // enters.
    const bool keepsTalking = !std::exchange(forcedReentry, false) && currentCharacterId == id;
    Model* actor = getActor(id);
    if (keepsTalking || !actor) {
        if (actor) actor->runAnimation(animation, false);
        freeHeader();
        // A speaker without a figure still sends the previous one out, while one who keeps talking
        // sends out nobody.
        if (Model* previous = keepsTalking || currentCharacterId < 0 ? nullptr : getActor(currentCharacterId)) {
            previous->animateExit(animated);
        }
        return takeTurn();
    }

    ActiveChapter::setHeaderTouchable(false);
    const bool replacesAnother = currentCharacterId >= 0 && currentCharacterId != id;
    makeRoomFor(*actor, id, animated);
    const float walk = !animated ? 0 : enterDuration > 0 ? enterDuration : kWalkIn;
    actor->animateEnter(freeHeader, walk, animated && replacesAnother ? kWalkOut : 0);
    // Only now, since walking in clears the face.
    actor->runAnimation(animation, false);
    if (!animated) return takeTurn();
    // The pan lasts kSwap, so a default walk of 0.22 waits 0.7, and one of 1.2 waits 1.2.
    runAfter(std::max(walk, kSwap), takeTurn);
}

void ConversationMenu::makeRoomFor(Model& actor, int id, bool animated) {
    Model* previous = currentCharacterId >= 0 ? getActor(currentCharacterId) : nullptr;
    if (previous && currentCharacterId != id) previous->animateExit(animated);

    // A previous speaker on the same side means the camera already favours that side, so no pan is
    // needed. When a character re-enters by force, neither branch runs and it keeps its spot.
    if (!previous || previous->getScreenSide() != actor.getScreenSide()) {
        // An instant pan has moved the camera already, so the actor need not allow for it.
        const float offset = moveGameLayerXPosition(animated ? kSwap : 0, actor, false);
        placeAtItsSide(actor, animated ? offset : 0);
    } else if (currentCharacterId != id) {
        placeAtItsSide(actor, 0);
    }
}

float ConversationMenu::moveGameLayerXPosition(float duration, Model& actor, bool reverse) {
    GameLayer* stage = ActiveChapter::stage();
    if (!stage) return 0;

    setTouchEnabled(false);
    ActiveChapter::setHeaderTouchable(false);

    EngineVec2 target =
        isZoomed(*stage) ? stage->getZoomInPositionOnModel(&actor, stage->getScale()) : stage->getPosition();
    const float step = isZoomed(*stage) ? 0 : kPanStep;
    const float panned = target.x + ((actor.getScreenSide() == ScreenLocation::Left) != reverse ? step : -step);
    // At scale 1 a place 1000 wide allows -965 to -35. From -60 a step of +35 would end at -25, so
    // x stays at -60 and the caller gets 0. While zoomed the step is 0 and the test changes
    // nothing.
    const bool staysInside =
        panned <= -kPanStep && panned >= kPanStep - stage->getContentSize().width / stage->getScale();
    if (staysInside) target.x = panned;

    const auto arrived = [self = AutoManagedPtr(this)] {
        self->setTouchEnabled(true);
        freeHeader();
    };
    // Runs even if the stage is already at the target, because arrived has to give the touches
    // back.
    stage->runMoveXActions(target, duration, arrived, 0, true);
    return staysInside ? step : 0;
}

void ConversationMenu::exitCharacter(Completion completion) {
    // Cleared at once, so a swap that starts during the walk does not send the same figure out
    // again.
    const int speaker = std::exchange(currentCharacterId, kNobody);
    if (Model* actor = speaker >= 0 ? getActor(speaker) : nullptr) actor->animateExit(true);
    runAfter(speaker >= 0 ? kWalkOut : 0, std::move(completion));
}

void ConversationMenu::changeScene(const StoryInstructionProfileScene* scene, Completion completion) {
    currentCharacterId = kNobody;
    removeEverything(false);
    GameScene* gameScene = GameScene::get();
    // On failure the completion runs at once and the new place is not recorded below.
    if (!gameScene || !gameScene->loadPlace(scene->location, scene->occasions, true, scene)) return completion();

    // The old place has taken along its zoom, and any pan that would have given the touches back.
    GameLayer* stage = gameScene->getCurrentLayer();
    // Makes the scale comparison in isZoomed start out equal for the new place.
    stage->setBaseScale(stage->getScale());
    zoomedInCharacterId = kNobody;
    setTouchEnabled(true);
    freeHeader();
    forgetActors();
    if (ConversationState* state = ActiveChapter::state()) {
        state->placeId = scene->location;
        state->placeOccasions = scene->occasions;
    }

    const bool pans = scene->option != 0;
    if (Model* figure = pans ? stage->getPlayerModel() : nullptr) figure->setVisible(true);
    EngineDirector::get().releaseUnusedCachedTextures();

    const bool fromEdge = pans || actorsActivated.empty();
    // Copies the fields it needs out of the scene, since the callback can run after this method
    // has returned.
    animateSceneTransition(*scene, [stage = AutoManagedPtr(stage), side = scene->option, spot = scene->convId, fromEdge,
                                    completion = std::move(completion), pans, wait = scene->nextInstructionDelay] {
        ActiveChapter::releaseUnusedPicturesSoon();
        stage->moveToConversationItem(side, spot, fromEdge, completion, !pans, wait);
    });
}

void ConversationMenu::animateSceneTransition(const StoryInstructionProfileScene& scene, Completion completion) {
    if (instantExecution || ActiveChapter::isSkipping()) return completion();

    runAfter(kSceneSettle, std::move(completion));
    if (scene.shouldUseOverlay())
        ActiveChapter::showCard(TransitionOverlay::create(static_cast<TransitionOverlayType>(scene.overlay)));
}

void ConversationMenu::animateZoomIn(int id, float duration, float scale, EngineVec2 position, Completion completion,
                                     bool animated) {
    const bool hasActor = getActor(id) != nullptr;
    removeEverything(false);
    hideFiguresOfThePlace();
    if (!hasActor) return completion();

    zoomedInCharacterId = id;
    zoomedInScale = scale == 0 ? kDefaultZoom : scale;
    zoomedInPosition = position;
    const float seconds = !animated ? 0 : duration > 0 ? duration : kZoomIn;
    const auto zoom = [this, id, seconds, completion = std::move(completion)] {
        setTouchEnabled(false);
        ActiveChapter::stage()->zoomIn(zoomedInScale, seconds, getActor(id), zoomedInPosition,
                                       [self = AutoManagedPtr(this), completion] {
                                           self->setTouchEnabled(true);
                                           completion();
                                       });
    };
    // The zoom starts at once if this character is already speaking, and after at least 0.7 if an
    // animated entrance comes first.
    swapCharacters(id, 0, zoom, "", animated);
}

void ConversationMenu::animateZoomOut(int id, float duration, Completion completion, bool animated) {
    zoomedInCharacterId = kNobody;
    removeEverything(false);
    hideFiguresOfThePlace();

    GameLayer* stage = ActiveChapter::stage();
    if (!stage) return completion();
    if (!animated) return stage->zoomOut(0, std::move(completion), getActor(id));

    // With a duration of 0 the stage gets 0.3, and another 0.2 pass after its callback before the
    // completion runs.
    const auto rest = [self = AutoManagedPtr(this), completion = std::move(completion)] {
        self->runAfter(kAfterZoomOut, completion);
    };
    stage->zoomOut(duration > 0 ? duration : kZoomOut, rest, getActor(id));
}
