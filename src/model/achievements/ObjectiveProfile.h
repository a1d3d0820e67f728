#pragma once

#include <string>
#include <vector>

#include "model/records/Profile.h"
#include "platform/base/AutoManagedPtr.h"

/// The design records of objectives: which game events they count, and how many each level takes. GL thread only.

struct ObjectiveProfile : LocalizedProfile {
    explicit ObjectiveProfile(const EngineValueMap& record);

    /// The name of the notification that is counted.
    std::string trackingEvent;
    /// An event must carry every one of these texts,
    std::vector<std::string> eventFilters;
    /// and one of these, if there are any.
    std::vector<std::string> eventFilterNum;
};

struct ObjectiveLevel : EngineRef {
    explicit ObjectiveLevel(const EngineValueMap& level);

    /// The count that completes the level. It includes the counts of the levels before.
    int amount;
};

struct ObjectiveWithLevelsProfile : ObjectiveProfile {
    using ObjectiveProfile::ObjectiveProfile;

    std::vector<AutoManagedPtr<ObjectiveLevel>> levels;
};
