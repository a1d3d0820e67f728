#pragma once

#include <chrono>
#include <vector>

/// The whole season played by touches, as the tests play it, with each frame drawn and its own work timed.
/// GL thread only.
class Playthrough {
public:
    struct Frame {
        std::chrono::nanoseconds work;
        /// A scene or a screen came or went, or a transition ran, during the frame.
        bool isChange;
    };

    struct Result {
        std::vector<Frame> frames;
        /// The process's peak resident memory after the playthrough.
        double peakMegabytes = 0;
    };

    /// What is drawn on the screen is put together but not handed to GL, but for a few frames when `rasterising`.
    /// Throws when the game does not reach its epilogue.
    static Result play(bool rasterising);
};

/// The highest resident memory of this process so far.
double peakResidentMegabytes();
