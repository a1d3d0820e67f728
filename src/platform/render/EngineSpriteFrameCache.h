#pragma once

#include <string>
#include <unordered_map>

#include "platform/base/AutoManagedPtr.h"
#include "platform/render/EngineSpriteFrame.h"

/// Sprite frames by name, read from sprite sheets (docs/particles-and-sheets.md). GL thread only.
class EngineSpriteFrameCache {
public:
    static EngineSpriteFrameCache& get();

    /// Adds a sheet's frames, replacing those of the same names. False when the sheet or its image cannot be read.
    bool addSpriteFramesWithFile(const std::string& sheetFile);
    void addSpriteFrame(EngineSpriteFrame* frame, const std::string& name);

    /// Null when no frame has that name.
    EngineSpriteFrame* getSpriteFrameByName(const std::string& name) const;

    /// Drops the frames that only the cache holds.
    void removeUnusedSpriteFrames();
    void removeSpriteFrames();

private:
    std::unordered_map<std::string, AutoManagedPtr<EngineSpriteFrame>> frames;
};
