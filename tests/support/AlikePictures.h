#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>

#include "platform/render/EngineImage.h"

/// Whether two screens differ at most by the slight shifts of colour of compressed textures, as when a picture loaded
/// ahead is kept compressed and one that had to be decoded at once is not. A misplaced or wrongly blended picture
/// differs by far more.
inline testing::AssertionResult differOnlyByCompression(const EngineImage& one, const EngineImage& other) {
    if (one.getWidth() != other.getWidth() || one.getHeight() != other.getHeight())
        return testing::AssertionFailure() << "the sizes differ";
    constexpr double kMostMeanDifference = 0.25;
    constexpr int kMostDifference = 40;
    const auto left = one.getBytes();
    const auto right = other.getBytes();
    long total = 0;
    int worst = 0;
    for (size_t i = 0; i < left.size(); ++i) {
        const int difference = std::abs(int(left[i]) - int(right[i]));
        total += difference;
        worst = std::max(worst, difference);
    }
    const double mean = double(total) / double(std::max<size_t>(1, left.size()));
    if (mean < kMostMeanDifference && worst <= kMostDifference) return testing::AssertionSuccess();
    return testing::AssertionFailure() << "a channel differs by " << mean << " on average and by " << worst
                                       << " at most";
}
