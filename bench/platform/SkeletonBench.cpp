/*
 * Times six figures that dance at once: each round updates and visits them all, then finishes the
 * renderer's frame. Their shared skeleton is generated as JSON text, put together by small
 * functions that each write one element from its number, and is read once before the clock starts.
 * Bones and slots are named by their numbers, which is how slots, attachments and timelines find
 * them.
 */
#include <benchmark/benchmark.h>

#include "platform/render/EngineRenderer.h"
#include "platform/skeleton/SkeletonAnimationNode.h"
#include "platform/skeleton/json/SkeletonJson.h"
#include "support/TestFigure.h"

namespace {

constexpr int kFigureCount = 6;
constexpr int kBoneCount = 50;
// Slot i hangs on bone i, so there must not be more slots than bones. A mesh also uses the bone
// after its own: the last one, in slot 36, needs bone 37.
constexpr int kSlotCount = 40;
constexpr int kSlotsPerMesh = 4;
constexpr int kMeshSide = 5;
constexpr float kFrameTime = 1 / 60.f;

// Joins item(0) to item(count - 1) with commas and none at the end, which JSON would refuse. A
// count of zero gives an empty string. The item has to return a std::string for the joining to
// compile.
template <class Item>
std::string listOf(int count, Item item) {
    std::string list;
    for (int i = 0; i < count; ++i) list += (i > 0 ? "," : "") + item(i);
    return list;
}

// The quotes are part of the result, so it can serve as a JSON key or value as it is.
std::string name(int number) {
    return '"' + std::to_string(number) + '"';
}

// The bones form a binary tree: 0 is the root, 1 and 2 hang on it, 3 and 4 on bone 1. A parent
// always comes before its children in the list.
std::string boneJson(int bone) {
    const std::string parent = bone > 0 ? R"(, "parent": )" + name((bone - 1) / 2) : "";
    return R"({"x": 20, "rotation": 15, "name": )" + name(bone) + parent + "}";
}

/// A grid of vertices, each weighted to two bones.
std::string meshJson(int bone) {
    const auto uv = [](int i) { return std::to_string(i % 2) + ", " + std::to_string(i / kMeshSide % 2); };
    // Writes the number of bones, then an index, x, y and weight for each. Vertex 7 of bone 4 is
    // 2, 4, 2, 1, 0.5, 5, 2, 1, 0.5. The two weights have to add up to one.
    const auto vertex = [bone](int i) {
        const std::string anchor =
            ", " + std::to_string(i % kMeshSide) + ", " + std::to_string(i / kMeshSide) + ", 0.5";
        return "2, " + std::to_string(bone) + anchor + ", " + std::to_string(bone + 1) + anchor;
    };
    // Two triangles for each square of the grid. Adding i / 4 skips the last vertex of each row,
    // where no square begins: cell 0 gives 0, 1, 5 and 1, 6, 5, while cell 4 starts at vertex 5.
    const auto cell = [](int i) {
        const std::array steps{0, 1, kMeshSide, 1, kMeshSide + 1, kMeshSide};
        return listOf(steps.size(),
                      [&](int corner) { return std::to_string(i + i / (kMeshSide - 1) + steps[corner]); });
    };
    return R"({"type": "mesh", "uvs": [)" + listOf(kMeshSide * kMeshSide, uv) + R"(], "vertices": [)" +
           listOf(kMeshSide * kMeshSide, vertex) + R"(], "triangles": [)" +
           listOf((kMeshSide - 1) * (kMeshSide - 1), cell) + "]}";
}

/// Every bone turns and moves along an eased curve, and every fourth slot shows a weighted mesh.
std::string busySkeletonJson() {
    const auto slot = [](int i) {
        return R"({"attachment": "grey.png", "name": )" + name(i) + R"(, "bone": )" + name(i) + "}";
    };
    const auto attachment = [](int i) {
        return name(i) + R"(: {"grey.png": )" + (i % kSlotsPerMesh == 0 ? meshJson(i) : "{}") + "}";
    };
    const auto timelines = [](int i) {
        // One list serves both timelines: rotation takes the angle and translation the x. The
        // first and last keys give neither, so the dance ends in the pose it began with and loops
        // without a jump.
        const std::string keys = R"([{"curve": [0.4, 0, 0.6, 1]}, {"time": 1, "angle": 30, "x": 5}, {"time": 1.2}])";
        return name(i) + R"(: {"rotate": )" + keys + R"(, "translate": )" + keys + "}";
    };
    return R"({"bones": [)" + listOf(kBoneCount, boneJson) + R"(], "slots": [)" + listOf(kSlotCount, slot) +
           R"(], "skins": [{"attachments": {)" + listOf(kSlotCount, attachment) +
           R"(}}], "animations": {"dance": {"bones": {)" + listOf(kBoneCount, timelines) + "}}}}";
}

void poseAndBatchSixSkeletons(benchmark::State& state) {
    const TestFigure files;
    const auto data = SkeletonJson(SkeletonAtlas::fromFile(files.atlasPath()).get()).readText(busySkeletonJson());
    // The text is made by hand above, so a mistake in it shows here as an error instead of as a
    // time.
    if (!data) return state.SkipWithError("the generated skeleton was refused");

    std::vector<AutoManagedPtr<SkeletonAnimationNode>> figures;
    for (int i = 0; i < kFigureCount; ++i) {
        figures.emplace_back(SkeletonAnimationNode::create(data))->setAnimation(0, "dance", true);
    }
    EngineRenderer renderer;
    renderer.setScreen({750, 1448}, {0, 0, 750, 1448});
    renderer.setRasterisingScreen(false);

    for (auto _ : state) {
        for (const auto& figure : figures) {
            figure->update(kFrameTime);
            figure->visit(renderer, EngineTransform::translation({375, 700}));
        }
        // Comes after all six figures, so that they are batched as one frame.
        renderer.finishFrame();
    }
    state.counters["triangles"] = renderer.getLastFrameStats().triangles;
    state.counters["drawCalls"] = renderer.getLastFrameStats().drawCalls;
}
BENCHMARK(poseAndBatchSixSkeletons)->Unit(benchmark::kMillisecond);

}  // namespace
