#include "platform/audio/SoundLibrary.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "platform/audio/SoundStream.h"
#include "platform/base/EngineHooks.h"
#include "platform/base/MadeOnce.h"

namespace {

constexpr size_t kLongestClipFrames = 3 * StereoFrame::kSampleRate;
/// Twenty seconds of sound take 7.7 MB: the short sounds of the interface and of a scene or two. The least recently
/// used ones beyond that are decoded again when they next play.
constexpr size_t kMaxKeptFrames = 20 * StereoFrame::kSampleRate;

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

/// Null for a file that is too long to keep, or cannot be played.
std::shared_ptr<SoundSource> decodeWhole(const std::string& fullPath) {
    std::unique_ptr<SoundStream> stream = SoundStream::open(fullPath);
    if (!stream || stream->length() > kLongestClipFrames) return nullptr;
    return std::make_shared<SoundClip>(*stream);
}

}  // namespace

/// A short file decoded by whichever thread gets to it first. Any thread.
class SoundLibrary::Decoding : public MadeOnce<std::shared_ptr<SoundSource>> {
public:
    explicit Decoding(const std::string& fullPath) : MadeOnce([fullPath] { return decodeWhole(fullPath); }) {}
};

SoundLibrary::SoundLibrary() = default;
SoundLibrary::~SoundLibrary() = default;

std::shared_ptr<SoundSource> SoundLibrary::open(const std::string& fullPath) {
    keepDecoded();
    if (const auto begun = findDecoding(fullPath); begun != decoding.end()) {
        const std::shared_ptr<Decoding> job = begun->second;
        decoding.erase(begun);
        if (std::shared_ptr<SoundSource> clip = job->take()) keep(fullPath, std::move(clip));
    }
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
    keepDecoded();
    if (clips.contains(fullPath) || findDecoding(fullPath) != decoding.end()) return;
    auto job = std::make_shared<Decoding>(fullPath);
    decoding.emplace_back(fullPath, job);
    EngineHooks::get().runInBackground([job] { job->makeUnlessBegun(); });
}

SoundLibrary::DecodingList::iterator SoundLibrary::findDecoding(const std::string& fullPath) {
    return std::ranges::find(decoding, fullPath, &DecodingList::value_type::first);
}

/// In the order they were asked for, so that the oldest is given up first, up to the first that is not ready.
void SoundLibrary::keepDecoded() {
    while (!decoding.empty() && decoding.front().second->isReady()) {
        auto [fullPath, job] = std::move(decoding.front());
        decoding.pop_front();
        if (std::shared_ptr<SoundSource> clip = job->take()) keep(fullPath, std::move(clip));
    }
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
    keptFrames = 0;
}
