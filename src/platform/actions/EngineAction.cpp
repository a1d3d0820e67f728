#include "platform/actions/EngineAction.h"

void EngineAction::startWithTarget(EngineNode* node) {
    current.target = node;
    ++current.number;
}

bool EngineActionInterval::initWithDuration(float seconds) {
    setDuration(seconds);
    return true;
}

void EngineActionInterval::startWithTarget(EngineNode* node) {
    EngineFiniteTimeAction::startWithTarget(node);
    elapsed = 0;
    done = false;
}

void EngineActionInterval::step(float dt) {
    // Lengths that are a whole number of frames must not take one more for a rounding error.
    constexpr double kTolerance = 1e-5;

    elapsed += dt;
    done = elapsed + kTolerance >= getDuration();
    update(done ? 1 : static_cast<float>(elapsed / getDuration()));
}

void EngineActionInstant::startWithTarget(EngineNode* node) {
    EngineFiniteTimeAction::startWithTarget(node);
    done = false;
}

void EngineActionInstant::step(float /*dt*/) {
    done = true;
    update(1);
}
