/*
 * Decides which queue entries run and when. A directly added entry goes straight to activate; a
 * queued one is sorted into waitingObjects, from where select moves the front one on, at once or
 * after a delay run by runner. A screen's exit comes back as a notification to onRefresh, which
 * finishes matching entries and calls select again. Exits can arrive while an entry is still
 * starting, so activeObjects is updated before onStart or onFinish is called.
 */
#include "ui/queue/ExecutionController.h"

#include <algorithm>

#include "platform/actions/Actions.h"
#include "platform/base/EngineNotificationCenter.h"
#include "ui/screen/LuxLayer.h"

namespace {

LuxLayer* menuOf(ExecutionObject* object) {
    const auto* entry = dynamic_cast<MenuExecutionObject*>(object);
    return entry ? entry->getLuxMenu() : nullptr;
}

}  // namespace

ExecutionController::ExecutionController() : runner(EngineNode::create()) {
    runner->enterScene();
    EngineNotificationCenter::get().addObserver(this, &ExecutionController::onRefresh, kNotificationLuxLayerOnExit);
}

ExecutionController::~ExecutionController() {
    // The delayed callbacks hold a bare this, so they must be stopped before the controller is
    // gone.
    runner->stopAllActions();
    runner->exitScene();
}

void ExecutionController::add(ExecutionObject* object) {
    if (object && !isDuplicate(*object)) activate(object);
}

void ExecutionController::addToQueue(ExecutionObject* object) {
    if (!object) return;
    pushToQueue(object);
    select();
}

void ExecutionController::pushToQueue(ExecutionObject* object) {
    if (!object || isDuplicate(*object)) return;
    const auto goesLater = [object](const auto& waiting) { return waiting->priority < object->priority; };
    // Goes in before the first entry of lower priority, so equals keep their order of arrival: a 3
    // added to 5, 3, 1 lands between the 3 and the 1.
    waitingObjects.emplace(std::ranges::find_if(waitingObjects, goesLater), object);
}

void ExecutionController::select() {
    // Only the front entry is looked at, so one whose slot is taken holds back those behind it,
    // whatever their slots. The managed pointer keeps it alive once pop_front has dropped the
    // queue's reference.
    const AutoManagedPtr<ExecutionObject> first = getFirstQueuedObject();
    if (!first || !isSlotAvailable(first->getSlot())) return;

    waitingObjects.pop_front();
    if (first->getDelay() > 0) {
        schedule(first);
    } else {
        activate(first);
    }
}

void ExecutionController::schedule(ExecutionObject* object, float seconds) {
    // During the delay the entry is in neither container, so the callback must hold it.
    const auto selectLater = [this, entry = AutoManagedPtr(object)] { selectScheduled(entry); };
    runner->runAction(EngineSequence::create(EngineDelayTime::create(seconds), CallLambda::create(selectLater)));
}

void ExecutionController::selectScheduled(ExecutionObject* object) {
    const ExecutionObject* first = getFirstQueuedObject();
    // The queue may have changed during the delay. An equal priority at the front does not hold
    // the entry back, only a higher one or a taken slot. Once put back, it goes through its delay
    // again when select picks it.
    if ((first && first->priority > object->priority) || !isSlotAvailable(object->getSlot())) {
        pushToQueue(object);
    } else {
        activate(object);
    }
}

void ExecutionController::activate(ExecutionObject* object) {
    // A screen may leave again as it enters, which finishes its entry inside `onStart`.
    const AutoManagedPtr<ExecutionObject> keepAlive(object);
    activeObjects[object->getSlot()].emplace_back(object);
    object->onStart();
}

void ExecutionController::onRefresh(EngineRef* exitingLayer) {
    const auto* layer = dynamic_cast<LuxLayer*>(exitingLayer);
    if (!layer) return;

    for (ExecutionObject* finished : takeEntriesFinishedBy(*layer)) finished->onFinish();
    EngineNotificationCenter::get().postNotification(kNotificationMenuClosed, exitingLayer);
    select();
}

ExecutionController::Entries ExecutionController::takeEntriesFinishedBy(const LuxLayer& layer) {
    Entries finished;
    for (auto& [slot, entries] : activeObjects) {
        // One exit finishes at most one entry per slot, the one that started first, so two screens
        // of one type in a slot need two exits.
        const auto first = std::ranges::find_if(entries, [&](const auto& entry) { return entry->shouldFinish(layer); });
        if (first == entries.end()) continue;
        finished.push_back(*first);
        entries.erase(first);
    }
    // No slot may keep an empty list: getTopSlot takes the last key as a slot in use, and
    // getActiveObject calls back() unchecked.
    std::erase_if(activeObjects, [](const auto& slot) { return slot.second.empty(); });
    return finished;
}

void ExecutionController::removeAll() {
    // Cleared first, because the exits below run select, which would otherwise start the next
    // waiting entry.
    waitingObjects.clear();
    for (int slot = 0, topSlot = getTopSlot(); slot <= topSlot; ++slot) {
        // Works on a copy of the list, since a removal can erase entries from activeObjects
        // through onRefresh.
        removeAllMenus(getAllActiveObjects(slot));
        // A screen that never entered the scene posts no exit, so its entry is still here.
        const Entries leftOver = getAllActiveObjects(slot);
        activeObjects.erase(slot);
        for (ExecutionObject* entry : leftOver) entry->onFinish();
    }
}

void ExecutionController::removeAllMenus(const Entries& entries) {
    for (ExecutionObject* entry : entries) {
        if (LuxLayer* menu = menuOf(entry)) menu->removeFromParent();
    }
}

bool ExecutionController::isDuplicate(const ExecutionObject& object) const {
    const auto isEqual = [&object](const auto& other) { return other->isEqual(object); };
    return !object.allowDuplicate && (std::ranges::any_of(waitingObjects, isEqual) ||
                                      std::ranges::any_of(getAllActiveObjects(object.getSlot()), isEqual));
}

int ExecutionController::getTopSlot() const {
    return activeObjects.empty() ? 0 : activeObjects.rbegin()->first;
}

MenuExecutionObject* ExecutionController::getActiveObject(int slot) const {
    const auto entries = activeObjects.find(slot);
    return entries == activeObjects.end() ? nullptr : dynamic_cast<MenuExecutionObject*>(entries->second.back().get());
}

ExecutionController::Entries ExecutionController::getAllActiveObjects(int slot) const {
    const auto entries = activeObjects.find(slot);
    return entries == activeObjects.end() ? Entries() : entries->second;
}

int ExecutionController::getActiveObjectCount(int slot) const {
    const auto entries = activeObjects.find(slot);
    return entries == activeObjects.end() ? 0 : static_cast<int>(entries->second.size());
}

int ExecutionController::getActiveObjectsCount() const {
    int count = 0;
    for (int slot = 0; slot <= getTopSlot(); ++slot) count += getActiveObjectCount(slot);
    return count;
}

ExecutionObject* ExecutionController::getFirstQueuedObject() const {
    return waitingObjects.empty() ? nullptr : waitingObjects.front().get();
}

bool ExecutionController::shouldShowExitButtonForFirstQueuedObject() const {
    const LuxLayer* menu = menuOf(getFirstQueuedObject());
    return menu && menu->showExitButton;
}
