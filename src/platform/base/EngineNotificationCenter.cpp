/*
 * Delivers named notifications to registered observers. Each registration is shared by two
 * indexes, one by name for posting and one by observer address for lookup and removal, and both
 * change together under one mutex. A post copies the list for its name under the lock, then claims
 * each registration in turn and runs its callback unlocked. Callbacks may therefore add, remove or
 * post.
 */
#include "platform/base/EngineNotificationCenter.h"

#include <algorithm>
#include <map>
#include <mutex>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/base/AutoManagedPtr.h"

namespace {

struct Registration {
    EngineNotificationCenter::Observer observer;
    std::string name;
    EngineNotificationCenter::Callback callback;
    // Guarded by the registry's mutex. Cleared on removal, so that a post which has already copied
    // the list skips the registration.
    bool isActive = true;
};

using Registrations = std::vector<std::shared_ptr<Registration>>;

/// Takes the registration out of the list under the key, and drops the list when that empties it.
template <class Index, class Key>
void unlist(Index& index, const Key& key, const std::shared_ptr<Registration>& registration) {
    // The key must be present, as the result is used unchecked.
    const auto list = index.find(key);
    std::erase(list->second, registration);
    if (list->second.empty()) index.erase(list);
}

}  // namespace

/// The lock is never held while a callback runs or is destroyed: either may come back to the centre.
struct EngineNotificationCenter::Registry {
    std::mutex mutex;
    // The transparent comparison lets a string_view be looked up without building a string.
    std::map<std::string, Registrations, std::less<>> byName;
    std::unordered_map<const void*, Registrations> byObserver;

    // The caller holds the lock, here and in remove.
    std::shared_ptr<Registration> find(Observer observer, std::string_view name) const {
        const auto list = byObserver.find(observer.address);
        if (list == byObserver.end()) return nullptr;
        const auto found = std::ranges::find(list->second, name, &Registration::name);
        return found != list->second.end() ? *found : nullptr;
    }

    // The caller passes its own pointer, not one inside the lists, since the erasures would
    // destroy that one while it is in use.
    void remove(const std::shared_ptr<Registration>& registration) {
        registration->isActive = false;
        unlist(byName, registration->name, registration);
        unlist(byObserver, registration->observer.address, registration);
    }

    // The copy stays valid while callbacks change the lists. An observer added during a post is
    // first called by the next one.
    Registrations snapshot(std::string_view name) {
        const std::lock_guard lock(mutex);
        const auto list = byName.find(name);
        return list != byName.end() ? list->second : Registrations();
    }

    /// Whether the observer is still there. If so, and it is an engine object, the caller owns a reference to it.
    bool claim(const Registration& registration) {
        const std::lock_guard lock(mutex);
        const EngineRef* counted = registration.observer.counted;
        // isActive is tested first, because the observer of a removed registration may no longer
        // exist.
        return registration.isActive && (!counted || counted->tryRetain());
    }
};

EngineNotificationCenter::EngineNotificationCenter() : registry(std::make_unique<Registry>()) {}
EngineNotificationCenter::~EngineNotificationCenter() = default;

EngineNotificationCenter& EngineNotificationCenter::get() {
    // Never destroyed: observers that static destructors release still remove themselves.
    static auto* const center = new EngineNotificationCenter;
    return *center;
}

void EngineNotificationCenter::add(Observer observer, std::string_view name, Callback callback) {
    // Declared before the lock, so that a duplicate's unused callback is destroyed after
    // unlocking.
    const auto registration =
        std::make_shared<Registration>(Registration{observer, std::string(name), std::move(callback)});
    const std::lock_guard lock(registry->mutex);
    // The first callback stays when the same observer and name are added again.
    if (registry->find(observer, name)) return;

    if (observer.counted) observer.counted->hasObserved = true;
    registry->byName[registration->name].push_back(registration);
    registry->byObserver[observer.address].push_back(registration);
}

void EngineNotificationCenter::removeObserver(Observer observer, std::string_view name) {
    // Outlives the lock, as locals are destroyed in reverse order, so the callback is not
    // destroyed under it.
    std::shared_ptr<Registration> removed;
    const std::lock_guard lock(registry->mutex);
    removed = registry->find(observer, name);
    if (removed) registry->remove(removed);
}

void EngineNotificationCenter::removeAllObservers(Observer observer) {
    Registrations removed;
    const std::lock_guard lock(registry->mutex);
    const auto list = registry->byObserver.find(observer.address);
    // A copy is needed, since remove shrinks this list and finally erases it.
    if (list != registry->byObserver.end()) removed = list->second;
    for (const auto& registration : removed) registry->remove(registration);
}

bool EngineNotificationCenter::hasObserver(Observer observer, std::string_view name) const {
    const std::lock_guard lock(registry->mutex);
    return registry->find(observer, name) != nullptr;
}

void EngineNotificationCenter::postNotification(std::string_view name, EngineRef* object) {
    // Keeps the object alive for the whole post, even if a callback lets go of it.
    const AutoManagedPtr<EngineRef> keptObject = object;
    for (const auto& registration : registry->snapshot(name)) {
        // If the first observer's callback removes the second, the second is not called.
        if (!registry->claim(*registration)) continue;
        // Takes over the reference from claim and gives it up after the callback, outside the
        // lock.
        const auto keptObserver = AutoManagedPtr<const EngineRef>::adopt(registration->observer.counted);
        registration->callback(object);
    }
}
