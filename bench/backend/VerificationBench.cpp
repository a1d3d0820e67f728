/*
 * Times the downloader over 3,000 files whose list holds their MD5 digests, beside the md5sum
 * command over files with the same contents. Both benchmarks get their files from writeFiles: the
 * first loads the returned map as its downloads list, the second needs only what lies on the disk.
 * Writing and hashing the files come before the loops, so they are not timed.
 */
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <thread>

#include "backend/downloads/DownloaderController.h"
#include "backend/downloads/DownloadsProfile.h"
#include "core/crypto/Digests.h"
#include "core/threads/ThreadController.h"
#include "platform/files/EngineFileUtils.h"
#include "support/TestPlayer.h"

namespace {

constexpr int kFileCount = 3000;
constexpr std::size_t kFileBytes = 50'000;

/// Writes the files, and gives their downloads list: one item for each.
EngineValueMap writeFiles(const TemporaryFolder& folder) {
    EngineValueMap items;
    for (int id = 0; id < kFileCount; ++id) {
        const std::string name = std::to_string(id) + ".png";
        std::string bytes = name;
        // The name stays at the front and the rest is filled up with x, so no two files share
        // their bytes: file 12 begins with "12.pngxxx".
        bytes.resize(kFileBytes, 'x');
        folder.write("downloads/" + name, bytes);
        const EngineValueMap file{{"f", EngineValue(name)}, {"h", EngineValue(veskutils::encryption::md5(bytes))}};
        items[std::to_string(id)] = EngineValue(EngineValueVector{EngineValue(file)});
    }
    return {{"pictures", EngineValue(items)}};
}

void Verify3000Files(benchmark::State& state) {
    TestPlayer player;
    ThreadController threads;
    DownloadsProfile list;
    DownloaderController downloader;
    list.load(writeFiles(player.data()));
    EngineFileUtils::get().setSearchPaths({player.data().path("downloads")});
    std::set<int> ids;
    for (int id = 0; id < kFileCount; ++id) ids.insert(id);

    for (auto _ : state) {
        if (!downloader.downloadItemsWithIds(ids, false).empty()) state.SkipWithError("a sound file was refused");
    }
}
BENCHMARK(Verify3000Files)->Unit(benchmark::kMillisecond)->UseRealTime();

/// The yardstick: the same files, on as many cores.
void Md5sumOver3000Files(benchmark::State& state) {
    const TemporaryFolder folder;
    writeFiles(folder);
    const unsigned cores = std::max(1u, std::thread::hardware_concurrency());
    // The + 1 makes up for the division's rounding down. With 7 cores each md5sum gets 3000 / 7 +
    // 1 = 429 names, and seven of them cover 3,003; with 428 they would cover 2,996 and leave four
    // files to an eighth process.
    const std::string command = "cd '" + folder.path("downloads") + "' && ls | xargs -P " + std::to_string(cores) +
                                " -n " + std::to_string(kFileCount / cores + 1) + " md5sum >/dev/null";
    for (auto _ : state) {
        if (std::system(command.c_str()) != 0) state.SkipWithError("md5sum failed");
    }
}
BENCHMARK(Md5sumOver3000Files)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
