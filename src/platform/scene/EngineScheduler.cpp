/*
 * Runs timed callbacks from a list that keeps the order of scheduling, with an index by target for
 * lookups. Cancelling removes an entry from the index at once but only marks it in the list, so
 * that callbacks may cancel anything, themselves included, during an update. Marked entries are
 * destroyed after the update, or by `unscheduleAll` outside one. Targets are not retained while
 * they wait, only during their callback.
 */
#include "platform/scene/EngineScheduler.h"

#include <algorithm>
#include <cmath>

#include "platform/scene/EngineDirector.h"
#include "platform/scene/EngineNode.h"

// Held by pointer, so that an entry stays in place when a callback schedules more and the list
// grows.
struct EngineScheduler::Entry {
    EngineRef* target;
    const EngineNode* node;  ///< The target, when it is a node.
    ScheduleKey key;
    ScheduleCallback callback;
    ScheduleTiming timing;
    double untilDue = timing.firstDelay;
    double sinceLastCall = 0;
    bool cancelled = false;
};

EngineScheduler& EngineScheduler::get() {
    return EngineDirector::get().getScheduler();
}

// Defined here, where `Entry` is complete, as destroying the list requires.
EngineScheduler::EngineScheduler() = default;
EngineScheduler::~EngineScheduler() = default;

void EngineScheduler::schedule(EngineRef* target, ScheduleKey key, ScheduleCallback callback, ScheduleTiming timing) {
    if (!target || !callback) return;
    unschedule(target, key);

    auto* node = dynamic_cast<EngineNode*>(target);
    if (node) node->hasSchedules = true;
    entries.push_back(std::make_unique<Entry>(Entry{target, node, std::move(key), std::move(callback), timing}));
    liveEntries.emplace(target, entries.back().get());
}

EngineScheduler::LiveEntries::const_iterator EngineScheduler::find(const EngineRef* target,
                                                                   const ScheduleKey& key) const {
    const auto [first, last] = liveEntries.equal_range(target);
    const auto found = std::find_if(first, last, [&](const auto& live) { return live.second->key == key; });
    // The end of the target's range may be another target's entry, so a miss is reported as the
    // end of the whole index.
    return found == last ? liveEntries.end() : found;
}

bool EngineScheduler::isScheduled(const EngineRef* target, const ScheduleKey& key) const {
    return find(target, key) != liveEntries.end();
}

void EngineScheduler::unschedule(const EngineRef* target, const ScheduleKey& key) {
    if (const auto live = find(target, key); live != liveEntries.end()) cancel(live);
}

void EngineScheduler::unscheduleAllForTarget(const EngineRef* target) {
    // Searches afresh each time, because cancelling invalidates the iterator.
    for (auto live = liveEntries.find(target); live != liveEntries.end(); live = liveEntries.find(target)) cancel(live);
}

void EngineScheduler::unscheduleAll() {
    while (!liveEntries.empty()) cancel(liveEntries.begin());
    if (!updating) dropCancelled();
}

// The entry stays until the end of the update, for its callback may be the one that is running.
void EngineScheduler::cancel(LiveEntries::const_iterator live) {
    live->second->cancelled = true;
    liveEntries.erase(live);
}

void EngineScheduler::update(float dt) {
    // An update called from within a callback does nothing. The count is taken up front, so
    // entries added meanwhile wait, and nothing shrinks the list while `updating` is set.
    if (std::exchange(updating, true)) return;
    for (std::size_t i = 0, count = entries.size(); i < count; ++i) advance(*entries[i], dt);
    updating = false;
    dropCancelled();
}

void EngineScheduler::advance(Entry& entry, float dt) {
    // `cancelled` is tested first, since the node of a cancelled entry may already be gone. While
    // a node is not running its time stands still, so no delay builds up.
    if (entry.cancelled || (entry.node && !entry.node->isRunning())) return;

    entry.sinceLastCall += dt;
    entry.untilDue -= dt;
    if (entry.untilDue > 0) return;

    // Lateness counts toward the next call, so that an interval does not drift; missed calls are not made up for.
    const double interval = entry.timing.interval;
    // With an interval of 1 and 0.2 left, a step of 2.5 gives -2.3; the remainder is -0.3, so the
    // next call is due in 0.7. An interval of 0 means every update.
    entry.untilDue = interval > 0 ? interval + std::fmod(entry.untilDue, interval) : 0;
    // Done before the callback, so that it can schedule the same key again without losing the new
    // entry.
    if (!entry.timing.repeats) unschedule(entry.target, entry.key);

    // The callback may release the last other reference to its target.
    const AutoManagedPtr<EngineRef> keepAlive(entry.target);
    entry.callback(static_cast<float>(std::exchange(entry.sinceLastCall, 0)));
}

void EngineScheduler::dropCancelled() {
    // Each uncancelled entry has one place in the index, so equal sizes mean that nothing is
    // marked.
    if (entries.size() == liveEntries.size()) return;

    // What the callbacks hold may use the scheduler as it dies, so the list is put in order first.
    std::vector<std::unique_ptr<Entry>> dropped;
    for (auto& entry : entries) {
        if (entry->cancelled) dropped.push_back(std::move(entry));
    }
    std::erase(entries, nullptr);
}
