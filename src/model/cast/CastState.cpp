/*
 * Keeps one look per domain, relying on the map's keys running from the widest domain to the
 * narrowest.
 */
#include "model/cast/CastState.h"

#include "model/looks/PlayerLook.h"
#include "model/state/SavedMaps.h"

PlayerLook* CastState::getLook() const {
    for (auto entry = looks.rbegin(); entry != looks.rend(); ++entry) {
        if (entry->second) return entry->second;
    }
    return nullptr;
}

void CastState::addLook(const PlayerLook* look, CharacterDataDomain domain) {
    if (!look) return;
    looks[domain] = look->copy();
    // upper_bound finds the first key after this domain, so the look just stored stays.
    looks.erase(looks.upper_bound(domain), looks.end());
}

void CastState::insertAllLookItems(std::set<int>& itemIds) const {
    for (const PlayerLook* look : presentIn(looks)) look->insertAllItems(itemIds, false, kOwnBodyType);
}
