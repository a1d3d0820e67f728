/*
 * Actions that hand their progress, their target or nothing at all to a stored function. The
 * instant ones call it from their single update, the interval ones from the update of each step.
 * The counting action also remembers between updates what it last reported, to hold back changes
 * that are too small.
 */
#include "platform/actions/FunctionActions.h"

#include <cmath>

#include "platform/text/EngineLabel.h"

bool CallLambda::initWithFunc(Function body) {
    function = std::move(body);
    return true;
}

void CallLambda::execute() {
    if (function) function();
}

bool EngineCallFuncN::init(Function body) {
    function = std::move(body);
    return true;
}

void EngineCallFuncN::update(float /*progress*/) {
    if (function) function(getTarget());
}

bool UpdateWithLambda::initWithFunc(Function body) {
    function = std::move(body);
    return function != nullptr;
}

// No duration is set, so every step arrives here with progress 1; only the `isDone` override keeps
// the action going.
void UpdateWithLambda::update(float /*progress*/) {
    if (function) function();
}

TweenWithFunction* TweenWithFunction::create(double seconds, double start, double end, Function receiver,
                                             int leastStep) {
    return createObjectFunction<TweenWithFunction>(seconds, start, end, std::move(receiver), leastStep);
}

bool TweenWithFunction::init(double seconds, double start, double end, Function receiver, int leastStep) {
    function = std::move(receiver);
    from = start;
    to = end;
    minimumStep = leastStep;
    return initWithDuration(static_cast<float>(seconds));
}

void TweenWithFunction::startWithTarget(EngineNode* node) {
    EngineActionInterval::startWithTarget(node);
    // A restarted action measures its first change from the start value again, not from where the
    // last run ended.
    lastReported = from;
}

void TweenWithFunction::update(float progress) {
    const double value = std::lerp(from, to, static_cast<double>(progress));
    // With a minimum step of 0 every update reports, even an unchanged value. With 3, counting
    // from 0, 2.5 is held back and 3.2 is reported as 3.
    if (!getTarget() || !function || std::abs(value - lastReported) < minimumStep) return;

    // Noted before the call, so that a callback which restarts the action does not have its reset
    // overwritten. The unrounded value is kept, so cut-off fractions do not add up.
    lastReported = value;
    function(static_cast<int>(value));
}

SetStringWithFunc* SetStringWithFunc::create(float seconds, Function textAt) {
    return createObjectFunction<SetStringWithFunc>(seconds, std::move(textAt));
}

bool SetStringWithFunc::init(float seconds, Function textAt) {
    function = std::move(textAt);
    return initWithDuration(seconds);
}

void SetStringWithFunc::update(float progress) {
    auto* label = dynamic_cast<EngineLabel*>(getTarget());
    if (label && function) label->setString(function(progress));
}
