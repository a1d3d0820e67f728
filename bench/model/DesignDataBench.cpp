/*
 * Times the loading of design records from JSON files on disk into a fresh GameProfile. The files
 * are written once before the clock starts, into a folder under the system's temporary directory
 * that is then set as the search path, and the folder is removed after the last round.
 */
#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>

#include "model/data/GameProfile.h"
#include "platform/files/EngineFileUtils.h"

namespace {

// These strings are the inside of a record, without its braces and id, which writeRecords adds.
constexpr const char* kCharacter = R"("name": "Imani", "age": 28, "country": "Kenya", "interests": [1, 4, 5],
    "description": "Can explain any distance in the universe, except the one she keeps.", "gender": "f",
    "look": {"bodyType": 1, "itemIds": {"body": 23000, "hair": 27358, "dress": 1600500}})";
constexpr const char* kChapter = R"("title": "Check-In", "shortDescription": "Meet the guests.", "placeId": 502,
    "description": "Four strangers, a perfect sunset and nothing at all to worry about.")";
constexpr const char* kOutfit = R"("gender": "m", "look": {"itemIds": {"top": 3100000, "bottom": 3100450}})";
constexpr const char* kColor = R"("iconColorRgb": "74, 46, 34", "hsv": "0.1, 0.5, 0.3 1")";

constexpr std::pair<const char*, const char*> kKinds[] = {
    {ProfileKind::kCharacters, kCharacter},
    {ProfileKind::kConversations, kChapter},
    {ProfileKind::kOutfits, kOutfit},
    {ProfileKind::kHairColors, kColor},
};

// Shares the count evenly among the four kinds, one file each: 1,000 gives 250 records a kind,
// with ids 0 to 249 in every file. A remainder is dropped, and a count below four would leave
// files holding only the closing bracket, which is not valid JSON.
void writeRecords(const std::filesystem::path& folder, std::size_t count) {
    std::filesystem::create_directories(folder);
    for (const auto& [kind, fields] : kKinds) {
        std::ofstream file(folder / (std::string(kind) + ".json"));
        for (std::size_t id = 0; id < count / std::size(kKinds); ++id) {
            file << (id == 0 ? '[' : ',') << R"({"profileId": )" << id << ", " << fields << '}';
        }
        file << ']';
    }
}

/// From the files to the records, with both digests.
void DesignDataLoad(benchmark::State& state) {
    const auto folder = std::filesystem::temp_directory_path() / "marvane-design-data-bench";
    writeRecords(folder, state.range());
    EngineFileUtils::get().setSearchPaths({folder.string()});

    for (auto _ : state) {
        // A new object each round makes every load start from nothing; its construction and
        // destruction are timed too.
        GameProfile profiles;
        profiles.loadLocal();
        if (profiles.getAllCharacters().empty()) state.SkipWithError("no record was loaded");
    }
    state.SetItemsProcessed(state.iterations() * state.range());
    std::filesystem::remove_all(folder);
}

// Both counts divide by four, so the items reported are exactly the records written.
BENCHMARK(DesignDataLoad)->Arg(1'000)->Arg(10'000)->Unit(benchmark::kMillisecond);

}  // namespace
