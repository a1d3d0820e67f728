/*
 * Keeps entries in a vector in insertion order and, beyond 16 of them, a hash table of their
 * positions. Lookups, insertions and removals all go through find, which uses the table if there
 * is one and otherwise scans the vector. An insertion appends its entry first and then fills one
 * slot or rebuilds the table, while a removal always calls for a rebuild. The table has to match
 * the vector again before the next find.
 */
#include "platform/base/EngineDictionary.h"

#include <bit>
#include <limits>

namespace {

constexpr std::size_t kMostEntriesWithoutSlots = 16;
constexpr std::uint32_t kFreeSlot = std::numeric_limits<std::uint32_t>::max();
// The table is rebuilt when it is half full, at a size that leaves it a quarter full at most.
constexpr std::size_t kFewestSlotsPerEntry = 2;
// With insertions alone, the 17th entry makes bit_ceil(17 * 4) = 128 slots, which last up to 64
// entries; the 65th makes 512.
constexpr std::size_t kSlotsPerEntryWhenRebuilt = 4;

std::size_t hashOf(EngineDictionary::Key key) {
    // The view points into the by-value parameter, so it must not outlive this call.
    const std::string_view numberBytes(reinterpret_cast<const char*>(&key.number), sizeof key.number);
    return std::hash<std::string_view>{}(key.kind == EngineDictionary::KeyKind::Integer ? numberBytes : key.text);
}

}  // namespace

EngineDictionary* EngineDictionary::clone() const {
    EngineDictionary* copy = create();
    // Insertions would set the kind by themselves, but a copy that receives no entries needs it
    // set here.
    copy->setKeyKind(keyKind);
    for (const Entry& entry : entries) copy->setObject(cloneOf(entry.object), keyOf(entry));
    return copy;
}

void EngineDictionary::setKeyKind(KeyKind kind) {
    if (empty()) keyKind = kind;
}

EngineArray* EngineDictionary::allKeys() const {
    if (empty()) return nullptr;
    EngineArray* keys = EngineArray::create();
    keys->reserve(count());
    for (const Entry& entry : entries) {
        if (keyKind == KeyKind::Integer) {
            keys->addObject(makeManaged<EngineInteger>(entry.intKey));
        } else {
            keys->addObject(makeManaged<EngineString>(entry.key));
        }
    }
    return keys;
}

EngineArray* EngineDictionary::allObjects() const {
    if (empty()) return nullptr;
    EngineArray* objects = EngineArray::create();
    objects->reserve(count());
    for (const Entry& entry : entries) objects->addObject(entry.object);
    return objects;
}

std::set<std::string> EngineDictionary::allKeysSet() const {
    if (keyKind != KeyKind::Text) return {};
    std::set<std::string> keys;
    for (const Entry& entry : entries) keys.insert(entry.key);
    return keys;
}

EngineRef* EngineDictionary::objectForKey(Key key) const {
    const std::size_t position = find(key);
    return position < count() ? entries[position].object.get() : nullptr;
}

void EngineDictionary::setObject(EngineRef* object, Key key) {
    if (!object) return;
    setKeyKind(key.kind);
    if (key.kind != keyKind) return;

    if (const std::size_t position = find(key); position < count()) {
        entries[position].object = object;
        return;
    }
    entries.push_back({std::string(key.text), key.number, object});
    // The new entry is already counted. Without a table the right side is 0, so small dictionaries
    // come here too, and rebuildSlots returns early for them.
    if (count() * kFewestSlotsPerEntry > slots.size()) {
        rebuildSlots();
    } else {
        slots[slotFor(keyOf(entries.back()))] = count() - 1;
    }
}

// Removed objects are released only once the dictionary is whole again, since their destructors may use it.
void EngineDictionary::removeObjectForKey(Key key) {
    const std::size_t position = find(key);
    if (position == count()) return;
    const auto removed = std::move(entries[position].object);
    entries.erase(entries.begin() + position);
    // Erasing moves each later entry down by one, which makes their stored positions stale.
    rebuildSlots();
}

void EngineDictionary::removeAllObjects() {
    const auto removed = std::exchange(entries, {});
    slots.clear();
}

// A text key is a view into the entry, valid only until the entry is changed or moved.
EngineDictionary::Key EngineDictionary::keyOf(const Entry& entry) const {
    return keyKind == KeyKind::Integer ? Key(entry.intKey) : Key(entry.key);
}

std::size_t EngineDictionary::find(Key key) const {
    if (!slots.empty()) {
        const std::uint32_t position = slots[slotFor(key)];
        return position == kFreeSlot ? count() : position;
    }
    std::size_t position = 0;
    while (position < count() && keyOf(entries[position]) != key) ++position;
    return position;
}

// Gives the slot that holds the key, or the free slot where it belongs. The table must have a free
// slot, or the probing for an absent key would never end; keeping it at most half full ensures
// that.
std::size_t EngineDictionary::slotFor(Key key) const {
    // The slot count is a power of two, so the mask wraps the index: with 128 slots it is 127, and
    // slot 127 is followed by 0.
    const std::size_t mask = slots.size() - 1;
    std::size_t slot = hashOf(key) & mask;
    while (slots[slot] != kFreeSlot && keyOf(entries[slots[slot]]) != key) slot = (slot + 1) & mask;
    return slot;
}

void EngineDictionary::rebuildSlots() {
    slots.clear();
    if (count() <= kMostEntriesWithoutSlots) return;
    slots.resize(std::bit_ceil(count() * kSlotsPerEntryWhenRebuilt), kFreeSlot);
    for (std::uint32_t position = 0; position < count(); ++position)
        slots[slotFor(keyOf(entries[position]))] = position;
}
