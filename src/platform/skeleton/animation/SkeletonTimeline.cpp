/*
 * Turns keyed values into changes of a skeleton's pose, with one timeline class for each kind of
 * channel. A reset puts the setup value back, and an apply then moves the current value toward the
 * keyed one by a weight. Because apply starts from what it finds, the resets must come first in
 * each update, or partial weights would pile up from frame to frame; it is also what lets several
 * animations be layered. The factories at the end pair each class with its channel.
 */
#include "platform/skeleton/animation/SkeletonTimeline.h"

#include <cmath>

#include "platform/skeleton/pose/Skeleton.h"

namespace {

using Property = SkeletonChannel::Property;

constexpr float kFullTurn = 360;

template <class Value>
Value blend(const Value& from, const Value& to, float share) {
    return from * (1 - share) + to * share;
}

// Chosen over the template for colors, and blends each component, alpha included, with the float
// version.
EngineColor4F blend(const EngineColor4F& from, const EngineColor4F& to, float share) {
    return {blend(from.r, to.r, share), blend(from.g, to.g, share), blend(from.b, to.b, share),
            blend(from.a, to.a, share)};
}

template <class Value>
class KeyedTimeline : public SkeletonTimeline {
public:
    // The base is initialized first, so the last key's time is read before the keys are moved
    // away. Without keys it is 0.
    KeyedTimeline(SkeletonChannel channel, SkeletonKeys<Value> keys)
        : SkeletonTimeline(channel, keys.empty() ? 0 : keys.back().time), keys(std::move(keys)) {}

protected:
    auto spanAt(float time) const { return keysAround(keys, time); }
    // The fallback is the value that leaves the setup pose unchanged: 0 for added angles, 1 for
    // factors. Strings and lists cannot be blended, so their timelines use spanAt directly.
    Value valueAt(float time, const Value& beforeFirstKey) const {
        const auto span = spanAt(time);
        return span ? blend(span->from, span->to, span->progress) : beforeFirstKey;
    }

    // The target is used as an index without a check, so the skeleton must have a bone or slot of
    // that number.
    SkeletonBone& boneOf(Skeleton& skeleton) const { return skeleton.getBones()[getChannel().target]; }
    SkeletonSlot& slotOf(Skeleton& skeleton) const { return skeleton.getSlots()[getChannel().target]; }

private:
    SkeletonKeys<Value> keys;
};

class RotationTimeline final : public KeyedTimeline<float> {
public:
    using KeyedTimeline::KeyedTimeline;

    void reset(Skeleton& skeleton) const override {
        SkeletonBone& bone = boneOf(skeleton);
        bone.local.rotation = bone.data->setup.rotation;
    }

    void apply(Skeleton& skeleton, float time, float weight) const override {
        SkeletonBone& bone = boneOf(skeleton);
        // With a setup and current rotation of 10 and a key of 350, the turn is 350. At weight 0.5
        // the remainder is -10 and the bone goes to 5; at weight 1 it goes to 360, so full turns
        // in the keys are kept.
        const float turn = bone.data->setup.rotation + valueAt(time, 0) - bone.local.rotation;
        // A mix takes the shorter way round, however many turns the keys have made.
        bone.local.rotation += weight < 1 ? std::remainder(turn, kFullTurn) * weight : turn;
    }
};

/// Keys that are added to a bone's setup position or shear.
template <EngineVec2 SkeletonPlacement::*member>
class ShiftTimeline final : public KeyedTimeline<EngineVec2> {
public:
    using KeyedTimeline::KeyedTimeline;

    void reset(Skeleton& skeleton) const override {
        SkeletonBone& bone = boneOf(skeleton);
        bone.local.*member = bone.data->setup.*member;
    }

    void apply(Skeleton& skeleton, float time, float weight) const override {
        SkeletonBone& bone = boneOf(skeleton);
        // With a setup of 100, a key of 20 and a current value of 100, a weight of 0.25 gives 105.
        bone.local.*member = blend(bone.local.*member, bone.data->setup.*member + valueAt(time, {}), weight);
    }
};

class ScaleTimeline final : public KeyedTimeline<EngineVec2> {
public:
    using KeyedTimeline::KeyedTimeline;

    void reset(Skeleton& skeleton) const override {
        SkeletonBone& bone = boneOf(skeleton);
        bone.local.scale = bone.data->setup.scale;
    }

    void apply(Skeleton& skeleton, float time, float weight) const override {
        SkeletonBone& bone = boneOf(skeleton);
        // Factors multiply the setup scale: a setup of 2 and a key of 1.5 aim at 3, and half the
        // weight moves a current 2 to 2.5.
        bone.local.scale = blend(bone.local.scale, bone.data->setup.scale * valueAt(time, EngineVec2::ONE), weight);
    }
};

class ColorTimeline final : public KeyedTimeline<EngineColor4F> {
public:
    using KeyedTimeline::KeyedTimeline;

    void reset(Skeleton& skeleton) const override {
        SkeletonSlot& slot = slotOf(skeleton);
        slot.getColor() = slot.getData().color;
    }

    void apply(Skeleton& skeleton, float time, float weight) const override {
        SkeletonSlot& slot = slotOf(skeleton);
        // Color keys replace the setup color instead of adding to it, so the setup counts only
        // before the first key.
        slot.getColor() = blend(slot.getColor(), valueAt(time, slot.getData().color), weight);
    }
};

class AttachmentTimeline final : public KeyedTimeline<std::string> {
public:
    using KeyedTimeline::KeyedTimeline;

    void reset(Skeleton& skeleton) const override {
        SkeletonSlot& slot = slotOf(skeleton);
        skeleton.showAttachment(slot, slot.getData().attachmentName);
    }

    // Shows the name of the last key reached and ignores the weight. Before the first key it does
    // nothing, so what the reset or a lower track has shown stays.
    void apply(Skeleton& skeleton, float time, float) const override {
        if (const auto span = spanAt(time)) skeleton.showAttachment(slotOf(skeleton), span->from);
    }
};

// The mesh is only compared by address, never read, and the timeline does not own it.
class DeformTimeline final : public KeyedTimeline<std::vector<EngineVec2>> {
public:
    DeformTimeline(SkeletonChannel channel, SkeletonKeys<std::vector<EngineVec2>> keys,
                   const SkeletonMeshAttachment& mesh)
        : KeyedTimeline(channel, std::move(keys)), mesh(&mesh) {}

    void reset(Skeleton& skeleton) const override { slotOf(skeleton).getDeform().clear(); }

    void apply(Skeleton& skeleton, float time, float weight) const override {
        SkeletonSlot& slot = slotOf(skeleton);
        // The shifts belong to the anchors of one mesh, so they are left out while the slot shows
        // an attachment that deforms as another.
        if (!slot.getAttachment() || slot.getAttachment()->getDeformAttachment() != mesh) return;

        std::vector<EngineVec2>& shifts = slot.getDeform();
        const auto span = spanAt(time);
        // After a reset the list is empty and grows to the keyed size; shifts from an earlier
        // timeline are kept as the start of the blend. Before the first key the target is zero, so
        // an earlier shift of 8 at weight 0.25 shrinks to 6.
        if (span) shifts.resize(span->from.size());
        for (size_t i = 0; i < shifts.size(); ++i) {
            const EngineVec2 keyed = span ? blend(span->from[i], span->to[i], span->progress) : EngineVec2{};
            shifts[i] = blend(shifts[i], keyed, weight);
        }
    }

private:
    const SkeletonMeshAttachment* mesh;
};

class DrawOrderTimeline final : public KeyedTimeline<std::vector<int>> {
public:
    using KeyedTimeline::KeyedTimeline;

    void reset(Skeleton& skeleton) const override { skeleton.resetDrawOrder(); }

    void apply(Skeleton& skeleton, float time, float) const override {
        // The copy overwrites the order in place and does not resize it, so each key must have
        // exactly one entry for each slot. Before the first key the present order stays.
        if (const auto span = spanAt(time)) std::ranges::copy(span->from, skeleton.getDrawOrder().begin());
    }
};

template <class Timeline, class... Arguments>
SkeletonTimeline::Ptr make(Property property, int target, Arguments&&... arguments) {
    return std::make_unique<Timeline>(SkeletonChannel{property, target}, std::forward<Arguments>(arguments)...);
}

}  // namespace

SkeletonTimeline::Ptr SkeletonTimeline::rotate(int bone, SkeletonKeys<float> addedAngles) {
    return make<RotationTimeline>(Property::Rotation, bone, std::move(addedAngles));
}

// Position and shear share a class, as both add their keys to the setup value; the member pointer
// picks the field.
SkeletonTimeline::Ptr SkeletonTimeline::translate(int bone, SkeletonKeys<EngineVec2> shifts) {
    return make<ShiftTimeline<&SkeletonPlacement::position>>(Property::Position, bone, std::move(shifts));
}

SkeletonTimeline::Ptr SkeletonTimeline::scale(int bone, SkeletonKeys<EngineVec2> factors) {
    return make<ScaleTimeline>(Property::Scale, bone, std::move(factors));
}

SkeletonTimeline::Ptr SkeletonTimeline::shear(int bone, SkeletonKeys<EngineVec2> addedAngles) {
    return make<ShiftTimeline<&SkeletonPlacement::shear>>(Property::Shear, bone, std::move(addedAngles));
}

SkeletonTimeline::Ptr SkeletonTimeline::color(int slot, SkeletonKeys<EngineColor4F> colors) {
    return make<ColorTimeline>(Property::Color, slot, std::move(colors));
}

SkeletonTimeline::Ptr SkeletonTimeline::attachment(int slot, SkeletonKeys<std::string> names) {
    return make<AttachmentTimeline>(Property::Attachment, slot, std::move(names));
}

SkeletonTimeline::Ptr SkeletonTimeline::deform(int slot, const SkeletonMeshAttachment& mesh,
                                               SkeletonKeys<std::vector<EngineVec2>> shifts) {
    return make<DeformTimeline>(Property::Deform, slot, std::move(shifts), mesh);
}

SkeletonTimeline::Ptr SkeletonTimeline::drawOrder(SkeletonKeys<std::vector<int>> orders) {
    // A skeleton has one draw order, so the target is a fixed 0 and the channels of two such
    // timelines compare equal.
    return make<DrawOrderTimeline>(Property::DrawOrder, 0, std::move(orders));
}
