/*
 * Reads from the design data which events an objective counts, and from each level's map the count
 * that completes it.
 */
#include "model/achievements/ObjectiveProfile.h"

#include "model/data/ValueLists.h"

ObjectiveProfile::ObjectiveProfile(const EngineValueMap& record)
    : LocalizedProfile(record),
      trackingEvent(stringForKey(record, "trackingEvent")),
      eventFilters(stringsForKey(record, "eventFilters")),
      eventFilterNum(stringsForKey(record, "eventFilterNum")) {}

ObjectiveLevel::ObjectiveLevel(const EngineValueMap& level) : amount(intForKey(level, "amount")) {}
