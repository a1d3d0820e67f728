#pragma once

#include <deque>
#include <map>
#include <vector>

#include "platform/base/AutoManagedPtr.h"
#include "ui/queue/MenuExecutionObject.h"

class EngineNode;

/// Posted with the layer after any screen's exit: its entry is gone, and the next one has not started yet.
inline constexpr char kNotificationMenuClosed[] = "953a5abb-021d-4f9c-a3d3-34c8c09c3518";

/// The menu queue: the entries that show, by slot, and those that wait for their slot, by priority. A duplicate of an
/// entry that waits, or that shows in the same slot, is dropped unless it allows duplicates. GL thread only.
class ExecutionController : public EngineRef {
public:
    using Entries = std::vector<AutoManagedPtr<ExecutionObject>>;

    ExecutionController();
    ~ExecutionController() override;

    /// Starts the entry now, on top of whatever shows in its slot.
    void add(ExecutionObject* object);
    /// Starts the entry once its slot is free and nothing waits ahead of it.
    void addToQueue(ExecutionObject* object);
    /// Only puts it into the waiting list.
    void pushToQueue(ExecutionObject* object);
    /// Starts the first waiting entry, if its slot is free.
    void select();
    /// After the entry's delay, or the given one, starts it or puts it back into the waiting list.
    void schedule(ExecutionObject* object) { schedule(object, object->getDelay()); }
    void schedule(ExecutionObject* object, float seconds);

    /// Drops the waiting entries, and takes the showing ones off the screen at once.
    void removeAll();
    static void removeAllMenus(const Entries& entries);

    bool isDuplicate(const ExecutionObject& object) const;
    bool isSlotAvailable(int slot) const { return getActiveObjectCount(slot) == 0; }
    /// The highest slot in use, or 0.
    int getTopSlot() const;
    /// The slot's entry that started last, or null.
    MenuExecutionObject* getActiveObject(int slot) const;
    bool hasActiveObjectOnTopSlot() const { return getActiveObject(getTopSlot()) != nullptr; }
    /// In the order of their start.
    Entries getAllActiveObjects(int slot) const;
    int getActiveObjectCount(int slot) const;
    int getActiveObjectsCount() const;

    int getQueueCount() const { return static_cast<int>(waitingObjects.size()); }
    ExecutionObject* getFirstQueuedObject() const;
    bool shouldShowExitButtonForFirstQueuedObject() const;

private:
    void activate(ExecutionObject* object);
    void selectScheduled(ExecutionObject* object);
    void onRefresh(EngineRef* exitingLayer);
    Entries takeEntriesFinishedBy(const LuxLayer& layer);

    /// Runs the delays. It is entered by hand and never part of a scene.
    AutoManagedPtr<EngineNode> runner;
    std::map<int, Entries> activeObjects;
    std::deque<AutoManagedPtr<ExecutionObject>> waitingObjects;
};
