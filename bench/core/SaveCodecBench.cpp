// The save codec beside bare cJSON on the same tree. The argument is the number of chapters: 2,500 make about 1 MB.

#include <benchmark/benchmark.h>
#include <cJSON.h>

#include "core/codec/Decoder.h"
#include "core/codec/Encoder.h"

namespace {

// One record of the measured save, with a whole number, a flag, a fraction, a text, a list and a
// map. The name from encodeType is also the one that factoryReg registers, so the two have to
// change together.
struct Chapter : EngineRef {
    const char* encodeType() const override { return "BenchChapter"; }
    void encode(Encoder& encoder) const override { members(encoder, *this); }
    void initWithDecoder(Decoder& decoder) override { members(decoder, *this); }

    // Serves both directions: encode passes a const Chapter and initWithDecoder a mutable one, so
    // the names and their order cannot differ between writing and reading. A member added here
    // belongs in buildBareTree too, or the two codecs no longer work on the same tree.
    static void members(auto& coder, auto& self) {
        coder.member("conversationId", self.id);
        coder.member("isPassed", self.isPassed);
        coder.member("cameraZoom", self.zoom);
        coder.member("lastLine", self.lastLine);
        coder.member("executedInstructions", self.trace);
        coder.member("notes", self.notes);
    }

    int id = 0;
    bool isPassed = false;
    float zoom = 1;
    std::string lastLine;
    std::vector<int> trace;
    std::map<std::string, int> notes;
};

const FactoryRegister<Chapter> factoryReg("BenchChapter");

using Save = std::map<int, AutoManagedPtr<Chapter>>;

Save makeSave(int chapters) {
    Save save;
    for (int id = 0; id < chapters; ++id) {
        Chapter& chapter = *(save[id] = makeManaged<Chapter>());
        chapter.id = id;
        chapter.zoom = 1.25f;
        chapter.lastLine = "The lanterns come on along the pier, one after the other.";
        // Thirty numbers, from 1000 to 1000 + 29 * 7 = 1203.
        for (int step = 0; step < 30; ++step) chapter.trace.push_back(1000 + step * 7);
        for (int note = 0; note < 5; ++note) chapter.notes["toldTheTruth" + std::to_string(note)] = note;
    }
    return save;
}

std::string encode(const Save& save) {
    Encoder encoder;
    encoder.encodeData(save);
    return encoder.createString().value();
}

// Writes out by hand the members that Chapter::members lists, with the class name in front. The
// caller owns the root, and cJSON_Delete on it frees the nodes below as well.
cJSON* buildBareTree(const Save& save) {
    cJSON* root = cJSON_CreateObject();
    for (const auto& [id, chapter] : save) {
        cJSON* node = cJSON_AddObjectToObject(root, std::to_string(id).c_str());
        cJSON_AddStringToObject(node, "__class__", chapter->encodeType());
        cJSON_AddNumberToObject(node, "conversationId", chapter->id);
        cJSON_AddBoolToObject(node, "isPassed", chapter->isPassed);
        cJSON_AddNumberToObject(node, "cameraZoom", chapter->zoom);
        cJSON_AddStringToObject(node, "lastLine", chapter->lastLine.c_str());
        cJSON* trace = cJSON_AddArrayToObject(node, "executedInstructions");
        for (const int step : chapter->trace) cJSON_AddItemToArray(trace, cJSON_CreateNumber(step));
        cJSON* notes = cJSON_AddObjectToObject(node, "notes");
        for (const auto& [name, value] : chapter->notes) cJSON_AddNumberToObject(notes, name.c_str(), value);
    }
    return root;
}

/// Times `work(save, text)` and reports it by the size of the text.
void measure(benchmark::State& state, const auto& work) {
    // The save and its text are both made before the loop, so neither is timed; each benchmark's
    // work uses the one that it needs.
    const Save save = makeSave(state.range(0));
    const std::string text = encode(save);
    for ([[maybe_unused]] auto iteration : state) work(save, text);
    // The bare cJSON runs are also counted by the length of the Encoder's text, so that rates for
    // the same argument can be compared directly.
    state.SetBytesProcessed(state.iterations() * text.size());
}

void SaveEncode(benchmark::State& state) {
    measure(state, [](const Save& save, const std::string&) { benchmark::DoNotOptimize(encode(save)); });
}

void SaveEncodeBareCJson(benchmark::State& state) {
    measure(state, [](const Save& save, const std::string&) {
        cJSON* root = buildBareTree(save);
        // The printed text is a buffer of its own, which deleting the tree would not free.
        cJSON_free(cJSON_PrintUnformatted(root));
        cJSON_Delete(root);
    });
}

void SaveDecode(benchmark::State& state) {
    measure(state, [](const Save&, const std::string& text) {
        Decoder decoder;
        decoder.loadFromString(text);
        // The decoder and the Save that it gives are made and destroyed in each iteration, so
        // their destruction is timed too.
        benchmark::DoNotOptimize(decoder.take<Save>());
    });
}

// Stops at cJSON's nodes and makes no Chapter, so what SaveDecode takes beyond this is the cost of
// going from text to objects by way of the Decoder.
void SaveDecodeBareCJson(benchmark::State& state) {
    measure(state, [](const Save&, const std::string& text) { cJSON_Delete(cJSON_Parse(text.c_str())); });
}

void saveSizes(benchmark::internal::Benchmark* benchmark) {
    benchmark->Arg(250)->Arg(2'500)->Arg(10'000)->Unit(benchmark::kMillisecond);
}

BENCHMARK(SaveEncode)->Apply(saveSizes);
BENCHMARK(SaveEncodeBareCJson)->Apply(saveSizes);
BENCHMARK(SaveDecode)->Apply(saveSizes);
BENCHMARK(SaveDecodeBareCJson)->Apply(saveSizes);

}  // namespace
