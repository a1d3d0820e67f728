/*
 * Puts a skeleton under a plain node and plays its animation by a schedule. Both `init` overloads
 * store the two file names and call `loadSkeleton`, which makes the child and takes the node's
 * size from it. Only the entry overload goes on to `startAnimationSequence`, which hides the
 * skeleton until `replay` starts the animation and shows it. The public calls that use the
 * skeleton check for it first, as it can be missing.
 */
#include "story/stage/objects/LevelSpine.h"

#include "core/codec/VeskObjectFactory.h"
#include "model/data/GameProfile.h"
#include "model/records/AppearanceProfiles.h"
#include "platform/files/EngineFileUtils.h"
#include "story/characters/SlotColors.h"
#include "ui/skeleton/VeskSkeletonAnimation.h"

namespace {

const FactoryRegister<LevelSpine> factoryReg("LevelSpine");

}  // namespace

LevelSpine* LevelSpine::create(const std::string& skeletonFile, const std::string& atlasFile) {
    return createObjectFunction<LevelSpine>(skeletonFile, atlasFile);
}

bool LevelSpine::init(const std::string& skeletonFile, const std::string& atlasFile) {
    if (!EngineNode::init()) return false;

    spineFileName = skeletonFile;
    atlasFileName = atlasFile;
    // The result is ignored on purpose of the contract: without both names the node is still made,
    // only empty.
    loadSkeleton();
    return true;
}

bool LevelSpine::init(EngineDictionary* entry, GameLayer* layer) {
    if (!EngineNode::init() || !LevelObject::init(entry, layer)) return false;

    loadFromDict(entry, kUnscaled);
    spineFileName = entry->stringForKey("spineFileName");
    atlasFileName = entry->stringForKey("atlasFileName");
    if (!loadSkeleton()) return false;

    skeleton->setFlippedX(entry->intForKey("flipX") > 0);
    skeleton->setFlippedY(entry->intForKey("flipY") > 0);
    animationDelay = entry->floatForKey("animationDelay");
    animationInterval = entry->floatForKey("animationInterval");
    // Without this key the skeleton stays visible and nothing is scheduled.
    if (entry->objectForKey<EngineString>("animation")) {
        animationName = entry->stringForKey("animation");
        startAnimationSequence();
    }
    return true;
}

bool LevelSpine::loadSkeleton() {
    if (spineFileName.empty() || atlasFileName.empty()) return false;

    // A second load replaces the child, so that two skeletons never stand in the node.
    if (skeleton) skeleton->removeFromParent();
    skeleton = VeskSkeletonAnimation::createWithCache(spineFileName, atlasFileName);
    addChild(skeleton);

    const EngineRect bounds = skeleton->getActiveRect();
    setContentSize(bounds.size);
    // Bounds 100 wide with a lowest point of -20 put the skeleton at (50, 20), which brings that
    // lowest point to 0.
    skeleton->setPosition(bounds.size.width / 2, -bounds.getMinY());
    setCascadeOpacityEnabled(true);
    return true;
}

void LevelSpine::startAnimationSequence() {
    skeleton->setVisible(false);
    skeleton->stopAnimation();
    unschedule(&LevelSpine::replay);
    if (animationName.empty()) return;

    // With no interval one call is enough, since `replay` then has the animation loop by itself.
    if (animationInterval == 0) return scheduleOnce(&LevelSpine::replay, animationDelay);
    // The schedule below first fires after a wait, so a start without delay needs this direct
    // call. With an interval of 5, a delay of 0 plays at 0, 5 and 10 seconds, and a delay of 2 at
    // 2, 7 and 12.
    if (animationDelay == 0) replay(0);
    const float firstDelay = animationDelay > 0 ? animationDelay : animationInterval;
    schedule(&LevelSpine::replay, ScheduleTiming::every(animationInterval, firstDelay));
}

void LevelSpine::replay(float) {
    skeleton->stopAnimation();
    skeleton->runAnimation(animationName, animationInterval == 0);
    skeleton->setVisible(true);
}

bool LevelSpine::runAnimation(const std::string& animation, bool loop) {
    return skeleton && skeleton->runAnimation(animation, loop);
}

void LevelSpine::stopAnimation() {
    if (skeleton) skeleton->stopAnimation();
}

void LevelSpine::setSlotShader(const std::string& slot, int skinColorId) {
    const auto* shade = GameProfile::find<CharacterColorProfile>(skinColorId, ProfileKind::kSkinColors);
    if (skeleton && shade) recolorSlot(*skeleton, slot, colorMapFile(*shade, kGradientMapSuffix), *shade);
}

// The image is checked too, although only the skeleton and atlas names are passed on.
LevelSpine* createLevelSpine(const std::string& baseName) {
    for (const char* extension : {".json", ".png", ".atlas"}) {
        if (!EngineFileUtils::get().isFileExist(baseName + extension)) return nullptr;
    }
    return LevelSpine::create(baseName + ".json", baseName + ".atlas");
}
