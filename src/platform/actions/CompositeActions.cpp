/*
 * Runs several actions on one node as a single action, in turn or side by side. `init` gives each
 * member a beginning within the group, and `update` turns the group's progress into the member's
 * own. The `active` flag keeps a member from being stopped twice.
 */
#include "platform/actions/CompositeActions.h"

#include <algorithm>
#include <utility>

#include "platform/actions/Tweening.h"

bool EngineDelayTime::initWithDict(EngineDictionary* description) {
    return init(describedDuration(*description));
}

void EngineActionGroup::Member::start(EngineNode* node) {
    active = true;
    action->startWithTarget(node);
}

void EngineActionGroup::Member::stop() {
    // The flag is cleared before the call, so a nested stop finds nothing left to do.
    if (std::exchange(active, false)) action->stop();
}

bool EngineActionGroup::init(const EngineActionList& actions) {
    members.clear();
    setDuration(0);
    for (EngineFiniteTimeAction* action : actions) {
        if (!action) continue;
        const float begin = nextBegin();
        members.push_back({action, begin});
        setDuration(std::max(getDuration(), begin + action->getDuration()));
    }
    return !members.empty();
}

bool EngineActionGroup::initWithDict(EngineDictionary* description) {
    const EngineArray* descriptions = description->arrayForKey("actions");
    if (!descriptions) return false;

    EngineActionList actions;
    for (EngineRef* element : *descriptions) {
        actions.push_back(describedAction<EngineFiniteTimeAction>(element));
        if (!actions.back()) return false;
    }
    return init(actions);
}

void EngineActionGroup::stop() {
    for (Member& member : members) member.stop();
    EngineActionInterval::stop();
}

float EngineActionGroup::progressOf(const Member& member, float progress) const {
    const float length = member.action->getDuration();
    // A length of 0 must not reach the division, and the exact 1 at the end keeps rounding from
    // leaving a member unfinished.
    if (progress >= 1 || length == 0) return 1;
    // In a group of 4 seconds, a member that begins at 1 and lasts 2 is at (2 - 1) / 2 = 0.5 when
    // the group is at 0.5.
    return std::clamp((progress * getDuration() - member.begin) / length, 0.f, 1.f);
}

void EngineSequence::startWithTarget(EngineNode* node) {
    EngineActionGroup::startWithTarget(node);
    for (Member& step : members) step.active = false;
    currentStep = 0;
}

void EngineSequence::update(float progress) {
    EngineNode* const node = getTarget();
    if (!node) return;

    const unsigned run = getRunNumber();
    while (currentStep < members.size()) {
        Member& step = members[currentStep];
        const bool onlyInstantsAreLeft = step.begin >= getDuration();
        // Losing the target ends the sequence, unless the steps left have no length; those still
        // run, on `node`.
        if (!getTarget() && !onlyInstantsAreLeft) return;

        if (!step.active) step.start(node);
        const float stepProgress = progressOf(step, progress);
        step.action->update(stepProgress);
        // After a change of run this call is out of date and must not move `currentStep`.
        if (getRunNumber() != run || stepProgress < 1) return;

        step.stop();
        ++currentStep;
    }
}

void EngineSpawn::startWithTarget(EngineNode* node) {
    EngineActionGroup::startWithTarget(node);
    for (Member& member : members) member.start(node);
}

void EngineSpawn::update(float progress) {
    const unsigned run = getRunNumber();
    for (Member& member : members) {
        if (!member.active) continue;

        const float memberProgress = progressOf(member, progress);
        member.action->update(memberProgress);
        if (getRunNumber() != run) return;
        // A shorter member ends here while longer ones go on.
        if (memberProgress >= 1) member.stop();
    }
}
