/*
 * Keeps the items, colours and body type of one look and works out the ids that are worn. The map
 * holds the id of an item's first version, and the body type is added when an id is read, so a
 * change of body needs no change to the map. Colours work alike: the fields hold what was set, and
 * the getters put a default in place of 0 or less. Two tables of member pointers do the rest:
 * kNumbers drives loading and saving, and kColorRows the access to colours by type.
 */
#include "model/looks/PlayerLook.h"

#include <algorithm>

#include "core/codec/Decoder.h"
#include "core/codec/Encoder.h"
#include "model/looks/LookSlots.h"
#include "platform/base/CreateObject.h"
#include "platform/base/ValueAccessors.h"

namespace {

// The factory registration and encodeType() share this text, so a look is saved under the name it
// is registered by.
constexpr const char* kTypeName = "PlayerLook";
constexpr const char* kItemIdsKey = "itemIds";

const FactoryRegister<PlayerLook> factoryReg(kTypeName);

/// The numbers of a look under their keys, in the order of the save.
constexpr std::pair<const char*, int PlayerLook::*> kNumbers[] = {
    {"slotToSkinColorMapId", &PlayerLook::slotToSkinColorMapId},
    {"characterSkinColorId", &PlayerLook::characterSkinColorId},
    {"characterHairColorId", &PlayerLook::characterHairColorId},
    {"characterHairstyleId", &PlayerLook::characterHairstyleId},
    {"characterEyeColorId", &PlayerLook::characterEyeColorId},
    {"characterLipColorId", &PlayerLook::characterLipColorId},
    {"characterEyeshadowColorId", &PlayerLook::characterEyeshadowColorId},
    {"characterEyebrowColorId", &PlayerLook::characterEyebrowColorId},
    {"facialEyeshadowId", &PlayerLook::facialEyeshadowId},
    {"facialEyebrowId", &PlayerLook::facialEyebrowId},
    {"bodyType", &PlayerLook::bodyType},
};

// Ties a colour type to the raw field that setColorId() writes and to the getter, with its
// default, that getColorId() and areColorsEqual() read.
struct ColorRow {
    ChangeColorType type;
    int PlayerLook::*stored;
    int (PlayerLook::*worn)() const;
};

constexpr ColorRow kColorRows[] = {
    {ChangeColorType::Skin, &PlayerLook::characterSkinColorId, &PlayerLook::getCharacterSkinColorId},
    {ChangeColorType::Hair, &PlayerLook::characterHairColorId, &PlayerLook::getCharacterHairColorId},
    {ChangeColorType::Eye, &PlayerLook::characterEyeColorId, &PlayerLook::getCharacterEyeColorId},
    {ChangeColorType::Lip, &PlayerLook::characterLipColorId, &PlayerLook::getCharacterLipColorId},
    {ChangeColorType::Eyeshadow, &PlayerLook::characterEyeshadowColorId, &PlayerLook::getCharacterEyeshadowColorId},
    {ChangeColorType::Eyebrow, &PlayerLook::characterEyebrowColorId, &PlayerLook::getCharacterEyebrowColorId},
};

const ColorRow* findColorRow(ChangeColorType type) {
    const ColorRow* row = std::ranges::find(kColorRows, type, &ColorRow::type);
    return row != std::end(kColorRows) ? row : nullptr;
}

/// Summed wide, since a damaged save can hold any two numbers.
int versionFor(BodyType bodyType, int baseId) {
    return static_cast<int>(std::int64_t{baseId} + bodyType);
}

}  // namespace

PlayerLook* PlayerLook::create(const EngineValueMap& map) {
    return createObjectFunction<PlayerLook>(map);
}

bool PlayerLook::init(const EngineValueMap& map) {
    // emplace() leaves an existing key alone, so without the clear a second init() would keep old
    // ids.
    itemIds.clear();
    // Ids go in as they come, unlike through setItemId(), so a 0 can be stored here and the
    // readers must cope with it.
    for (const auto& [slot, id] : valueMapForKey(map, kItemIdsKey)) itemIds.emplace(slot, id.asInt());
    for (const auto& [key, number] : kNumbers) this->*number = intForKey(map, key);
    return true;
}

PlayerLook* PlayerLook::clone() const {
    return makeAutoreleased<PlayerLook>(*this);
}

int PlayerLook::getItemId(std::string_view slot) const {
    const auto entry = itemIds.find(slot);
    if (entry == itemIds.end()) return 0;
    // A stored 0 is an empty slot, whose other versions do not exist either.
    const bool isCutToFit = entry->second != 0 && isSlotAmong(slot, bodyDependentSlots);
    return isCutToFit ? versionFor(bodyType, entry->second) : entry->second;
}

void PlayerLook::setItemId(int id, const std::string& slot) {
    if (id > 0) {
        itemIds[slot] = id;
    } else {
        itemIds.erase(slot);
    }
}

void PlayerLook::removeItems(const std::vector<std::string>& slots) {
    for (const std::string& slot : slots) itemIds.erase(slot);
}

void PlayerLook::removeItemsByLookType(ChangeLookType type) {
    removeItems(slotsOfLookType(type));
}

void PlayerLook::addFromLook(const PlayerLook* other, ChangeLookType type) {
    if (!other) return;
    for (const std::string& slot : slotsOfLookType(type)) {
        // Reads the stored id and not getItemId(), which would add the other look's body type. For
        // a body-dependent slot with 500 stored and body type 2, that would copy 502, and a wearer
        // of body type 1 would then read 503 instead of 501. A slot that the other look lacks
        // passes 0 and is emptied here.
        const auto theirs = other->itemIds.find(slot);
        setItemId(theirs != other->itemIds.end() ? theirs->second : 0, slot);
    }
}

bool PlayerLook::containsLookType(ChangeLookType type) const {
    return std::ranges::any_of(slotsOfLookType(type),
                               [this](const std::string& slot) { return itemIds.contains(slot); });
}

void PlayerLook::removeAllAccessories() {
    for (const std::string& slot : accessorySlots) {
        setItemId(isSlotAmong(slot, persistentAccessorySlots) ? getItemId(slot) : 0, slot);
    }
}

ChangeLookType PlayerLook::persistentAccessoriesStringToChangeLookType(std::string_view slot) {
    if (slot == LookSlot::kPiercing) return ChangeLookType::Piercing;
    if (slot == LookSlot::kOpticalGlasses) return ChangeLookType::OpticalGlasses;
    if (slot == LookSlot::kEyePatches) return ChangeLookType::EyePatches;
    if (slot == LookSlot::kHearingAids) return ChangeLookType::HearingAids;
    return ChangeLookType::None;
}

std::set<int> PlayerLook::getAllItems() const {
    std::set<int> ids;
    insertAllItems(ids, false, kOwnBodyType);
    return ids;
}

void PlayerLook::insertAllItems(std::set<int>& ids, bool allBodies, BodyType forBodyType) const {
    // Any value outside the range of body types falls back to this look's own body.
    const BodyType wanted = forBodyType >= 0 && forBodyType < kBodyTypeCount ? forBodyType : bodyType;
    for (const auto& [slot, id] : itemIds) {
        // An empty slot must be skipped before the body type is added, or body type 1 would turn 0
        // into item 1.
        if (id == 0) continue;
        if (!isSlotAmong(slot, bodyDependentSlots)) {
            ids.insert(id);
        } else if (allBodies) {
            for (BodyType each = 0; each < kBodyTypeCount; ++each) ids.insert(versionFor(each, id));
        } else {
            ids.insert(versionFor(wanted, id));
        }
    }
}

bool PlayerLook::areItemsEqual(const PlayerLook* other) const {
    // all_of() below walks this look's entries alone, so the size check is what rejects another
    // look with extra slots.
    if (!other || itemIds.size() != other->itemIds.size()) return false;
    return std::ranges::all_of(itemIds, [other](const auto& mine) {
        const auto theirs = other->itemIds.find(mine.first);
        return mine.second == 0 || (theirs != other->itemIds.end() && theirs->second == mine.second);
    });
}

// Compares the worn colours, so a stored skin colour of 0 equals a stored 97000.
bool PlayerLook::areColorsEqual(const PlayerLook* other) const {
    return other && std::ranges::all_of(
                        kColorRows, [&](const ColorRow& row) { return (this->*row.worn)() == (other->*row.worn)(); });
}

int PlayerLook::getColorId(ChangeColorType type) const {
    const ColorRow* row = findColorRow(type);
    return row ? (this->*row->worn)() : 0;
}

void PlayerLook::setColorId(ChangeColorType type, int colorId) {
    // Stores the id as given: after Hair is set to 0, getColorId() returns the default 97200.
    if (const ColorRow* row = findColorRow(type)) this->*row->stored = colorId;
}

const char* PlayerLook::encodeType() const {
    return kTypeName;
}

void PlayerLook::encode(Encoder& encoder) const {
    encoder.add(itemIds, kItemIdsKey);
    for (const auto& [key, number] : kNumbers) encoder.add(this->*number, key);
}

void PlayerLook::initWithDecoder(Decoder& decoder) {
    decoder.get(itemIds, kItemIdsKey);
    // Must read the keys that encode() writes. Both walk kNumbers, so a new row there joins the
    // save and the design data together.
    for (const auto& [key, number] : kNumbers) decoder.get(this->*number, key);
}
