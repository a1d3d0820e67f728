/*
 * Times the core's utilities one by one on generated input: the cipher on a mebibyte of letters,
 * JSON and MessagePack on 5,000 records, the text filter against 55,000 words, and the thread
 * controller's loop. The input is built before the timed loop. The cipher, JSON and wire
 * benchmarks hand their work to measureThroughput, which also reports a byte rate; the last two
 * run loops of their own without one.
 */
#include <benchmark/benchmark.h>

#include <sstream>

#include "core/crypto/Cipher.h"
#include "core/json/JsonConverter.h"
#include "core/json/JsonUtils.h"
#include "core/random/SqRandom.h"
#include "core/text/TextFilter.h"
#include "core/threads/ThreadController.h"
#include "core/wire/MessagePack.h"
#include "core/wire/VariantJson.h"
#include "platform/files/EngineFileUtils.h"
#include "platform/files/PropertyList.h"
#include "support/TemporaryFolder.h"

namespace {

constexpr std::size_t kSaveSize = 1 << 20;
constexpr const char* kKey = "a player's name 17";
constexpr int kListedWords = 55'000;
constexpr int kRecords = 5'000;

std::string randomLetters(std::size_t count) {
    std::string text(count, ' ');
    for (char& c : text) c = static_cast<char>(SqRandom::getIntInRange('a', 'z' + 1));
    return text;
}

std::string designDataText() {
    EngineValueVector records;
    for (int id = 0; id < kRecords; ++id) {
        // Dividing by 7 gives fractions without an end except at multiples of 7: record 3 weighs
        // 0.428571... and lists the items 3, 4 and 5.
        records.push_back(EngineValueMap{{"profileId", id},
                                         {"name", randomLetters(24)},
                                         {"weight", id / 7.0},
                                         {"items", EngineValueVector{id, id + 1, id + 2}}});
    }
    return JsonConverter::strFromValueVector(records, true);
}

veskwire::variant variantOf(const std::string& text) {
    std::istringstream in(text);
    veskwire::variant value;
    veskwire::json::deserialize(in, value);
    return value;
}

std::string packed(const veskwire::variant& value) {
    std::ostringstream out;
    veskwire::msgpack::serialize(value, out);
    // On an rvalue stream, str() can hand over the buffer instead of copying it, which keeps a
    // copy out of the measured time.
    return std::move(out).str();
}

template <typename Work>
void measureThroughput(benchmark::State& state, std::size_t bytes, Work work) {
    // Passing on the result keeps the compiler from dropping work that nobody reads.
    for (auto _ : state) benchmark::DoNotOptimize(work());
    state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(bytes));
}

void CipherEncryptsASave(benchmark::State& state) {
    const std::string save = randomLetters(kSaveSize);
    measureThroughput(state, kSaveSize, [&] { return veskutils::encryption::encrypt(save, kKey); });
}
BENCHMARK(CipherEncryptsASave);

void CipherDecryptsASave(benchmark::State& state) {
    const std::string file = veskutils::encryption::encrypt(randomLetters(kSaveSize), kKey);
    // The rate counts the plain letters, not the length of the encrypted file, so it compares
    // directly with that of encryption.
    measureThroughput(state, kSaveSize, [&] { return veskutils::encryption::decrypt(file, kKey); });
}
BENCHMARK(CipherDecryptsASave);

void JsonReadsDesignData(benchmark::State& state) {
    const std::string text = designDataText();
    measureThroughput(state, text.size(), [&] { return veskutils::json::toEngineValue(text); });
}
BENCHMARK(JsonReadsDesignData);

void WirePacksARequest(benchmark::State& state) {
    const std::string text = designDataText();
    // Parsing the JSON into a variant is timed along with the packing, and the rate is by the
    // length of the JSON text. WireUnpacksAnAnswer counts packed bytes, so the two rates have
    // different bases.
    measureThroughput(state, text.size(), [&] { return packed(variantOf(text)); });
}
BENCHMARK(WirePacksARequest);

void WireUnpacksAnAnswer(benchmark::State& state) {
    const std::string bytes = packed(variantOf(designDataText()));
    measureThroughput(state, bytes.size(), [&] {
        // Reading uses up the stream, so each iteration needs a new one, and copying the bytes
        // into it is part of the time.
        std::istringstream in(bytes);
        veskwire::variant value;
        return veskwire::msgpack::deserialize(in, value);
    });
}
BENCHMARK(WireUnpacksAnAnswer);

/// An allowed text is the dear case: nothing ends the search early.
void TextFilterChecksASentence(benchmark::State& state) {
    SqRandom::seed(1);
    EngineValueVector words;
    for (int i = 0; i < kListedWords; ++i) words.push_back(randomLetters(SqRandom::getIntInRange(7, 13)));
    const TemporaryFolder folder;
    // The list has to be on the disk, and the root path set, before the filter looks for it.
    folder.write("55000-profanity_list.plist", PropertyList::serialize(words));
    EngineFileUtils::get().setDefaultResourceRootPath(folder.path());

    TextFilter filter;
    const std::string sentence = "Meet me down by the lagoon after sunset, and bring the others along too";
    // With no words there would be nothing to search for, and a refused sentence could end the
    // search early. Either is reported as an error, and the loop below then does not run.
    if (filter.getBlacklistedWords().empty() || !filter.isTextAllowed(sentence)) state.SkipWithError("bad word list");
    for (auto _ : state) benchmark::DoNotOptimize(filter.isTextAllowed(sentence));
}
BENCHMARK(TextFilterChecksASentence);

// The argument is the number of tasks waiting, so the run with 0 shows the bare cost of the loop
// and the one with 20 what waiting tasks add.
void ThreadsRunAFrameWithNothingDue(benchmark::State& state) {
    constexpr double kFarAway = 3600;
    ThreadController threads(1);
    for (int i = 0; i < state.range(); ++i) threads.runWithDelay([] {}, kFarAway, "waiting");
    for (auto _ : state) threads.glThreadLoop();
}
BENCHMARK(ThreadsRunAFrameWithNothingDue)->Arg(0)->Arg(20);

}  // namespace
