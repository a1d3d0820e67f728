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
    /// Has one of the engine's workers decode a short file, or open a long one for the next `open` of it, so that
    /// opening it later costs nothing. A stream that is not played, or whose file changes meanwhile, is let go.
    void preload(const std::string& fullPath);
    /// Whether the file is kept decoded, or a worker has been asked to make it ready.
    bool isPrepared(const std::string& fullPath);
    void clear();

private:
    class Decoding;
    struct Prepared;

    using DecodingList = std::deque<std::pair<std::string, std::shared_ptr<Decoding>>>;

    struct WaitingStream {
        std::string fullPath;
        std::shared_ptr<Prepared> prepared;
    };

    DecodingList::iterator findDecoding(const std::string& fullPath);
    void keepDecoded();
    /// A clip is kept, a stream waits for its sound.
    void setAside(const std::string& fullPath, Prepared prepared);
    /// Null when none waits, or its file has changed since.
    std::shared_ptr<SoundSource> takeStream(const std::string& fullPath);
    void keep(const std::string& fullPath, std::shared_ptr<SoundSource> clip);

    struct KeptClip {
        std::shared_ptr<SoundSource> clip;
        size_t lastUse = 0;
    };

    std::unordered_map<std::string, KeptClip> clips;
    /// Preloads that a worker decodes, oldest first.
    DecodingList decoding;
    /// Long files opened ahead, oldest first.
    std::deque<WaitingStream> streams;
    size_t keptFrames = 0;
    size_t useCount = 0;
};
