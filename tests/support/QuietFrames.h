#pragma once

#include <chrono>
#include <functional>

#include "platform/render/EngineTexture.h"

/// Far more frames than a busy machine spoils in a row.
inline constexpr int kQuietFramesAtMost = 1000;

/// Makes the storage of the pictures to show soon as the quiet frames between shown ones do, until `isDone` holds and
/// a frame makes nothing more, and gives how many it made. A frame counts as quiet only if it is begun a moment ago,
/// and on a busy machine this thread may be held up past that, or while it times one picture, so that a frame makes
/// fewer or none: that is no fault, and the next frame goes on. Only the bound gives up.
inline int makeStorageInQuietFrames(const std::function<bool()>& isDone, int frames = kQuietFramesAtMost) {
    int made = 0;
    for (int frame = 0; frame < frames; ++frame) {
        const int madeNow = EngineTexture::makeStorageAhead(std::chrono::steady_clock::now());
        made += madeNow;
        if (madeNow == 0 && isDone()) break;
    }
    return made;
}
