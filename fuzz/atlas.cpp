/// A skeleton's atlas: the regions of its page images, as text. The first line names the sample's folder beside which
/// the pages are looked for, so that those of the sample's atlases load.

#include "FuzzSupport.h"
#include "platform/skeleton/data/SkeletonAtlas.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    startEngine();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const EngineInput engineInput;
    std::string_view input = textOf(data, size);
    const std::string_view folder = takeLine(input);
    if (folder != "items-hd" && folder != "places") return 0;
    const std::shared_ptr<SkeletonAtlas> atlas =
        SkeletonAtlas::fromText(input, contentFolder() + "/game/" + std::string(folder));
    if (!atlas) return 0;
    for (const SkeletonAtlasRegion& region : atlas->getRegions()) {
        for (const EngineVec2 corner : {EngineVec2{0, 0}, EngineVec2{1, 1}}) (void)region.textureCoordinate(corner);
        expect(atlas->findRegion(region.name) != nullptr, "every region is found by its name");
    }
    return 0;
}
