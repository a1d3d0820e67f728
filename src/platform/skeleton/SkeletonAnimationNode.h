#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "platform/scene/EngineNode.h"
#include "platform/skeleton/animation/SkeletonAnimationState.h"
#include "platform/skeleton/pose/Skeleton.h"

class EngineShaderProgramState;

/// Shows one skeleton and animates it while it is in the scene; docs/skeletons.md tells how. A node without data draws
/// nothing and accepts every call. GL thread only.
class SkeletonAnimationNode : public EngineNode {
public:
    static SkeletonAnimationNode* create(std::shared_ptr<const SkeletonData> data);
    ~SkeletonAnimationNode() override;
    using EngineNode::init;
    bool init(std::shared_ptr<const SkeletonData> data);

    Skeleton& getSkeleton() { return skeleton; }
    const Skeleton& getSkeleton() const { return skeleton; }

    /// A name that the skeleton does not know gives null and changes nothing.
    SkeletonTrackEntry* setAnimation(int track, std::string_view name, bool loop);
    SkeletonTrackEntry* addAnimation(int track, std::string_view name, bool loop, float delay);
    void setMix(std::string_view fromName, std::string_view toName, float duration);
    SkeletonTrackEntry* getCurrent(int track = 0) const { return state.getCurrent(track); }
    void clearTrack(int track = 0) { state.clearTrack(track); }
    void clearTracks() { state.clearTracks(); }

    /// While on, time stands still for an invisible node; an update of 0 s still poses it.
    void setPausedWhileInvisible(bool paused) { pausedWhileInvisible = paused; }

    /// Draws one slot with a shader state of its own; null goes back to the node's. An unknown index is ignored.
    void setSlotProgramState(int slotIndex, EngineShaderProgramState* programState);

    void onEnter() override;
    void update(float dt) override;
    void draw(EngineRenderer& renderer, const EngineTransform& world) override;

protected:
    /// The atlas that is handed to `EngineHooks::releaseAtlas` when the node dies, unless it has gone before.
    void setAtlas(SkeletonAtlas* newAtlas);

private:
    void drawSlot(EngineRenderer& renderer, const EngineTransform& world, const SkeletonSlot& slot,
                  const EngineColor4F& nodeColor);

    Skeleton skeleton;
    SkeletonAnimationState state;
    std::vector<AutoManagedPtr<EngineShaderProgramState>> slotProgramStates;
    std::weak_ptr<SkeletonAtlas> atlas;
    bool pausedWhileInvisible = false;

    // Reused from slot to slot, so that drawing allocates nothing.
    std::vector<EngineVec2> positions;
    std::vector<EngineVertex> vertices;
};
