/*
 * Builds skeleton nodes from cached files, plays their animations and recolours, fades, mirrors
 * and measures their slots. `createWithCache` leads to `init`, which takes the atlas from the
 * `AtlasCache` first and then the skeleton data that was read with it, either from the cache here
 * or from the file. Data read ahead is held weakly until a node takes it up. Changes to the pose
 * end in `update(0)`, which applies them without letting time pass, so that drawing and measuring
 * see them at once.
 */
#include "ui/skeleton/VeskSkeletonAnimation.h"

#include <algorithm>
#include <array>
#include <map>

#include "platform/actions/CompositeActions.h"
#include "platform/actions/FunctionActions.h"
#include "platform/skeleton/json/SkeletonJson.h"
#include "ui/skeleton/AtlasCache.h"

namespace {

// A float, so that a byte divided by it keeps its fraction: 51 / 255 gives 0.2, not 0.
constexpr float kFullChannel = 255;

/// The data of one skeleton file. What a node has used is kept for good; what was only read ahead lives as long as
/// whoever read it holds it, so that a character who never comes leaves nothing behind.
struct CachedSkeleton {
    // At most one of the two is set: a node's first use moves the data from `readAhead` to `kept`.
    // Both are empty after a failed read or once the reader ahead has let go.
    std::shared_ptr<const SkeletonData> kept;
    std::weak_ptr<const SkeletonData> readAhead;

    std::shared_ptr<const SkeletonData> find() const { return kept ? kept : readAhead.lock(); }
};

/// Data read without its atlas has no pictures, and is kept apart: once the atlas is there, it is read again.
std::map<std::string, CachedSkeleton>& skeletonCache(bool withAtlas) {
    // Never destroyed: at exit its textures would outlive the GL context.
    static auto& withAtlasCache = *new std::map<std::string, CachedSkeleton>();
    static auto& withoutAtlasCache = *new std::map<std::string, CachedSkeleton>();
    return withAtlas ? withAtlasCache : withoutAtlasCache;
}

// Within each of the two caches the path alone is the key, so another scale or another atlas does
// not make a second copy. Data read ahead is taken up before the file is read; a read that fails
// leaves `kept` null, and the next node tries again.
std::shared_ptr<const SkeletonData> sharedSkeletonData(const std::string& path, const SkeletonAtlas* atlas,
                                                       float scale) {
    CachedSkeleton& cached = skeletonCache(atlas != nullptr)[path];
    if (!cached.kept) cached.kept = cached.readAhead.lock();
    if (!cached.kept) cached.kept = SkeletonJson(atlas, scale).readFile(path);
    cached.readAhead.reset();
    return cached.kept;
}

}  // namespace

VeskSkeletonAnimation* VeskSkeletonAnimation::createWithCache(const std::string& skeletonJsonPath,
                                                              const std::string& atlasPath, float scale) {
    return createObjectFunction<VeskSkeletonAnimation>(skeletonJsonPath, atlasPath, scale);
}

// The cache keeps only a weak reference, so a caller who drops the result has read the file for
// nothing, unless a node took it up in between.
std::shared_ptr<const SkeletonData> VeskSkeletonAnimation::readSkeletonFile(const std::string& skeletonJsonPath,
                                                                            const SkeletonAtlas* atlas, float scale) {
    auto& cache = skeletonCache(atlas != nullptr);
    // Sweeps out entries whose data is gone. This has to come before the reference below is taken,
    // as the entry for this very path may be among them.
    std::erase_if(cache, [](const auto& entry) { return !entry.second.find(); });
    CachedSkeleton& cached = cache[skeletonJsonPath];
    if (auto data = cached.find()) return data;

    auto data = SkeletonJson(atlas, scale).readFile(skeletonJsonPath);
    cached.readAhead = data;
    return data;
}

// Looks in both caches, since the caller does not say whether an atlas was there. It uses `find`
// rather than `[]`, so that asking leaves no empty entry behind.
bool VeskSkeletonAnimation::isSkeletonFileRead(const std::string& skeletonJsonPath) {
    return std::ranges::any_of(std::array{true, false}, [&](bool withAtlas) {
        const auto& cache = skeletonCache(withAtlas);
        const auto found = cache.find(skeletonJsonPath);
        return found != cache.end() && found->second.find();
    });
}

// Data read ahead is forgotten too: its holder keeps it, but the next node no longer finds it and
// reads the file again.
void VeskSkeletonAnimation::forgetSkeletonFiles() {
    skeletonCache(true).clear();
    skeletonCache(false).clear();
}

bool VeskSkeletonAnimation::init(const std::string& skeletonJsonPath, const std::string& atlasPath, float scale) {
    // This counts one reference, which is to be given back through `AtlasCache::disposeOfAtlas`.
    // The atlas comes before the skeleton because the data is read with it; a null atlas leads to
    // the cache without pictures.
    SkeletonAtlas* sharedAtlas = AtlasCache::getAtlas(atlasPath);
    setAtlas(sharedAtlas);
    setPausedWhileInvisible(true);
    return init(sharedSkeletonData(skeletonJsonPath, sharedAtlas, scale));
}

bool VeskSkeletonAnimation::runAnimation(const std::string& name, bool loop, int track, float mixDuration) {
    // A listener called during `update` may release the node, so it is held until the method
    // returns.
    const AutoManagedPtr<EngineNode> aliveForListeners(this);
    SkeletonTrackEntry* entry = setAnimation(track, name, loop);
    // The mix has to be set before `update(0)` applies the entry. With 0, the entry keeps the mix
    // duration it was created with.
    if (entry && mixDuration > 0) entry->setMixDuration(mixDuration);
    update(0);
    return true;
}

// Goes to the inherited overload that takes the track first, with a delay of 0. Unlike
// `runAnimation`, it does not pose the skeleton.
bool VeskSkeletonAnimation::addAnimation(const std::string& name, bool loop, int track) {
    addAnimation(track, name, loop, 0);
    return true;
}

bool VeskSkeletonAnimation::stopAnimation() {
    const AutoManagedPtr<EngineNode> aliveForListeners(this);
    clearTrack(0);
    // Clearing the track alone would leave the bones and slots where the animation last put them.
    // Other tracks are not cleared.
    getSkeleton().setToSetupPose();
    update(0);
    return true;
}

float VeskSkeletonAnimation::getAnimationDuration() const {
    const SkeletonTrackEntry* entry = getCurrent();
    return entry ? entry->getAnimation().getDuration() : 0;
}

// An empty track counts as completed. With an end at 1.5 seconds, an entry at 1.4 is not completed
// and one at 1.5 is.
bool VeskSkeletonAnimation::isAnimationCompleted() const {
    const SkeletonTrackEntry* entry = getCurrent();
    return !entry || entry->getAnimationTime() >= entry->getAnimationEnd();
}

std::string VeskSkeletonAnimation::getCurrentAnimation() const {
    const SkeletonTrackEntry* entry = getCurrent();
    return entry ? entry->getAnimation().getName() : "";
}

std::string VeskSkeletonAnimation::getFirstAnimation() const {
    const std::vector<SkeletonAnimation>& animations = getSkeleton().getData().animations;
    return animations.empty() ? "" : animations.front().getName();
}

// This listener and the two below belong to the entry that is current now, not to the node. Add
// them after `runAnimation`: added before, they would land on the entry that it replaces.
void VeskSkeletonAnimation::addEventListener(SkeletonTrackEntry::EventListener listener) {
    if (SkeletonTrackEntry* entry = getCurrent()) entry->setEventListener(std::move(listener));
}

void VeskSkeletonAnimation::addAnimationCompletedListener(SkeletonTrackEntry::Listener listener) {
    if (SkeletonTrackEntry* entry = getCurrent()) entry->setCompleteListener(std::move(listener));
}

void VeskSkeletonAnimation::addAnimationEndListener(SkeletonTrackEntry::Listener listener) {
    if (SkeletonTrackEntry* entry = getCurrent()) entry->setEndListener(std::move(listener));
}

// Mirrors only when the flag changes, so asking twice for the same side does not flip back.
void VeskSkeletonAnimation::setFlippedX(bool flipped) {
    if (std::exchange(flipX, flipped) != flipped) mirror({-1, 1});
}

void VeskSkeletonAnimation::setFlippedY(bool flipped) {
    if (std::exchange(flipY, flipped) != flipped) mirror({1, -1});
}

// Multiplies, so the size is kept: a scale of (0.5, 0.5) becomes (-0.5, 0.5), and the same factors
// again restore it. Code that sets the skeleton's scale itself must keep the signs in step with
// `flipX` and `flipY`.
void VeskSkeletonAnimation::mirror(EngineVec2 factors) {
    getSkeleton().setScale(getSkeleton().getScale() * factors);
    update(0);
}

// Alpha is carried over, so recolouring a slot does not disturb a fade.
void VeskSkeletonAnimation::setSlotColor(int slotIndex, uint8_t red, uint8_t green, uint8_t blue) {
    if (SkeletonSlot* slot = getSkeleton().getSlot(slotIndex))
        slot->getColor() = EngineColor4F(EngineColor3B(red, green, blue), slot->getColor().a);
}

void VeskSkeletonAnimation::setSlotAlfa(int slotIndex, uint8_t alpha) {
    if (SkeletonSlot* slot = getSkeleton().getSlot(slotIndex)) slot->getColor().a = alpha / kFullChannel;
}

void VeskSkeletonAnimation::animateSlotFadeTo(float duration, int slotIndex, uint8_t alpha,
                                              std::function<void()> callback, int actionTag) {
    // Stopped before the slot is looked up, so an unknown slot also ends the earlier action;
    // `callback` is then not called.
    stopActionByTag(actionTag);
    const SkeletonSlot* slot = getSkeleton().getSlot(slotIndex);
    if (!slot) return;

    // Holds the index rather than the slot, which is looked up anew at each step.
    const auto showAlpha = [this, slotIndex](int value) { setSlotAlfa(slotIndex, static_cast<uint8_t>(value)); };
    // Starts from the alpha of this moment, so a fade that replaces a stopped one goes on without
    // a jump.
    EngineFiniteTimeAction* fade =
        TweenWithFunction::create(duration, slot->getColor().toBytes().a, alpha, showAlpha, 0);
    if (callback) fade = EngineSequence::create(fade, CallLambda::create(std::move(callback)));
    // The tag goes on the outermost action, the one that runs; on the inner fade, stopping by tag
    // would miss the sequence and its callback.
    fade->setTag(actionTag);
    runAction(fade);
}

void VeskSkeletonAnimation::setCustomGLStateForSlot(int slotIndex, EngineShaderProgramState* programState) {
    setSlotProgramState(slotIndex, programState);
}

void VeskSkeletonAnimation::setCustomGLStateForSlot(std::string_view slotName, EngineShaderProgramState* programState) {
    setSlotProgramState(getSkeleton().getData().findSlotIndex(slotName), programState);
}

// Bounds with origin (-50, 0) and size 100 by 200, on a node at (300, 40), give origin (250, 40)
// and the same size.
EngineRect VeskSkeletonAnimation::getActiveRect() const {
    const EngineRect& bounds = getSkeleton().getData().bounds;
    return {bounds.origin + getPosition(), bounds.size};
}

EngineRect VeskSkeletonAnimation::getRectForSlot(std::string_view slotName) {
    const SkeletonSlot* slot = getSlotByName(slotName);
    if (!slot) return EngineRect::ZERO;

    SkeletonAttachmentPtr measured = slot->getAttachment();
    if (!measured) measured = getSkeleton().getAttachment(slot->getIndex(), slotName);
    // The cast gives null both for a missing attachment and for one that is not a region, so both
    // end in the zero rectangle.
    const auto* region = dynamic_cast<const SkeletonRegionAttachment*>(measured.get());
    return region ? computeRegionRect(*region, slot->getBone()) : EngineRect::ZERO;
}

// Takes the upright box around the corners as the bone stands now, so a turned region gets a
// larger one. Corners (10, 0), (0, 10), (-10, 0) and (0, -10) give a box of 20 by 20 from (-10,
// -10); a node at (100, 50) moves it to (90, 40).
EngineRect VeskSkeletonAnimation::computeRegionRect(const SkeletonRegionAttachment& attachment,
                                                    const SkeletonBone& bone) const {
    const SkeletonRegionAttachment::Corners corners = attachment.worldCorners(bone.world);
    const auto [left, right] = std::ranges::minmax(corners, {}, &EngineVec2::x);
    const auto [bottom, top] = std::ranges::minmax(corners, {}, &EngineVec2::y);
    const EngineRect box = EngineRect::fromEdges(left.x, bottom.y, right.x, top.y);
    // An empty box is not moved by the position, so callers can compare the result with `ZERO`.
    return box.size.isEmpty() ? EngineRect::ZERO : EngineRect(box.origin + getPosition(), box.size);
}
