/// A skeleton file, read against the atlas of the sample's places that the first line names, or none. What it gives is
/// posed in its skins, plays each of its animations for a while, and is drawn.

#include <filesystem>
#include <map>

#include "FuzzSupport.h"
#include "platform/skeleton/SkeletonAnimationNode.h"
#include "platform/skeleton/data/SkeletonAtlas.h"
#include "platform/skeleton/data/SkeletonData.h"
#include "platform/skeleton/data/SkeletonSkin.h"
#include "platform/skeleton/json/SkeletonJson.h"

namespace {

/// Animations past these are read but not played, so that one input stays quick.
constexpr std::size_t kAnimationsPlayed = 6;
constexpr int kStepsPerAnimation = 4;
constexpr float kStepSeconds = 0.3f;

std::map<std::string, std::shared_ptr<SkeletonAtlas>, std::less<>> atlases;

void play(const std::shared_ptr<const SkeletonData>& data) {
    SkeletonAnimationNode* node = SkeletonAnimationNode::create(data);
    if (!node) return;
    Skeleton& skeleton = node->getSkeleton();
    for (const auto& skin : data->skins) skeleton.setSkin(skin);
    for (std::size_t index = 0; index < std::min(kAnimationsPlayed, data->animations.size()); ++index) {
        node->setAnimation(static_cast<int>(index % 2), data->animations[index].getName(), true);
        for (int step = 0; step < kStepsPerAnimation; ++step) node->update(kStepSeconds);
    }
    showForAFrame(node);
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    startEngine();
    for (const auto& file : std::filesystem::directory_iterator(contentFolder() + "/game/places")) {
        const std::filesystem::path& path = file.path();
        if (path.extension() == ".atlas") atlases[path.filename()] = SkeletonAtlas::fromFile(path);
    }
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const EngineInput engineInput;
    std::string_view input = textOf(data, size);
    const auto named = atlases.find(takeLine(input));
    const SkeletonAtlas* atlas = named == atlases.end() ? nullptr : named->second.get();
    if (const auto skeleton = SkeletonJson(atlas).readText(std::string(input))) play(skeleton);
    return 0;
}
