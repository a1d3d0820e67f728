#pragma once

#include <atomic>
#include <string>
#include <string_view>
#include <vector>

#include "core/app/Current.h"
#include "platform/base/Color.h"
#include "platform/base/ValueAccessors.h"

/// The tuning values of "parameters.json". Each feature reads its own keys, with its own defaults. A load may run on
/// any thread; the values are read on the GL thread, after the loaded notification.
///
///     intForKey(Parameters::getParameters(), "saveUploadInterval", kDefaultUploadInterval)
class Parameters : public Current<Parameters> {
public:
    static constexpr const char* filename = "parameters.json";
    /// Posted from a GL job after each load.
    static constexpr const char* kLoadedNotification = "f827a58c-ef6b-407b-81e7-b36e6ece48b6";

    ~Parameters();

    /// The current object's map; empty while there is none.
    static const EngineValueMap& getParameters();
    /// One object of that map, such as "avatarOptions"; empty when it is missing.
    static const EngineValueMap& getSection(std::string_view key) { return valueMapForKey(getParameters(), key); }

    /// When no copy of the file can be read, every value is its default, and loading still finishes.
    void loadLocal();
    /// Queues `loadLocal` on the loading worker.
    void load();
    /// An empty map changes nothing.
    void load(EngineValueMap values);
    /// The values stay until the next load.
    void unload();
    bool isLoaded() const { return loaded; }

    /// The MD5 of the values, whatever the order and spacing of the file; empty until the first load.
    const std::string& getParametersHash() const { return parametersHash; }
    /// White for an unknown name.
    EngineColor3B getColor(std::string_view name) const;
    std::vector<std::string> getTips(bool translated) const;

private:
    void adopt(EngineValueMap values);

    EngineValueMap parameters;
    std::string parametersHash;
    std::atomic<bool> loaded{false};
};
