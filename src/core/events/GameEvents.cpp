/*
 * Writes the season and amount into the caller's own dictionary when one is given, so the entries
 * stay there after the event is posted.
 */
#include "core/events/GameEvents.h"

#include "platform/base/EngineDictionary.h"
#include "platform/base/EngineNotificationCenter.h"

void sendEventNotification(std::string_view name, int seasonId, EngineDictionary* details, int amount) {
    if (!details) details = EngineDictionary::create();
    details->setObject(seasonId, kEventSeasonIdKey);
    details->setObject(amount, kEventAmountKey);
    EngineNotificationCenter::get().postNotification(name, details);
}
