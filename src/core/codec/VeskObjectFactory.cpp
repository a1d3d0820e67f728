#include "core/codec/VeskObjectFactory.h"

VeskObjectFactory::Map& VeskObjectFactory::factoryMap() {
    // Made on first use, since static initialisers run in any order, and never destroyed, since a worker may still
    // be decoding while the process ends.
    static auto* const map = new Map;
    return *map;
}

Serializable* VeskObjectFactory::createAny(std::string_view name) {
    const Map& creators = factoryMap();
    const auto entry = creators.find(name);
    return entry != creators.end() ? entry->second() : nullptr;
}

void VeskObjectFactory::destroy(Serializable* object) {
    if (const auto* counted = dynamic_cast<const EngineRef*>(object)) {
        counted->release();
    } else {
        delete object;
    }
}
