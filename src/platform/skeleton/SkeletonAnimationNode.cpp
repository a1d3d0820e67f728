/*
 * Animates a skeleton on each update and draws the pose that the last update left. The update
 * hands the time to the animation state, which poses the skeleton and then calls the listeners;
 * drawing only reads that pose and sends the slots to the renderer one by one in draw order.
 * Animations are looked up by name in the skeleton's data. slotProgramStates runs parallel to the
 * skeleton's slots, so one index serves for both.
 */
#include "platform/skeleton/SkeletonAnimationNode.h"

#include "platform/base/EngineHooks.h"
#include "platform/render/EngineRenderer.h"
#include "platform/render/EngineShaderProgramState.h"

namespace {

EngineColor4F tinted(const EngineColor4F& color, const EngineColor4F& tint) {
    return {color.r * tint.r, color.g * tint.g, color.b * tint.b, color.a * tint.a};
}

}  // namespace

SkeletonAnimationNode* SkeletonAnimationNode::create(std::shared_ptr<const SkeletonData> data) {
    return createObjectFunction<SkeletonAnimationNode>(std::move(data));
}

SkeletonAnimationNode::~SkeletonAnimationNode() {
    // The node holds the atlas weakly, so the lock tells whether it still exists and keeps it
    // alive through the call.
    if (const auto living = atlas.lock()) EngineHooks::get().releaseAtlas(living.get());
}

bool SkeletonAnimationNode::init(std::shared_ptr<const SkeletonData> data) {
    skeleton = Skeleton(std::move(data));
    slotProgramStates.resize(skeleton.getSlots().size());
    return EngineNode::init();
}

void SkeletonAnimationNode::setAtlas(SkeletonAtlas* newAtlas) {
    atlas = newAtlas ? newAtlas->weak_from_this() : std::weak_ptr<SkeletonAtlas>();
}

SkeletonTrackEntry* SkeletonAnimationNode::setAnimation(int track, std::string_view name, bool loop) {
    const SkeletonAnimation* animation = skeleton.getData().findAnimation(name);
    return animation ? state.setAnimation(track, *animation, loop) : nullptr;
}

SkeletonTrackEntry* SkeletonAnimationNode::addAnimation(int track, std::string_view name, bool loop, float delay) {
    const SkeletonAnimation* animation = skeleton.getData().findAnimation(name);
    return animation ? state.addAnimation(track, *animation, loop, delay) : nullptr;
}

// The pair has a direction, and an entry looks up its mix time when it is made, so this has to
// come before the setAnimation or addAnimation call that it should affect.
void SkeletonAnimationNode::setMix(std::string_view fromName, std::string_view toName, float duration) {
    const SkeletonAnimation* from = skeleton.getData().findAnimation(fromName);
    const SkeletonAnimation* to = skeleton.getData().findAnimation(toName);
    if (from && to) state.setMix(*from, *to, duration);
}

void SkeletonAnimationNode::setSlotProgramState(int slotIndex, EngineShaderProgramState* programState) {
    if (skeleton.getSlot(slotIndex)) slotProgramStates[slotIndex] = programState;
}

void SkeletonAnimationNode::onEnter() {
    EngineNode::onEnter();
    scheduleUpdate();
}

void SkeletonAnimationNode::update(float dt) {
    if (dt > 0 && pausedWhileInvisible && !isVisible()) return;

    // A listener may drop the last other reference to the node; this one keeps the node and its
    // state until the update has returned.
    const AutoManagedPtr<EngineNode> aliveForListeners(this);
    state.update(skeleton, dt);
}

void SkeletonAnimationNode::draw(EngineRenderer& renderer, const EngineTransform& world) {
    const EngineColor4F nodeColor(EngineColor4B(getDisplayedColor(), getDisplayedOpacity()));
    for (const int slotIndex : skeleton.getDrawOrder())
        drawSlot(renderer, world, skeleton.getSlots()[slotIndex], nodeColor);
}

void SkeletonAnimationNode::drawSlot(EngineRenderer& renderer, const EngineTransform& world, const SkeletonSlot& slot,
                                     const EngineColor4F& nodeColor) {
    const SkeletonAttachment* attachment = slot.getAttachment().get();
    EngineTexture* texture = attachment ? attachment->getTexture() : nullptr;
    if (!texture) return;

    // Attachment, slot and node colors multiply channel by channel, so alphas of 0.5, 0.5 and 1
    // leave 0.25.
    EngineColor4B tint = tinted(tinted(attachment->getColor(), slot.getColor()), nodeColor).toBytes();
    if (tint.a == 0) return;
    // Such a texture has its colors multiplied by alpha already, so the tint needs the same, or a
    // fading slot would stay too bright.
    if (texture->hasPremultipliedAlpha()) tint = premultiply(tint);

    const std::span<const EngineVec2> uvs = attachment->getTextureCoordinates();
    positions.resize(uvs.size());
    vertices.resize(uvs.size());
    attachment->computeWorldVertices(skeleton, slot, positions);
    for (size_t i = 0; i < uvs.size(); ++i) vertices[i] = {positions[i].x, positions[i].y, tint, uvs[i].x, uvs[i].y};

    EngineShaderProgramState* ownState = slotProgramStates[slot.getIndex()];
    const EngineMaterial material{texture, texture->getNormalBlendFunc(), ownState ? ownState : getGLProgramState()};
    renderer.drawTriangles(material, vertices, attachment->getTriangles(), world, getGlobalZOrder());
}
