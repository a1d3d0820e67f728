/*
 * Polls the process's resident memory on a thread of its own, and copies /proc/self/smaps whenever
 * a reading goes above those before it. The GL thread only leaves word of the frame and screen
 * through noteFrame; the watcher files its readings under that frame. Both meet in Shared, under
 * its mutex. The constructor writes the starting state before the watcher starts, and the
 * destructor joins the watcher before it writes the report.
 */
#include "bench/game/PeakMapProbe.h"

#include <fcntl.h>
#include <malloc.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <fstream>
#include <mutex>
#include <utility>
#include <vector>

#include "platform/base/EngineRef.h"

namespace {

constexpr std::chrono::milliseconds kPoll{2};
/// The map is taken only while the resident memory is this close to its peak, so that it shows what made the peak.
constexpr long kNearPeakKilobytes = 512;

// Gives the number after a field's name, or 0 if the field is not there. From "VmRSS:   1234 kB"
// atol skips the blanks and stops at the one before kB, which gives 1234.
long statusKilobytes(std::string_view status, std::string_view field) {
    const auto at = status.find(field);
    if (at == std::string::npos) return 0;
    return std::atol(status.data() + at + field.size());
}

/// Frames of a season, more than enough.
constexpr std::size_t kMostFrames = 100000;
/// The probe's own buffers are made and touched before it watches, so that taking a map moves no peak.
constexpr std::size_t kLargestMap = 8 * 1024 * 1024;

/// Reads the whole file into `into`, which keeps its size: what it holds ends at the returned length.
std::size_t readInto(const char* path, std::vector<char>& into) {
    const int file = ::open(path, O_RDONLY | O_CLOEXEC);
    if (file < 0) return 0;
    std::size_t length = 0;
    // A file under /proc may arrive in several pieces, so reading goes on until a read gives
    // nothing or the buffer is full; a longer file is cut there. A failed read counts as 0 bytes,
    // since adding -1 would spoil the length.
    for (ssize_t got = 1; got > 0 && length < into.size(); length += static_cast<std::size_t>(got)) {
        got = ::read(file, into.data() + length, into.size() - length);
        if (got < 0) got = 0;
    }
    ::close(file);
    return length;
}

}  // namespace

// The mutex guards what noteFrame and the watcher both touch: the frame, the texts, the screens
// and the table of highest readings. The status and reading buffers belong to the watcher alone
// once it runs, and the destructor reads the rest only after joining it.
struct PeakMapProbe::Shared {
    std::atomic<bool> stopping{false};
    std::mutex mutex;
    // The texts are cut to 1,000 characters before they are stored, so these strings of 1,024 have
    // no need to grow while the probe watches.
    std::string screen = std::string(1024, ' ');
    std::size_t frame = 0;
    // This is the reading that the kept map belongs to, while ownPeakKilobytes is the highest
    // reading so far up to lastFrame. The second running ahead of the first is what calls for a
    // new map.
    long peakKilobytes = 0;
    long ownPeakKilobytes = 0;
    /// With MARVANE_PEAK_MAP_LAST_FRAME, the map is of the highest point up to that frame, such as a season's intro.
    std::size_t lastFrame = kMostFrames;
    std::vector<char> status = std::vector<char>(kLargestMap / 64, ' ');
    std::vector<char> reading = std::vector<char>(kLargestMap, ' ');
    std::vector<char> map = std::vector<char>(kLargestMap, ' ');
    std::size_t mapLength = 0;
    std::string mapScreen = std::string(1024, ' ');
    std::string detail = std::string(1024, ' ');
    std::string mapDetail = std::string(1024, ' ');
    struct mallinfo2 heap {};
    std::size_t mapFrame = 0;
    /// The highest resident memory seen during each frame, and from which frame on each screen showed.
    std::vector<long> highestByFrame = std::vector<long>(kMostFrames, 0);
    std::vector<std::pair<std::size_t, std::string>> screens;

    // The last frame itself still counts: with a setting of 600, frame 600 can move the peak and
    // frame 601 cannot.
    bool isWithinFrames() const { return frame <= lastFrame; }
};

PeakMapProbe::PeakMapProbe() {
    const char* setting = std::getenv("MARVANE_PEAK_MAP");
    if (!setting || !*setting) return;
    static int probes = 0;
    // The count goes up with each probe in the process, so a setting of "map" gives "map.1" and
    // "map.1.start", then "map.2" and "map.2.start".
    path = std::string(setting) + "." + std::to_string(++probes);
    shared = std::make_shared<Shared>();
    if (const char* last = std::getenv("MARVANE_PEAK_MAP_LAST_FRAME"); last && *last)
        shared->lastFrame = std::strtoul(last, nullptr, 10);
    // Has to come before the watcher starts, because both fill the status and reading buffers
    // without a lock.
    writeStart();
    watcher = std::thread([shared = shared] {
        while (!shared->stopping) {
            const std::string_view status(shared->status.data(), readInto("/proc/self/status", shared->status));
            const long now = statusKilobytes(status, "VmRSS:");
            // The season's own peak, which lies below the process's when an earlier season's was higher.
            long ownPeak = 0;
            bool isWithin = false;
            {
                // Held only for the bookkeeping and released before smaps is read, so that
                // noteFrame does not keep the GL thread waiting for that long read.
                const std::lock_guard lock(shared->mutex);
                long& highest = shared->highestByFrame[std::min(shared->frame, kMostFrames - 1)];
                highest = std::max(highest, now);
                isWithin = shared->isWithinFrames();
                if (isWithin) shared->ownPeakKilobytes = std::max(shared->ownPeakKilobytes, now);
                ownPeak = shared->ownPeakKilobytes;
            }
            // A reading that raises the peak equals it, so its map is taken in the same round.
            // Storing ownPeak in peakKilobytes then closes this branch until a higher reading
            // comes: after 300,000 kB, another 300,000 takes no map, but 300,004 does.
            if (isWithin && ownPeak > shared->peakKilobytes && now + kNearPeakKilobytes >= ownPeak) {
                const std::size_t length = readInto("/proc/self/smaps", shared->reading);
                const struct mallinfo2 heap = mallinfo2();
                const std::lock_guard lock(shared->mutex);
                shared->peakKilobytes = ownPeak;
                // Swapping exchanges the two buffers without copying or allocating; the next
                // reading overwrites the older map.
                std::swap(shared->map, shared->reading);
                shared->mapLength = length;
                shared->mapScreen.assign(shared->screen, 0, std::min(shared->screen.size(), std::size_t{1000}));
                shared->mapFrame = shared->frame;
                shared->mapDetail.assign(shared->detail);
                shared->heap = heap;
            }
            std::this_thread::sleep_for(kPoll);
        }
    });
}

PeakMapProbe::~PeakMapProbe() {
    if (!shared) return;
    // The watcher looks at this flag once a round, so the join waits for the current round and its
    // sleep at most. After it no other thread uses Shared, and the report needs no lock.
    shared->stopping = true;
    watcher.join();
    std::ofstream out(path);
    constexpr std::size_t kKilobyte = 1024;
    out << "peak " << shared->peakKilobytes << " kB at frame " << shared->mapFrame << ", " << shared->mapScreen << "; "
        << shared->mapDetail << "\nmalloc: heaps " << shared->heap.arena / kKilobyte << " kB, in use "
        << shared->heap.uordblks / kKilobyte << " kB, free " << shared->heap.fordblks / kKilobyte
        << " kB, mapped blocks " << shared->heap.hblkhd / kKilobyte << " kB in " << shared->heap.hblks << "\n";
    for (std::size_t index = 0; index < shared->screens.size(); ++index) {
        // Frames past the table's end were counted in its last entry.
        const std::size_t first = std::min(shared->screens[index].first, kMostFrames - 1);
        // A screen lasts until the next one's first frame: with starts at 120 and 300, the first
        // covers entries 120 to 299. The last runs to the table's end, where unused entries are 0.
        // Taking at least one entry keeps the range from being empty when two screens share a
        // start, as max_element would then give an iterator that must not be read.
        const std::size_t end = std::max(first + 1, index + 1 < shared->screens.size()
                                                        ? std::min(shared->screens[index + 1].first, kMostFrames)
                                                        : kMostFrames);
        const long highest = *std::max_element(shared->highestByFrame.begin() + static_cast<std::ptrdiff_t>(first),
                                               shared->highestByFrame.begin() + static_cast<std::ptrdiff_t>(end));
        out << "screen from frame " << first << ": highest " << highest << " kB, " << shared->screens[index].second
            << "\n";
    }
    // Only mapLength bytes are the map; what follows in the buffer is filler or the remains of a
    // longer, earlier one.
    out.write(shared->map.data(), static_cast<std::streamsize>(shared->mapLength));
}

void PeakMapProbe::writeStart() const {
    const std::size_t statusLength = readInto("/proc/self/status", shared->status);
    const std::size_t mapLength = readInto("/proc/self/smaps", shared->reading);
    const struct mallinfo2 heap = mallinfo2();
    const std::string_view status(shared->status.data(), statusLength);
    std::ofstream out(path + ".start");
    constexpr std::size_t kKilobyte = 1024;
    out << "start: resident " << statusKilobytes(status, "VmRSS:") << " kB, anonymous "
        << statusKilobytes(status, "RssAnon:") << " kB, files " << statusKilobytes(status, "RssFile:")
        << " kB; live objects " << EngineRef::liveObjectCount() << "\nmalloc: heaps " << heap.arena / kKilobyte
        << " kB, in use " << heap.uordblks / kKilobyte << " kB, free " << heap.fordblks / kKilobyte
        << " kB, mapped blocks " << heap.hblkhd / kKilobyte << " kB in " << heap.hblks << "\n";
    // Written straight from the reading buffer, which the watcher later uses for its own maps.
    out.write(shared->reading.data(), static_cast<std::streamsize>(mapLength));
}

void PeakMapProbe::noteFrame(std::size_t index, const std::string& screen, const std::string& detail) {
    if (!shared) return;
    const std::lock_guard lock(shared->mutex);
    shared->detail.assign(detail, 0, std::min(detail.size(), std::size_t{1000}));
    // Readings from now until the next call are filed under this index; those before the first
    // call go to entry 0.
    shared->frame = index;
    // An entry is added only when the text differs from the last one, so a screen that comes back
    // later gets a new entry with its own highest reading.
    if (shared->screens.empty() || shared->screens.back().second != screen) shared->screens.emplace_back(index, screen);
    shared->screen.assign(screen, 0, std::min(screen.size(), std::size_t{1000}));
}
