/*
 * Counts notifications towards an objective and measures the count against its levels. An event
 * goes from the notification center to processEvent, through the filters, into currentCount, and
 * then to the subclass's eventProcessedSuccesfully. The level methods store no result: they derive
 * it at each call from currentCount, levelNum and the record.
 */
#include "model/achievements/Objective.h"

#include <algorithm>

#include "core/events/GameEvents.h"
#include "core/text/NumberFormat.h"
#include "model/achievements/ObjectiveProfile.h"
#include "platform/base/EngineBoxes.h"
#include "platform/base/EngineDictionary.h"
#include "platform/base/EngineNotificationCenter.h"

namespace {

/// Under whatever key.
bool carriesText(const EngineDictionary* event, const std::string& wanted) {
    // Entries that are not strings are skipped, so a number never matches a filter, and a null
    // event carries nothing.
    return event && std::any_of(event->begin(), event->end(), [&](const EngineDictionary::Entry& entry) {
               const auto* text = dynamic_cast<const EngineString*>(entry.object.get());
               return text && text->isEqual(wanted);
           });
}

const ObjectiveWithLevelsProfile* withLevels(const ObjectiveProfile* profile) {
    return dynamic_cast<const ObjectiveWithLevelsProfile*>(profile);
}

}  // namespace

bool Objective::checkWithFilterDict(EngineDictionary* event) {
    const ObjectiveProfile* profile = getObjectiveProfile();
    if (!profile) return false;

    const auto isCarried = [event](const std::string& text) { return carriesText(event, text); };
    // all_of accepts an empty list but any_of does not, hence the extra check for empty. Without
    // it, a record with no "eventFilterNum" would refuse every event.
    return std::ranges::all_of(profile->eventFilters, isCarried) &&
           (profile->eventFilterNum.empty() || std::ranges::any_of(profile->eventFilterNum, isCarried));
}

void Objective::addObserver() {
    // New design data may have given the record another event since the last call.
    removeObserver();
    if (const ObjectiveProfile* profile = getObjectiveProfile()) {
        EngineNotificationCenter::get().addObserver(this, profile->trackingEvent, [this](EngineRef* event) {
            processEvent(dynamic_cast<EngineDictionary*>(event));
        });
    }
}

void Objective::removeObserver() {
    EngineNotificationCenter::get().removeAllObservers(this);
}

void Objective::processEvent(EngineDictionary* event) {
    if (!event || !checkWithFilterDict(event)) return;
    // Added before the hook runs, so the subclass already sees the new total.
    currentCount += event->intForKey(kEventAmountKey);
    eventProcessedSuccesfully();
}

float Objective::getPercentage() const {
    return toPercent(currentCount, getNeeded());
}

int ObjectiveWithLevels::getNeeded() const {
    const ObjectiveLevel* level = getLastObjectiveLevel();
    return level ? level->amount : 1;
}

bool ObjectiveWithLevels::canCollectReward() const {
    const ObjectiveLevel* level = getObjectiveLevel();
    // Amounts are running totals. With levels at 5 and 15 and a count of 17, level 0 can be
    // collected, and so can level 1 once levelNum is 1.
    return level && currentCount >= level->amount;
}

ObjectiveLevel* ObjectiveWithLevels::getLastObjectiveLevel() const {
    // With three levels and levelNum 3, this asks for index 2; without levels it asks for -1 and
    // gets null.
    return getObjectiveLevelAtIndex(isFinished() ? getLevelCount() - 1 : levelNum);
}

ObjectiveLevel* ObjectiveWithLevels::getObjectiveLevelAtIndex(int index) const {
    // The range check also covers a missing record: its level count is 0, so no index gets as far
    // as the dereference.
    return index >= 0 && index < getLevelCount() ? withLevels(getObjectiveProfile())->levels[index].get() : nullptr;
}

int ObjectiveWithLevels::getLevelCount() const {
    const ObjectiveWithLevelsProfile* profile = withLevels(getObjectiveProfile());
    return profile ? static_cast<int>(profile->levels.size()) : 0;
}
