#pragma once

#include <atomic>
#include <memory>
#include <string>
#include <thread>

/// With MARVANE_PEAK_MAP set to a file's name, a thread of the benchmark watches the process's resident memory and
/// keeps the map of its mappings (smaps) from the last moment when the probe's own peak rose, with the frame that was
/// playing then; the map is written to that file, followed by the number of the probe in the process, when the probe
/// ends. The map as the probe begins goes beside it, so that a later season's can be held against the first's. Without
/// the setting it does nothing.
class PeakMapProbe {
public:
    PeakMapProbe();
    ~PeakMapProbe();
    PeakMapProbe(const PeakMapProbe&) = delete;
    PeakMapProbe& operator=(const PeakMapProbe&) = delete;

    bool isWatching() const { return shared != nullptr; }

    /// Called at each frame's end on the GL thread with what was on the screen, and what else the map is to show if
    /// the peak rises then.
    void noteFrame(std::size_t index, const std::string& screen, const std::string& detail);

private:
    /// What the process holds as the probe begins, before the season: to the file's name with ".start" added.
    void writeStart() const;

    struct Shared;
    std::string path;
    std::shared_ptr<Shared> shared;
    std::thread watcher;
};
