/// A sprite sheet: the property list of the frames of an image. Each frame that it gives is shown as a sprite.

#include "FuzzSupport.h"
#include "platform/base/ValueAccessors.h"
#include "platform/files/PropertyList.h"
#include "platform/render/EngineSprite.h"
#include "platform/render/EngineSpriteFrameCache.h"
#include "platform/scene/EngineNode.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    startEngine();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const EngineInput engineInput;
    const std::string path = writeInput(textOf(data, size), "sheet.plist");
    EngineSpriteFrameCache& cache = EngineSpriteFrameCache::get();
    if (!cache.addSpriteFramesWithFile(path)) return 0;

    EngineNode* sprites = EngineNode::create();
    for (const auto& [name, frame] : valueMapForKey(PropertyList::readValueMap(path), "frames")) {
        if (EngineSpriteFrame* found = cache.getSpriteFrameByName(name)) {
            sprites->addChild(EngineSprite::createWithSpriteFrame(found));
        }
    }
    showForAFrame(sprites);
    cache.removeSpriteFrames();
    return 0;
}
