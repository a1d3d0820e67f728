/*
 * Builds skeleton data from JSON text. The text is parsed into a document, whose sections are then
 * read in an order that lets later ones look up what earlier ones defined. Damage found on the way
 * is thrown as an exception and caught in readText, so callers get either complete data or null.
 */
#include "platform/skeleton/json/SkeletonJson.h"

#include <rapidjson/document.h>

#include "platform/files/EngineFileUtils.h"
#include "platform/skeleton/json/SkeletonJsonSections.h"

namespace {

EngineRect readBounds(const SkeletonJsonField& header) {
    return {header["x"].number(), header["y"].number(), header["width"].number(), header["height"].number()};
}

SkeletonBoneData readBone(const SkeletonJsonField& bone, const SkeletonData& data, float scale) {
    // The search covers just the bones read so far. A parent therefore has to come before its
    // children in the file, which also rules out cycles.
    const SkeletonJsonField parent = bone["parent"];
    return {.name = bone["name"].text(),
            .parent = parent.isPresent() ? DamagedSkeletonFile::unlessFound(data.findBoneIndex(parent.text())) : -1,
            .setup = readSkeletonPlacement(bone, scale)};
}

SkeletonSlotData readSlot(const SkeletonJsonField& slot, const SkeletonData& data) {
    return {.name = slot["name"].text(),
            .index = static_cast<int>(data.slots.size()),
            .bone = DamagedSkeletonFile::unlessFound(data.findBoneIndex(slot["bone"].text())),
            .color = slot["color"].color(),
            .attachmentName = slot["attachment"].text()};
}

SkeletonData readSections(const SkeletonJsonField& file, const SkeletonAtlas* atlas, float scale) {
    SkeletonData data;
    // The bounds keep the file's own units, as the scale is not applied to them.
    data.bounds = readBounds(file["skeleton"]);
    for (const SkeletonJsonField& bone : file["bones"].elements()) data.bones.push_back(readBone(bone, data, scale));
    DamagedSkeletonFile::unless(!data.bones.empty());

    // Slots name bones, and skins and animations are handed the data read so far, so this order
    // must stay.
    for (const SkeletonJsonField& slot : file["slots"].elements()) data.slots.push_back(readSlot(slot, data));
    data.skins = readSkeletonSkins(file["skins"], data, atlas, scale);
    for (const SkeletonJsonField& event : file["events"].members()) {
        data.events.push_back(readSkeletonEvent(event, {}));
        // An event is named by its key in the section, not by a value inside it.
        data.events.back().name = event.getKey();
    }
    for (const SkeletonJsonField& animation : file["animations"].members())
        data.animations.push_back(readSkeletonAnimation(animation, data, scale));
    return data;
}

}  // namespace

SkeletonPlacement readSkeletonPlacement(const SkeletonJsonField& owner, float scale) {
    // Only the position is a length, so only it is scaled. Angles and scale factors are the same
    // at every size.
    return {.position = owner.pair("x", "y") * scale,
            .rotation = owner["rotation"].number(),
            .scale = owner.pair("scaleX", "scaleY", 1),
            .shear = owner.pair("shearX", "shearY")};
}

// Values that are left out fall back to the defaults, which lets one event build on another. The
// name comes from the defaults alone, and the time from the values alone.
SkeletonEvent readSkeletonEvent(const SkeletonJsonField& values, SkeletonEvent defaults) {
    return {.name = std::move(defaults.name),
            .time = values["time"].number(),
            .intValue = values["int"].integer(defaults.intValue),
            .floatValue = values["float"].number(defaults.floatValue),
            .stringValue = values["string"].text(defaults.stringValue)};
}

std::shared_ptr<const SkeletonData> SkeletonJson::readFile(const std::string& path) const {
    return readText(EngineFileUtils::get().getStringFromFile(path));
}

std::shared_ptr<const SkeletonData> SkeletonJson::readText(const std::string& json) const {
    // The iterative parser cannot overflow the stack, however deeply a damaged file nests.
    rapidjson::Document document;
    // Empty text is a parse error too, so it also ends in null.
    if (document.Parse<rapidjson::kParseIterativeFlag>(json.c_str()).HasParseError()) return nullptr;

    try {
        // The fields point into the document, which has to stay alive until the sections have been
        // read.
        return std::make_shared<const SkeletonData>(readSections(SkeletonJsonField(&document), atlas, scale));
    } catch (const DamagedSkeletonFile&) {
        // The partly filled data was local to readSections and is already gone.
        return nullptr;
    }
}
