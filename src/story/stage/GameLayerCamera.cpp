/*
 * Moves and scales the layer itself so that the window shows a chosen spot, model or point. Pans
 * turn a spot into a layer position and the distance into a duration, then end in moveCamera;
 * zooms work out a scale and a position and end in zoomTo. In both, a duration of 0 lands within
 * the call, while a longer one runs an action sequence that lands and then calls back. zoomIn
 * notes the return position and the model's screen side, which zoomOut reads.
 */
#include <algorithm>
#include <cmath>

#include "platform/actions/Actions.h"
#include "platform/scene/EngineDirector.h"
#include "story/characters/Model.h"
#include "story/stage/GameLayer.h"
#include "story/stage/StageHost.h"
#include "story/stage/objects/ConversationItem.h"
#include "ui/touch/TouchBlock.h"

namespace {

constexpr float kSecondsAcrossThePlace = 4.5f;
constexpr float kEaseRate = 2;
constexpr EngineVec2 kFocusWithoutSpot{0, 200};
constexpr int kFromTheFarEnd = 1;
/// The share of a model's height that a zoom pushes below the window, so that the face fills the view.
constexpr float kSunkenShare = 0.4f;

EngineActionInterval* eased(EngineActionInterval* action) {
    return EngineEaseInOut::create(action, kEaseRate);
}

}  // namespace

void GameLayer::moveToConversationItem(int side, int itemId, bool fromEdge, Callback callback, bool instant,
                                       double delay) {
    moving = true;
    // The jump to the edge comes before the duration is worked out, since that is measured from
    // the layer's current x. A layer whose x is not 0 starts from where it is.
    if (fromEdge && getPositionX() == 0) startAtEdge(side);

    const EngineVec2 destination = adjustPositionForLayer(getFocusFor(side, itemId), true, true);
    const float duration = calculateMoveXDuration(getPositionX() - destination.x, instant);
    moveCamera(destination, duration, std::move(callback), static_cast<float>(delay), false, TouchBlock(*this));
}

/// The point of the place that comes to the window's centre.
EngineVec2 GameLayer::getFocusFor(int side, int itemId) const {
    const ConversationItem* item = getConversationItemById(itemId);
    if (!item) return kFocusWithoutSpot;

    const auto direction = static_cast<float>(side);
    // A spot without a model counts as 0 wide. For side 1, x 500, a model 200 wide and offsets of
    // 30 and 60, nearX is 430 and farX 560, so the focus is 460. For side -1 they are 570 and 440,
    // and the focus is 570.
    const float modelWidth = item->getModel() ? item->getModel()->getBoundingBox().size.width : 0;
    const float halfModel = modelWidth / 2 * direction;
    const float nearX = item->getPositionX() + screenOffset30 * direction - halfModel;
    const float farX = std::max(item->getPositionX() + screenOffset60 * direction, 0.0f);
    return {farX > nearX ? farX - halfModel : nearX, item->getPositionY()};
}

void GameLayer::startAtEdge(int side) {
    const bool atFarEnd = side == kFromTheFarEnd;
    setPosition(adjustPositionForLayer(atFarEnd ? getContentSize().toVec2() : EngineVec2(), true, true));
    if (!playerModel) return;

    // The model is placed in the layer's own units, so the scale is divided out of the width
    // first.
    const float farX = getContentSize().width / getScale() - playerModel->getBoundingBox().size.width;
    playerModel->setPositionX(atFarEnd ? farX : 0);
    playerModel->setFlippedX(atFarEnd);
}

float GameLayer::calculateMoveXDuration(double dx, bool instant) const {
    // An empty layer returns here, before its width would be divided by. For a width of 2000, a dx
    // of 1000 gives 2.25 seconds.
    if (instant || StageHost::get().shouldSkipExecute() || getContentSize().isEmpty()) return 0;
    return static_cast<float>(std::abs(dx)) / getContentSize().width * kSecondsAcrossThePlace;
}

void GameLayer::runMoveXActions(EngineVec2 target, float duration, Callback callback, float delay, bool ease) {
    moveCamera(target, duration, std::move(callback), delay, ease, TouchBlock());
}

/// The action carries the block, so a move that is cut short gives it back as well.
void GameLayer::moveCamera(EngineVec2 target, float duration, Callback callback, float delay, bool ease,
                           TouchBlock block) {
    const auto arrive = [this, block = std::move(block)] {
        moving = false;
        block.release();
    };
    // The arrival comes before the callback, so the callback finds `moving` false and can start
    // the next move.
    if (duration == 0) {
        setPosition(target);
        arrive();
        if (callback) callback();
        return;
    }

    EngineActionInterval* move = EngineMoveTo::create(duration, target);
    EngineActionList steps{ease ? eased(move) : move, CallLambda::create(arrive)};
    // The delay stands after the arrival: it holds back the callback, not the move or the end of
    // the touch block.
    if (delay > 0) steps.push_back(EngineDelayTime::create(delay));
    steps.push_back(CallLambda::create(std::move(callback)));
    // Stopping must come first, or it would end the new sequence too.
    stopAllActions();
    runAction(EngineSequence::create(steps));
}

void GameLayer::zoomIn(float factor, float duration, Model* model, EngineVec2 point, Callback callback) {
    zoomReturnPosition = positionBeforeZoom;
    zoomScreenSide = model ? model->getScreenSide() : ScreenLocation::None;
    zoomedIn = true;

    const float targetScale = baseScale * factor;
    zoomTo(targetScale, getZoomTarget(model, point, targetScale), duration, std::move(callback));
}

void GameLayer::initZoomed(float factor, EngineVec2 point, Model* model) {
    zoomReturnPosition = positionBeforeZoom;

    const float targetScale = baseScale * factor;
    zoomTo(targetScale, getZoomTarget(model, point, targetScale), 0, nullptr);
}

void GameLayer::zoomOut(float duration, Callback callback, Model* model) {
    zoomedIn = false;
    // The callback runs here as well, so a caller that waits for the end of the zoom still goes
    // on.
    if (baseScale == 0 || getScale() == baseScale) {
        if (callback) callback();
        return;
    }

    if (model && zoomScreenSide != ScreenLocation::None) {
        const int sidesCrossed = static_cast<int>(zoomScreenSide) - static_cast<int>(model->getScreenSide());
        zoomReturnPosition.x += std::min(static_cast<float>(sidesCrossed) * kEdgeMargin, -kEdgeMargin);
    }
    zoomTo(baseScale, zoomReturnPosition, duration, std::move(callback));
}

void GameLayer::zoomTo(float targetScale, EngineVec2 target, float duration, Callback callback) {
    // Also the last step of an animated zoom: callers compare the scale for equality, and a tween may end a hair off.
    const auto arrive = [this, targetScale, target, callback = std::move(callback)] {
        setScale(targetScale);
        setPosition(target);
        if (callback) callback();
    };
    if (duration == 0) return arrive();

    runAction(EngineSequence::create(EngineSpawn::create(eased(EngineScaleTo::create(duration, targetScale)),
                                                         eased(EngineMoveTo::create(duration, target))),
                                     CallLambda::create(arrive)));
}

EngineVec2 GameLayer::getZoomTarget(Model* model, EngineVec2 point, float targetScale) const {
    // A point of exactly (0, 0) counts as none given, and the model is framed instead.
    return point == EngineVec2() ? getZoomInPositionOnModel(model, targetScale) : getZoomInPosition(point, targetScale);
}

EngineVec2 GameLayer::getZoomInPositionOnModel(Model* model, float targetScale) const {
    if (!model) return getZoomInPosition({}, targetScale);

    const float windowWidth = EngineDirector::get().getWinSize().width;
    const EngineSize zoomedSize = model->getBoundingBox().size * targetScale;
    // A model that is too wide for the window keeps its inner edge on the screen, and not its outer one.
    const bool fromLeft = (model->getScreenSide() == ScreenLocation::Left) == (zoomedSize.width <= windowWidth);
    // In a window 1000 wide, a left model 600 wide is centred at 300 and touches the left edge.
    // One 1400 wide is also centred at 300, but from the right: it spans -400 to 1000.
    const float screenX = fromLeft ? zoomedSize.width / 2 : windowWidth - zoomedSize.width / 2;

    // The layer position that would put the model's feet at the window's origin. With the layer at
    // x -200, the feet at 300 and the scale going from 1 to 2, it is -1000; adding a screenX of
    // 300 gives -700.
    const EngineVec2 feetAtOrigin = (getPosition() - model->getWorldPosition()) * (targetScale / getScale());
    return {clampZoomedX(feetAtOrigin.x + screenX, targetScale), feetAtOrigin.y - kSunkenShare * zoomedSize.height};
}

EngineVec2 GameLayer::getZoomInPosition(EngineVec2 point, float targetScale) const {
    const EngineVec2 pointAtOrigin = (getPosition() - point) * (targetScale / getScale());
    return {clampZoomedX(pointAtOrigin.x, targetScale), pointAtOrigin.y};
}

float GameLayer::clampZoomedX(float x, float targetScale) const {
    // The content width already includes baseScale, so that is divided out first: 2000 at a base
    // of 0.5 becomes 4000 at a target of 1.
    const float zoomedWidth = getContentSize().width / baseScale * targetScale;
    return std::max(std::min(x, -kEdgeMargin), kEdgeMargin - zoomedWidth);
}
