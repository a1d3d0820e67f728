/*
 * Reads a sheet's property list into regions of one shared texture and keeps the resulting frames
 * in a map by name. Lookups lend out the map's own pointers, so a caller that keeps a frame must
 * hold a reference before either removal runs.
 */
#include "platform/render/EngineSpriteFrameCache.h"

#include "platform/base/ValueAccessors.h"
#include "platform/files/PropertyList.h"
#include "platform/render/EngineTextureCache.h"

namespace {

TextureRegion readRegion(const EngineValueMap& frame) {
    const auto number = [&](std::string_view key) { return floatForKey(frame, key); };
    const EngineVec2 trimmedBefore{number("trimLeft"), number("trimBottom")};
    const EngineVec2 trimmedAfter{number("trimRight"), number("trimTop")};

    TextureRegion region;
    region.rect = {number("x"), number("y"), number("width"), number("height")};
    region.rotated = boolForKey(frame, "rotated");
    // Trims of 10 left and 4 right around a width of 50 give offset 3 and original width 64;
    // getTrimmedRect then finds the left edge at (64 - 50) / 2 + 3 = 10.
    region.offset = (trimmedBefore - trimmedAfter) / 2;
    region.originalSize = region.rect.size + EngineSize(trimmedBefore + trimmedAfter);
    return region;
}

}  // namespace

EngineSpriteFrameCache& EngineSpriteFrameCache::get() {
    // Never destroyed: by the time statics are, the GL context is gone.
    static auto* const instance = new EngineSpriteFrameCache;
    return *instance;
}

bool EngineSpriteFrameCache::addSpriteFramesWithFile(const std::string& sheetFile) {
    const EngineValueMap sheet = PropertyList::readValueMap(sheetFile);
    EngineTexture* texture = EngineTextureCache::get().addImageNamedBy(stringForKey(sheet, "texture"), sheetFile);
    if (!texture) return false;

    for (const auto& [name, description] : valueMapForKey(sheet, "frames")) {
        const TextureRegion region = readRegion(description.asValueMap());
        // An empty region is skipped without failing the sheet, and an earlier frame of that name
        // stays.
        if (!region.rect.size.isEmpty()) addSpriteFrame(EngineSpriteFrame::createWithTexture(texture, region), name);
    }
    return true;
}

void EngineSpriteFrameCache::addSpriteFrame(EngineSpriteFrame* frame, const std::string& name) {
    // Keeping null out lets removeUnusedSpriteFrames dereference every entry unchecked.
    if (frame) frames[name] = frame;
}

EngineSpriteFrame* EngineSpriteFrameCache::getSpriteFrameByName(const std::string& name) const {
    const auto found = frames.find(name);
    return found == frames.end() ? nullptr : found->second.get();
}

void EngineSpriteFrameCache::removeUnusedSpriteFrames() {
    // The one reference left is the map's own.
    std::erase_if(frames, [](const auto& entry) { return entry.second->getReferenceCount() == 1; });
}

void EngineSpriteFrameCache::removeSpriteFrames() {
    frames.clear();
}
