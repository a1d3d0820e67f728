/*
 * Carries a node through its life in the scene and ties it to its actions and schedules. Entering
 * and leaving spread down the tree through `enterScene` and `exitScene`, which keep the virtual
 * `onEnter` and `onExit` from running twice. Actions and schedules go to the shared manager and
 * scheduler with this node as their target, and the destructor withdraws them.
 */
#include "platform/scene/EngineNode.h"

#include <algorithm>

#include "platform/actions/EngineAction.h"
#include "platform/actions/EngineActionManager.h"
#include "platform/input/EngineEventDispatcher.h"
#include "platform/scene/EngineScheduler.h"

EngineNode* EngineNode::create() {
    return createObjectFunction<EngineNode>();
}

EngineNode::EngineNode() = default;

EngineNode::~EngineNode() {
    stopAllActions();
    if (hasSchedules) unscheduleAllCallbacks();
    if (hasListeners) EngineEventDispatcher::get().removeListenersForNode(this);
    // A child that is also held elsewhere outlives this node, and its parent pointer is a bare
    // one.
    for (EngineNode* child : children) child->parent = nullptr;
}

bool EngineNode::init() {
    return true;
}

// The children are walked in a copy, since their handlers add and remove nodes.

void EngineNode::onEnter() {
    // Set before the children enter, because `enterScene` takes a child out again if its parent is
    // not running.
    running = true;
    for (EngineNode* child : Children(children)) {
        // Asked anew for each child, since an earlier child's handler may have removed this node
        // or moved a sibling.
        if (running && child->parent == this) child->enterScene();
    }
}

void EngineNode::onExit() {
    running = false;
    for (EngineNode* child : Children(children)) {
        if (child->parent == this) child->exitScene();
    }
}

void EngineNode::cleanup() {
    stopAllActions();
    if (hasSchedules) unscheduleAllCallbacks();
    for (EngineNode* child : Children(children)) child->cleanup();
}

void EngineNode::enterScene() {
    if (running) return;

    const AutoManagedPtr<EngineNode> keepAlive(this);
    // A scene has no parent to check afterwards; without this it would exit as soon as it entered.
    const bool wasChild = parent != nullptr;
    onEnter();

    // An override may have removed the node, or an ancestor, before it came to the base `onEnter`.
    if (wasChild && !(parent && parent->running)) exitScene();
}

void EngineNode::exitScene() {
    // `running` stays true until an override reaches the base `onExit`, so `exiting` stops a
    // second call before then.
    if (!running || exiting) return;

    const AutoManagedPtr<EngineNode> keepAlive(this);
    exiting = true;
    onExit();
    exiting = false;
    // The list is emptied first, so a callback added by one of these waits for the next exit.
    for (const auto& callback : std::exchange(exitCallbacks, {})) callback();
}

EngineAction* EngineNode::runAction(EngineAction* action) {
    if (action) EngineActionManager::get().start(*action, *this);
    return action;
}

void EngineNode::stopAction(EngineAction* action) {
    // Only pointers are compared, so null or an action not in this node's list is passed over.
    if (std::ranges::find(actions, action) != actions.end()) EngineActionManager::get().stop(*action);
}

void EngineNode::stopActionByTag(int actionTag) {
    stopAction(getActionByTag(actionTag));
}

void EngineNode::stopAllActionsByTag(int actionTag) {
    while (EngineAction* action = getActionByTag(actionTag)) stopAction(action);
}

// The loop relies on the manager's `stop` taking the action out of `actions`.
void EngineNode::stopAllActions() {
    while (!actions.empty()) EngineActionManager::get().stop(*actions.back());
}

EngineAction* EngineNode::getActionByTag(int actionTag) const {
    // With several actions of one tag, the one started earliest is found.
    const auto found = std::ranges::find(actions, actionTag, &EngineAction::getTag);
    return found == actions.end() ? nullptr : *found;
}

void EngineNode::schedule(ScheduleKey key, ScheduleCallback callback, ScheduleTiming timing) {
    EngineScheduler::get().schedule(this, std::move(key), std::move(callback), timing);
}

void EngineNode::scheduleOnce(ScheduleKey key, ScheduleCallback callback, float delay) {
    schedule(std::move(key), std::move(callback), ScheduleTiming::once(delay));
}

void EngineNode::unschedule(const ScheduleKey& key) {
    EngineScheduler::get().unschedule(this, key);
}

bool EngineNode::isScheduled(const ScheduleKey& key) const {
    return EngineScheduler::get().isScheduled(this, key);
}

void EngineNode::unscheduleAllCallbacks() {
    EngineScheduler::get().unscheduleAllForTarget(this);
}
