/*
 * Plays an action again and again by making its start, update or step, and stop calls itself. The
 * counted repeat has a length, so its progress is turned into rounds of the inner action; the
 * endless ones override step and pass the frame time on. An inner call may end or restart the
 * outer action, so the run number is taken beforehand and compared before the next round is set
 * up.
 */
#include "platform/actions/RepeatActions.h"

#include <algorithm>

#include "platform/actions/CompositeActions.h"
#include "platform/actions/Tweening.h"

EngineRepeat* EngineRepeat::create(EngineFiniteTimeAction* action, int count) {
    return createObjectFunction<EngineRepeat>(action, count);
}

bool EngineRepeat::init(EngineFiniteTimeAction* action, int count) {
    inner = action;
    // A negative count becomes 0: the duration is then 0 and update never touches the inner
    // action.
    times = std::max(count, 0);
    return action && initWithDuration(action->getDuration() * times);
}

bool EngineRepeat::initWithDict(EngineDictionary* description) {
    return init(describedInnerAction<EngineFiniteTimeAction>(*description), description->intForKey("times"));
}

void EngineRepeat::startWithTarget(EngineNode* node) {
    EngineActionInterval::startWithTarget(node);
    completed = 0;
    inner->startWithTarget(node);
}

void EngineRepeat::stop() {
    inner->stop();
    EngineActionInterval::stop();
}

void EngineRepeat::update(float progress) {
    const unsigned run = getRunNumber();
    // With 4 times, progress 0.625 gives 2.5 rounds: the loop ends two rounds with update(1) and
    // gives the third 0.5, so a long frame skips no round's end.
    const double rounds = static_cast<double>(progress) * times;
    while (completed < times && isStillInRun(run)) {
        const bool roundIsOver = rounds >= completed + 1;
        inner->update(roundIsOver ? 1 : static_cast<float>(rounds - completed));
        if (!roundIsOver || !isStillInRun(run)) return;

        inner->stop();
        // The last round is not started again, so the inner action stays at its end once the
        // progress is 1.
        if (++completed < times) inner->startWithTarget(getTarget());
    }
}

EngineRepeatForever* EngineRepeatForever::create(EngineActionInterval* action) {
    return createObjectFunction<EngineRepeatForever>(action);
}

bool EngineRepeatForever::init(EngineActionInterval* action) {
    inner = action;
    return action != nullptr;
}

bool EngineRepeatForever::initWithDict(EngineDictionary* description) {
    return init(describedInnerAction<EngineActionInterval>(*description));
}

void EngineRepeatForever::startWithTarget(EngineNode* node) {
    EngineActionInterval::startWithTarget(node);
    inner->startWithTarget(node);
}

void EngineRepeatForever::stop() {
    inner->stop();
    EngineActionInterval::stop();
}

void EngineRepeatForever::step(float dt) {
    const unsigned run = getRunNumber();
    inner->step(dt);
    if (!inner->isDone() || !isStillInRun(run)) return;

    // The rest of the frame goes to the next round, so that the rhythm holds; whole rounds that were missed are
    // dropped.
    const float length = inner->getDuration();
    // With a length of 0.5 and 1.2 elapsed, the overshoot is 0.7 and the new round gets 0.2.
    const float overshoot = std::max(inner->getElapsed() - length, 0.f);
    inner->stop();
    inner->startWithTarget(getTarget());
    // For a zero length fmod would give NaN.
    if (length > 0) inner->step(std::fmod(overshoot, length));
}

DelayedRepeatForever* DelayedRepeatForever::create(float seconds, EngineRepeatForever* forever) {
    return create(EngineDelayTime::create(seconds), forever);
}

DelayedRepeatForever* DelayedRepeatForever::create(EngineActionInterval* first, EngineRepeatForever* forever) {
    return createObjectFunction<DelayedRepeatForever>(first, forever);
}

bool DelayedRepeatForever::init(EngineActionInterval* first, EngineRepeatForever* forever) {
    leadIn = first;
    endless = forever;
    return first && forever;
}

void DelayedRepeatForever::startWithTarget(EngineNode* node) {
    EngineActionInterval::startWithTarget(node);
    leadIn->startWithTarget(node);
    endless->startWithTarget(node);
}

void DelayedRepeatForever::stop() {
    leadIn->stop();
    endless->stop();
    EngineActionInterval::stop();
}

void DelayedRepeatForever::step(float dt) {
    if (leadIn->isDone()) return endless->step(dt);

    const unsigned run = getRunNumber();
    leadIn->step(dt);
    if (!leadIn->isDone() || !isStillInRun(run)) return;

    // Already started along with the lead-in, it starts again here to begin from the node as the
    // lead-in left it.
    endless->startWithTarget(getTarget());
    // A step of 0 applies its first state in this same frame; the lead-in's overshoot is not
    // passed on.
    endless->step(0);
}
