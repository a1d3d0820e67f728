/*
 * Keeps running actions in one list of slots, where each action remembers its own index. Stopping
 * only empties a slot, so indices stay valid while callbacks start and stop actions during an
 * update. The gaps are closed, and the indices renumbered, once the loop is over.
 */
#include "platform/actions/EngineActionManager.h"

#include "platform/actions/EngineAction.h"
#include "platform/scene/EngineDirector.h"
#include "platform/scene/EngineNode.h"

EngineActionManager& EngineActionManager::get() {
    return EngineDirector::get().getActionManager();
}

void EngineActionManager::start(EngineAction& action, EngineNode& node) {
    // Stopping gives up the old slot's reference, which may be the last one.
    AutoManagedPtr<EngineAction> held(&action);
    stop(action);

    action.current.runner = &node;
    action.current.slot = slots.size();
    node.actions.push_back(&action);
    // An action that another's callback starts follows on without a pause.
    slots.push_back({held, !updating});
    action.startWithTarget(&node);
}

void EngineActionManager::stop(EngineAction& action) {
    // Clearing the runner first makes a nested stop of the same action return at once.
    EngineNode* node = std::exchange(action.current.runner, nullptr);
    if (!node) return;

    const AutoManagedPtr<EngineAction> held = std::move(slots[action.current.slot].action);
    hasGaps = true;
    std::erase(node->actions, &action);
    action.stop();

    // Its callbacks may hold the last reference to the very code that is stopping it.
    action.retain();
    action.autorelease();
}

void EngineActionManager::stopAll() {
    // The size is read anew each time, so actions started by a stop are stopped too.
    for (std::size_t i = 0; i < slots.size(); ++i) {
        if (slots[i].action) stop(*slots[i].action);
    }
}

void EngineActionManager::update(float dt) {
    if (std::exchange(updating, true)) return;
    for (std::size_t i = 0, count = slots.size(); i < count; ++i) step(i, dt);
    updating = false;
    closeGaps();
}

void EngineActionManager::step(std::size_t index, float dt) {
    // A copy, since a callback may empty this slot or make `slots` reallocate.
    const AutoManagedPtr<EngineAction> action = slots[index].action;
    if (!action || !action->current.runner->isRunning()) return;

    const AutoManagedPtr<EngineNode> keepAlive(action->current.runner);
    action->step(std::exchange(slots[index].skipsNextTime, false) ? 0 : dt);
    // An action restarted by its own callback sits in a new slot; this one is then empty, and the
    // new run must not be stopped.
    if (slots[index].action && action->isDone()) stop(*action);
}

void EngineActionManager::closeGaps() {
    if (!std::exchange(hasGaps, false)) return;

    std::erase_if(slots, [](const Slot& slot) { return !slot.action; });
    for (std::size_t i = 0; i < slots.size(); ++i) slots[i].action->current.slot = i;
}
