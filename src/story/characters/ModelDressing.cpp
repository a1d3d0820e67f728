/*
 * Dresses the skeleton while keeping three things in step: the ids in the worn look, the leases on
 * item files and the attachments on show. An id leads to a file name through the look, the file to
 * an atlas through the cache, and each region's name to the slot it fills. Leases are kept in
 * wornItems for the look's items, in looseAtlases for pictures outside the look, and in watchAtlas
 * for the watch state. When an item or a watch is replaced, the new atlas is leased before the old
 * lease goes.
 */
#include <algorithm>
#include <array>
#include <utility>

#include "model/looks/LookSlots.h"
#include "platform/render/EngineTextureCache.h"
#include "story/characters/Model.h"
#include "ui/skeleton/AtlasCache.h"
#include "ui/skeleton/VeskSkeletonAnimation.h"

namespace {

constexpr std::array<std::string_view, 6> kStraightAlphaSlots{LookSlot::kHair,    LookSlot::kEyebrows,
                                                              LookSlot::kEyelids, LookSlot::kHeadLips,
                                                              LookSlot::kNose,    LookSlot::kEyeShadow};

constexpr const char* kWatchGlowSlot = "watch-glow";

struct WatchAtlases {
    const char* green;
    const char* red;  ///< Also the plain watch, with its light off.
};
/// The women's watches, then the men's.
constexpr std::array<WatchAtlases, 2> watchAtlases{
    {{"28996_watch.atlas", "28997_watch.atlas"}, {"28998_watch.atlas", "28999_watch.atlas"}}};

/// "810_accessories-necklace.png" fills "accessories-necklace".
std::string_view slotOf(const SkeletonAtlasRegion& region) {
    const std::string_view name = Model::getNameForRegion(region.name);
    // Without a dot, find gives npos and the whole name is kept.
    return name.substr(0, name.find('.'));
}

AtlasLease leaseItem(const std::string& file, std::string_view slot) {
    if (file.empty()) return {};

    EngineTextureCache& textures = EngineTextureCache::get();
    // The premultiply switch belongs to the shared texture cache, so it is set for this one load
    // and then put back; otherwise later textures would load in this slot's mode.
    const bool wasPremultiplying = textures.isPremultiplyOnLoad();
    textures.setPremultiplyOnLoad(Model::shouldPremultiplyImageForItemType(slot));
    AtlasLease item(PlayerLook::shouldUseAtlas(slot) ? AtlasCache::getAtlas(file)
                                                     : AtlasCache::getAtlasFromImage(file));
    textures.setPremultiplyOnLoad(wasPremultiplying);
    return item;
}

}  // namespace

void Model::setLook(const PlayerLook* newLook) {
    if (!newLook) return;

    // Held until the new look is on, so that the items of both are not freed and read again.
    const WornItems previous = takeOffEverything();
    copyColorsAndBody(*newLook);
    setItemsFromLook(*newLook);
    setCustomSlotShaders();
}

void Model::setItemsFromLook(const PlayerLook& newLook) {
    // A copy, since the look that was handed in may be the worn one.
    const PlayerLook::ItemIds items = newLook.itemIds;
    // With hair 10 and shoes 5 worn, a new look of hair 12 and shoes 0 drops the shoes entry here.
    // The loop then sets hair to 12, and loadItem writes nothing for the 0.
    resetItemsForLook(newLook);
    for (const auto& [slot, id] : items) loadItem(id, slot);
}

/// The worn look keeps only the slots that the new one fills; those are filled again next.
void Model::resetItemsForLook(const PlayerLook& newLook) {
    std::erase_if(look->itemIds, [&](const auto& item) {
        const auto named = newLook.itemIds.find(item.first);
        return named == newLook.itemIds.end() || named->second <= 0;
    });
}

void Model::copyColorsAndBody(const PlayerLook& source) {
    look->bodyType = source.bodyType;
    look->slotToSkinColorMapId = source.slotToSkinColorMapId;
    look->characterHairstyleId = source.characterHairstyleId;
    look->characterSkinColorId = source.getCharacterSkinColorId();
    look->characterHairColorId = source.getCharacterHairColorId();
    // The remaining colours are used by the table of colour rules on custom faces alone, so on a
    // standard face the worn look keeps its earlier ids for them.
    if (!customFacials) return;

    look->characterEyeColorId = source.getCharacterEyeColorId();
    look->characterLipColorId = source.getCharacterLipColorId();
    look->characterEyeshadowColorId = source.getCharacterEyeshadowColorId();
    look->characterEyebrowColorId = source.getCharacterEyebrowColorId();
}

void Model::cleanLook() {
    takeOffEverything();
}

Model::WornItems Model::takeOffEverything() {
    for (const auto& [slot, item] : wornItems) takeOff(item);
    // The leases pass to the caller, who decides how long the files stay held: setLook keeps them
    // until it is done, cleanLook drops them at once.
    return std::exchange(wornItems, {});
}

/// A slot that another item has filled since is left to that item.
void Model::takeOff(const AtlasLease& item) {
    for (const SkeletonAtlasRegion& region : item.getRegions()) {
        const SkeletonAttachment* shown = skeleton->getAttachmentRenderedInSlot(slotOf(region));
        // Comparing textures tells whose picture is on show, since regions of different items can
        // name the same skeleton slot.
        if (shown && shown->getTexture() == region.texture) skeleton->removeAttachment(slotOf(region));
    }
}

void Model::addFromLook(const PlayerLook* source, ChangeLookType lookType) {
    if (!source) return;

    // Copied before the removal, which strips entries from the worn look and would empty the
    // source if that is the same look.
    const PlayerLook::ItemIds items = source->itemIds;
    removeFromLookType(lookType);
    for (const auto& [slot, id] : items) {
        if (isSlotAmong(slot, slotsOfLookType(lookType))) loadItem(id, slot);
    }
}

void Model::removeFromLookType(ChangeLookType lookType) {
    // removeItem clears the skeleton and the leases but not the look, so the look's own entries
    // are removed separately afterwards.
    for (const std::string& slot : slotsOfLookType(lookType)) removeItem(slot);
    look->removeItemsByLookType(lookType);
}

bool Model::loadItem(int id, const std::string& slot) {
    if (id <= 0) {
        removeItem(slot);
        return false;
    }
    // The id has to be in the look first, because loadAttachmentByType asks the look for the
    // slot's file name. It stays there even if the file turns out to be missing.
    look->setItemId(id, slot);
    return loadAttachmentByType(slot);
}

bool Model::loadAttachmentByType(const std::string& slot) {
    // Leased before the old item is removed, so that an atlas shared by both is not let go in
    // between.
    AtlasLease item = leaseItem(look->getFileName(slot), slot);
    removeItem(slot);
    if (!item.get()) return false;

    // Stored before its regions are shown, so that removeItem can still find the item if a badly
    // named region ends the loading early.
    const AtlasLease& worn = wornItems[slot] = std::move(item);
    return loadAttachementWithAtlas(worn.get());
}

bool Model::removeItem(const std::string& slot) {
    const auto worn = wornItems.find(slot);
    if (worn == wornItems.end()) return false;

    // Must come before the erase, which gives up the lease whose regions are compared here.
    takeOff(worn->second);
    wornItems.erase(worn);
    return true;
}

bool Model::loadAttachmentFromAtlasFile(const std::string& file) {
    return loadLooseAtlas(AtlasCache::getAtlas(file));
}

bool Model::loadAttachmentFromImage(const std::string& file) {
    return loadLooseAtlas(AtlasCache::getAtlasFromImage(file));
}

bool Model::loadLooseAtlas(SkeletonAtlas* counted) {
    // A null atlas adds no lease. Any other is held first and shown second, and stays held even
    // when showing it fails.
    return counted && loadAttachementWithAtlas(looseAtlases.emplace_back(counted).get());
}

bool Model::loadAttachementWithAtlas(const SkeletonAtlas* atlas) {
    if (!atlas) return false;

    for (const SkeletonAtlasRegion& region : atlas->getRegions()) {
        const std::string_view slot = slotOf(region);
        // A region name without an underscore ends the loading; the regions before it stay on the
        // skeleton.
        if (slot.empty()) return false;
        skeleton->setNewAttachmentByName(&region, slot, slot);
    }
    return true;
}

AtlasLease Model::leaseItemFile(const std::string& file, std::string_view slot) {
    return leaseItem(file, slot);
}

bool Model::shouldPremultiplyImageForItemType(std::string_view slot) {
    return std::ranges::find(kStraightAlphaSlots, slot) == kStraightAlphaSlots.end();
}

std::string_view Model::getNameForRegion(std::string_view regionName) {
    const std::size_t underscore = regionName.find('_');
    // Only the first underscore splits the name: "12_a_b.png" gives "a_b.png".
    return underscore == std::string_view::npos ? std::string_view() : regionName.substr(underscore + 1);
}

void Model::setWatchState(WatchState state) {
    // The new state is noted before anything is loaded, and setting the same state again does
    // nothing.
    if (std::exchange(watchState, state) == state) return;
    if (state == WatchState::None) return takeOffWatch();
    // A number outside the enum is remembered, but the watch on show stays as it is.
    if (state != WatchState::Plain && state != WatchState::Green && state != WatchState::Red) return;

    const WatchAtlases& atlases = watchAtlases[isGuySkeleton() ? 1 : 0];
    // Plain and Red share an atlas, so going from one to the other leases it again before the old
    // lease is dropped, and the light set at the end is what tells them apart.
    AtlasLease watch(AtlasCache::getAtlas(state == WatchState::Green ? atlases.green : atlases.red));
    takeOff(watchAtlas);
    watchAtlas = std::move(watch);
    loadAttachementWithAtlas(watchAtlas.get());
    setWatchLightVisibility(state != WatchState::Plain);
}

void Model::takeOffWatch() {
    // Takes off a watch worn as an item of the look, whose entry stays; the next two calls clear
    // both slots whatever picture they show.
    removeItem(LookSlot::kWatch);
    skeleton->removeAttachment(LookSlot::kWatch);
    skeleton->removeAttachment(kWatchGlowSlot);
    watchAtlas = {};
}

void Model::setWatchLightVisibility(bool lit) {
    if (const SkeletonSlot* glow = skeleton->getSlotByName(kWatchGlowSlot))
        skeleton->setSlotAlfa(glow->getIndex(), lit ? kOpaque : 0);
}
