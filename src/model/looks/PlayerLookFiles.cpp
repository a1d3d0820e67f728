/*
 * Builds the file names of a look's art from slot and item id: getFileName() picks an atlas or a
 * single image by the slot alone, and the id it puts in already includes the body type where the
 * slot depends on it.
 */
#include "model/looks/LookSlots.h"
#include "model/looks/PlayerLook.h"

bool PlayerLook::shouldUseAtlas(std::string_view slot) {
    return isSlotAmong(slot, atlasSlots) || isClothes(slot);
}

bool PlayerLook::isClothes(std::string_view slot) {
    return isSlotAmong(slot, clothesSlots);
}

bool PlayerLook::isAccesories(std::string_view slot) {
    return isSlotAmong(slot, accessorySlots);
}

std::string PlayerLook::getSlotNameByType(std::string_view slot) {
    std::string prefix = isClothes(slot) ? "clothes-" : isAccesories(slot) ? "accessories-" : "";
    return prefix.append(slot);
}

std::string PlayerLook::getFileName(std::string_view slot) const {
    if (shouldUseAtlas(slot)) return getAtlasFileName(slot);
    const int id = getItemId(slot);
    return id != 0 ? getImageFileName(id, slot) : std::string();
}

std::string PlayerLook::getAtlasFileName(std::string_view slot) const {
    // All clothes slots share one stem: id 502 gives "clothes502.atlas", without the slot's name.
    const std::string stem = isClothes(slot) ? "clothes" : getSlotNameByType(slot);
    return stem + std::to_string(getItemId(slot)) + ".atlas";
}

std::string PlayerLook::getImageFileName(int id, std::string_view slot) {
    return std::to_string(id) + "_" + getSlotNameByType(slot) + ".png";
}
