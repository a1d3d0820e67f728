/*
 * Moves the model on and off the stage and keeps its mark, the place where it stands between
 * walks. While animating is set, targetPosition and targetVisible describe the end of the walk,
 * and the model's own position is only a point on the way.
 */
#include "platform/actions/Actions.h"
#include "story/characters/Model.h"
#include "ui/skeleton/VeskSkeletonAnimation.h"

namespace {

constexpr std::uint8_t kOpacityOutside = 50;
constexpr float kExitSeconds = 0.3f;

EngineSpawn* walk(float seconds, EngineVec2 to, std::uint8_t opacity) {
    return EngineSpawn::create(EngineFadeTo::create(seconds, opacity), EngineMoveTo::create(seconds, to));
}

}  // namespace

void Model::setFlippedX(bool flipped) {
    // Art that faces the other way turns the request round: with mirrored set, true leaves the
    // skeleton unflipped, and isFlipX turns that back into true.
    if (skeleton) skeleton->setFlippedX(flipped != mirrored);
}

bool Model::isFlipX() const {
    return skeleton && skeleton->isFlipX() != mirrored;
}

EngineVec2 Model::getOutsidePosition() const {
    // A width of 300 at scale 0.88 gives a step of 264, so a model on the left at x 200 goes to
    // -64.
    const float width = getContentSize().width * getScale();
    return getPosition() + EngineVec2{screenSide == ScreenLocation::Left ? -width : width, 0};
}

void Model::animateEnter(std::function<void()> completion, float duration, float delay) {
    stopAllActions();
    resetHeadToNeutral();
    setVisible(true);
    // Noted before exit() moves the model away, since this is where the walk has to end.
    targetPosition = getPosition();
    targetVisible = true;
    animating = true;

    const auto arrive = [this, completion = std::move(completion)] {
        setOpacity(kOpaque);
        // Cleared before the completion runs, so that the completion sees a finished walk and can
        // start another.
        animating = false;
        if (completion) completion();
    };
    if (duration == 0 && delay == 0) return arrive();

    setOpacity(kOpacityOutside);
    exit();
    runAction(EngineSequence::create(EngineDelayTime::create(delay), walk(duration, targetPosition, kOpaque),
                                     CallLambda::create(arrive)));
}

void Model::animateExit(bool animated) {
    // Stopping a walk also drops its closing callback, so animating is still set here if one was
    // cut short, and getTargetPosition depends on that.
    stopAllActions();
    // In the middle of another walk, the model's mark is where that one would have ended.
    targetPosition = getTargetPosition();
    targetVisible = false;
    animating = true;
    if (!animated) return finishExit();

    runAction(EngineSequence::create(walk(kExitSeconds, getOutsidePosition(), kOpacityOutside),
                                     CallLambda::create([this] { finishExit(); })));
}

void Model::finishExit() {
    setVisible(false);
    setOpacity(kOpaque);
    // Back on its mark while hidden, so that the next animateEnter reads the right place.
    setPosition(targetPosition);
    resetHeadToNeutral();
    animating = false;
}
