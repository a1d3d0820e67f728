#pragma once

#include <memory>
#include <type_traits>
#include <unordered_map>
#include <vector>

#include "platform/scene/ScheduleKey.h"

class EngineRef;

/// Calls functions every frame, at an interval or once, in the order they were scheduled. A node's callbacks wait while
/// it is out of the scene and end with it; any other target unschedules its own before it dies. GL thread only.
class EngineScheduler {
public:
    /// The director's scheduler.
    static EngineScheduler& get();

    EngineScheduler();
    ~EngineScheduler();

    /// Scheduling a target's key again replaces the entry and starts its time afresh.
    void schedule(EngineRef* target, ScheduleKey key, ScheduleCallback callback, ScheduleTiming timing = {});
    template <class Target>
    void schedule(std::type_identity_t<Target>* target, void (Target::*method)(float), ScheduleTiming timing = {}) {
        schedule(target, method, bindScheduled(target, method), timing);
    }
    void unschedule(const EngineRef* target, const ScheduleKey& key);
    void unscheduleAllForTarget(const EngineRef* target);
    void unscheduleAll();
    bool isScheduled(const EngineRef* target, const ScheduleKey& key) const;

    /// Runs what is due, each callback at most once. What a callback schedules waits for the next update.
    void update(float dt);

private:
    struct Entry;
    using LiveEntries = std::unordered_multimap<const EngineRef*, Entry*>;

    LiveEntries::const_iterator find(const EngineRef* target, const ScheduleKey& key) const;
    void cancel(LiveEntries::const_iterator live);
    void advance(Entry& entry, float dt);
    void dropCancelled();

    std::vector<std::unique_ptr<Entry>> entries;
    LiveEntries liveEntries;  ///< Those that are not cancelled, by target.
    bool updating = false;
};
