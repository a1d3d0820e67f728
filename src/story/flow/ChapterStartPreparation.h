#pragma once

#include <string>
#include <utility>
#include <vector>

#include "platform/base/AutoManagedPtr.h"

class EngineTexture;

/// The pictures that a chapter's first frame on the stage draws, asked for while its loading screen still shows:
/// workers decode them and quiet frames of that screen give them their storage, so that the first frame of the stage
/// finds them ready. It holds them until the chapter has begun; what it brought in and nothing took up, as when the
/// chapter does not begin after all, leaves the texture cache with it. GL thread only.
class ChapterStartPreparation {
public:
    /// How long the loading screen waits at most for the pictures, so that a slow device still begins the chapter.
    static constexpr float kMostSecondsToWait = 1.5F;

    ChapterStartPreparation(int seasonId, int conversationId);
    ChapterStartPreparation(const ChapterStartPreparation&) = delete;
    ChapterStartPreparation& operator=(const ChapterStartPreparation&) = delete;
    ~ChapterStartPreparation();

    /// The place and occasions that the chapter opens on: where a resumed chapter was left, or its first place.
    static std::pair<int, std::vector<std::string>> placeToOpen(int seasonId, int conversationId);
    /// The files of the pictures that it asks for: those of the place that the chapter opens on.
    static std::vector<std::string> picturesToPrepare(int seasonId, int conversationId);

    /// Whether every picture is decoded and in GL, or the wait has lasted `kMostSecondsToWait`.
    bool isReady(float secondsSinceLastAsked);
    std::size_t countPictures() const { return pictures.size(); }

private:
    struct Held {
        std::string file;
        AutoManagedPtr<EngineTexture> picture;
        /// Whether the texture cache had no picture of that file before.
        bool broughtIn = false;
    };

    std::vector<Held> pictures;
    float secondsWaited = 0;
};
