#pragma once

#include <compare>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "platform/base/Color.h"
#include "platform/skeleton/animation/SkeletonKeyframes.h"

class Skeleton;
class SkeletonMeshAttachment;

/// The part of a pose that one timeline drives: a property of one bone or slot, or the draw order.
struct SkeletonChannel {
    /// In the order of applying: a deformation needs the slot's attachment to be settled.
    enum class Property { Rotation, Position, Scale, Shear, Color, Attachment, Deform, DrawOrder };

    Property property;
    int target = 0;

    /// Such a channel has no in-between values, so it switches instead of mixing.
    bool isDiscrete() const { return property == Property::Attachment || property == Property::DrawOrder; }
    bool operator==(const SkeletonChannel&) const = default;
    auto operator<=>(const SkeletonChannel& other) const {
        return std::tie(property, target) <=> std::tie(other.property, other.target);
    }
};

/// The keys of one channel of an animation. It never changes and keeps nothing of the skeletons that it poses.
class SkeletonTimeline {
public:
    using Ptr = std::unique_ptr<const SkeletonTimeline>;

    static Ptr rotate(int bone, SkeletonKeys<float> addedAngles);
    static Ptr translate(int bone, SkeletonKeys<EngineVec2> shifts);
    static Ptr scale(int bone, SkeletonKeys<EngineVec2> factors);
    static Ptr shear(int bone, SkeletonKeys<EngineVec2> addedAngles);
    static Ptr color(int slot, SkeletonKeys<EngineColor4F> colors);
    static Ptr attachment(int slot, SkeletonKeys<std::string> names);
    /// Each key has one shift for every anchor of the mesh.
    static Ptr deform(int slot, const SkeletonMeshAttachment& mesh, SkeletonKeys<std::vector<EngineVec2>> shifts);
    /// Each key lists every slot, back to front.
    static Ptr drawOrder(SkeletonKeys<std::vector<int>> orders);

    virtual ~SkeletonTimeline() = default;

    SkeletonChannel getChannel() const { return channel; }
    float getLastKeyTime() const { return lastKeyTime; }

    /// Returns the channel to the setup pose.
    virtual void reset(Skeleton& skeleton) const = 0;
    /// Moves the channel by `weight` (0 to 1) from where it is toward its value at `time`.
    virtual void apply(Skeleton& skeleton, float time, float weight) const = 0;

protected:
    SkeletonTimeline(SkeletonChannel channel, float lastKeyTime) : channel(channel), lastKeyTime(lastKeyTime) {}

private:
    SkeletonChannel channel;
    float lastKeyTime;
};
