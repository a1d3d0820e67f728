#pragma once

#include <deque>
#include <memory>
#include <string>
#include <unordered_map>

#include "platform/audio/SoundSource.h"

/// Opens sound files: short ones are decoded once and kept, long ones are streamed. GL thread only.
class SoundLibrary {
public:
    SoundLibrary();
    ~SoundLibrary();

    /// Null when the file cannot be played.
    std::shared_ptr<SoundSource> open(const std::string& fullPath);
    /// Decodes a short file on one of the engine's workers, so that opening it later costs nothing.
    void preload(const std::string& fullPath);
    void clear();

private:
    class Decoding;

    using DecodingList = std::deque<std::pair<std::string, std::shared_ptr<Decoding>>>;

    DecodingList::iterator findDecoding(const std::string& fullPath);
    void keepDecoded();
    void keep(const std::string& fullPath, std::shared_ptr<SoundSource> clip);

    struct KeptClip {
        std::shared_ptr<SoundSource> clip;
        size_t lastUse = 0;
    };

    std::unordered_map<std::string, KeptClip> clips;
    /// Preloads that a worker decodes, oldest first.
    DecodingList decoding;
    size_t keptFrames = 0;
    size_t useCount = 0;
};
