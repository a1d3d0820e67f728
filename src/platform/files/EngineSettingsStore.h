#pragma once

#include <mutex>
#include <string>
#include <string_view>

#include "platform/base/EngineValue.h"

/// Small texts and flags that outlast a run, in one file in the writable path. Every change is written at once, and
/// a setter says whether that worked; if not, the value still holds for this run. Any thread.
class EngineSettingsStore {
public:
    static EngineSettingsStore& get();

    std::string getStringForKey(std::string_view key, std::string fallback = {});
    bool getBoolForKey(std::string_view key, bool fallback = false);

    bool setStringForKey(std::string_view key, std::string_view value);
    bool setBoolForKey(std::string_view key, bool value);
    bool deleteValueForKey(std::string_view key);
    /// Forgets everything.
    bool wipe();

private:
    EngineValueMap& loadedValues();
    bool set(std::string_view key, EngineValue value);
    bool write();

    std::mutex mutex;
    std::string filePath;
    EngineValueMap values;
    bool hasUnwrittenChanges = false;
};
