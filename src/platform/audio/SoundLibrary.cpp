#include "platform/audio/SoundLibrary.h"

#include <algorithm>
#include <filesystem>
#include <optional>
#include <utility>
#include <vector>

#include "platform/audio/SoundStream.h"
#include "platform/base/EngineHooks.h"
#include "platform/base/MadeOnce.h"
#include "platform/scene/EngineDirector.h"

namespace {

constexpr size_t kLongestClipFrames = 3 * StereoFrame::kSampleRate;
/// Twenty seconds of sound take 7.7 MB: the short sounds of the interface and of a scene or two. The least recently
/// used ones beyond that are decoded again when they next play.
constexpr size_t kMaxKeptFrames = 20 * StereoFrame::kSampleRate;
/// Each holds a file open; a track asked for ahead is played within moments, or not at all.
constexpr size_t kMostStreamsWaiting = 2;

/// A sound decoded whole, which any number of playing sounds can share.
class SoundClip : public SoundSource {
public:
    explicit SoundClip(SoundSource& source) {
        frames.reserve(source.length());
        while (frames.size() < source.length()) {
            const auto piece = source.framesAt(frames.size());
            frames.insert(frames.end(), piece.begin(), piece.end());
        }
    }

    size_t length() const override { return frames.size(); }
    std::span<const StereoFrame> framesAt(size_t position) override { return std::span(frames).subspan(position); }

private:
    std::vector<StereoFrame> frames;
};

std::optional<std::filesystem::file_time_type> lastWriteTime(const std::string& fullPath) {
    std::error_code missing;
    const auto time = std::filesystem::last_write_time(fullPath, missing);
    return missing ? std::nullopt : std::optional(time);
}

}  // namespace

/// What a worker made of a file ahead: a clip to keep, or a stream for one sound, with the file's time then.
struct SoundLibrary::Prepared {
    std::shared_ptr<SoundSource> source;
    bool isStream = false;
    std::optional<std::filesystem::file_time_type> fileTime;
};

/// A file prepared by whichever thread gets to it first. Any thread.
class SoundLibrary::Decoding : public MadeOnce<Prepared> {
public:
    explicit Decoding(const std::string& fullPath)
        : MadeOnce([fullPath] {
              Prepared prepared{.fileTime = lastWriteTime(fullPath)};
              std::unique_ptr<SoundStream> stream = SoundStream::open(fullPath);
              if (!stream) return prepared;
              prepared.isStream = stream->length() > kLongestClipFrames;
              prepared.source = prepared.isStream ? std::shared_ptr<SoundSource>(std::move(stream))
                                                  : std::make_shared<SoundClip>(*stream);
              return prepared;
          }) {}
};

SoundLibrary::SoundLibrary() = default;
SoundLibrary::~SoundLibrary() = default;

std::shared_ptr<SoundSource> SoundLibrary::open(const std::string& fullPath) {
    keepDecoded();
    if (const auto begun = findDecoding(fullPath); begun != decoding.end()) {
        const std::shared_ptr<Decoding> job = begun->second;
        decoding.erase(begun);
        setAside(fullPath, job->take());
    }
    if (std::shared_ptr<SoundSource> stream = takeStream(fullPath)) return stream;
    if (const auto kept = clips.find(fullPath); kept != clips.end()) {
        kept->second.lastUse = ++useCount;
        return kept->second.clip;
    }

    std::unique_ptr<SoundStream> stream = SoundStream::open(fullPath);
    if (!stream || stream->length() > kLongestClipFrames) return stream;

    auto clip = std::make_shared<SoundClip>(*stream);
    keep(fullPath, clip);
    return clip;
}

void SoundLibrary::preload(const std::string& fullPath) {
    if (isPrepared(fullPath)) return;
    auto job = std::make_shared<Decoding>(fullPath);
    decoding.emplace_back(fullPath, job);
    // A sound is played at the earliest after a touch, and the first picture must not wait for the worker's loading
    // of the media libraries.
    EngineDirector::get().runAfterFirstPicture(
        [job] { EngineHooks::get().runInBackground([job] { job->makeUnlessBegun(); }); });
}

bool SoundLibrary::isPrepared(const std::string& fullPath) {
    keepDecoded();
    const bool streamWaits = std::ranges::find(streams, fullPath, &WaitingStream::fullPath) != streams.end();
    return clips.contains(fullPath) || findDecoding(fullPath) != decoding.end() || streamWaits;
}

SoundLibrary::DecodingList::iterator SoundLibrary::findDecoding(const std::string& fullPath) {
    return std::ranges::find(decoding, fullPath, &DecodingList::value_type::first);
}

/// In the order they were asked for, so that the oldest is given up first, up to the first that is not ready.
void SoundLibrary::keepDecoded() {
    while (!decoding.empty() && decoding.front().second->isReady()) {
        auto [fullPath, job] = std::move(decoding.front());
        decoding.pop_front();
        setAside(fullPath, job->take());
    }
}

void SoundLibrary::setAside(const std::string& fullPath, Prepared prepared) {
    if (!prepared.source) return;
    if (!prepared.isStream) return keep(fullPath, std::move(prepared.source));

    streams.push_back({fullPath, std::make_shared<Prepared>(std::move(prepared))});
    if (streams.size() > kMostStreamsWaiting) streams.pop_front();
}

std::shared_ptr<SoundSource> SoundLibrary::takeStream(const std::string& fullPath) {
    const auto waiting = std::ranges::find(streams, fullPath, &WaitingStream::fullPath);
    if (waiting == streams.end()) return nullptr;

    const std::shared_ptr<Prepared> prepared = std::move(waiting->prepared);
    streams.erase(waiting);
    return prepared->fileTime == lastWriteTime(fullPath) ? prepared->source : nullptr;
}

void SoundLibrary::keep(const std::string& fullPath, std::shared_ptr<SoundSource> clip) {
    keptFrames += clip->length();
    clips[fullPath] = {std::move(clip), ++useCount};
    while (keptFrames > kMaxKeptFrames) {
        const auto oldest = std::ranges::min_element(clips, {}, [](const auto& entry) { return entry.second.lastUse; });
        keptFrames -= oldest->second.clip->length();
        clips.erase(oldest);
    }
}

void SoundLibrary::clear() {
    clips.clear();
    decoding.clear();
    streams.clear();
    keptFrames = 0;
}
