#include "platform/audio/SoundLibrary.h"

#include <algorithm>
#include <vector>

#include "platform/audio/SoundStream.h"

namespace {

constexpr size_t kLongestClipFrames = 3 * StereoFrame::kSampleRate;
/// A minute of sound takes 23 MB.
constexpr size_t kMaxKeptFrames = 60 * StereoFrame::kSampleRate;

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

}  // namespace

std::shared_ptr<SoundSource> SoundLibrary::open(const std::string& fullPath) {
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
    keptFrames = 0;
}
