#pragma once

#include <memory>
#include <string>
#include <unordered_map>

#include "platform/audio/SoundSource.h"

/// Opens sound files: short ones are decoded once and kept, long ones are streamed. GL thread only.
class SoundLibrary {
public:
    /// Null when the file cannot be played.
    std::shared_ptr<SoundSource> open(const std::string& fullPath);
    void clear();

private:
    void keep(const std::string& fullPath, std::shared_ptr<SoundSource> clip);

    struct KeptClip {
        std::shared_ptr<SoundSource> clip;
        size_t lastUse = 0;
    };

    std::unordered_map<std::string, KeptClip> clips;
    size_t keptFrames = 0;
    size_t useCount = 0;
};
