/*
 * Turns the JSON of one animation into a `SkeletonAnimation`: timelines for bones, slots, mesh
 * deformations and draw order, plus a list of events. A reader is made for a single call and
 * gathers its timelines in one list, which the result takes over at the end. Every timeline passes
 * through the same key reader, which checks the times and parses the curve, while a small function
 * supplies the value. Names are resolved against data that is already loaded, and an unknown bone,
 * slot, skin or event ends the reading with an exception.
 */
#include <algorithm>

#include "platform/skeleton/json/SkeletonJsonSections.h"

namespace {

// Text other than "stepped" gives the same default curve as an absent field. A value that is not
// text must be a list of exactly four numbers: [0.25, 0, 0.75, 1] makes the control points (0.25,
// 0) and (0.75, 1).
SkeletonCurve readCurve(const SkeletonJsonField& curve) {
    if (!curve.isPresent()) return {};
    if (curve.isText()) return curve.text() == "stepped" ? SkeletonCurve::stepped() : SkeletonCurve();

    const std::vector<float> controls = curve.numbers();
    DamagedSkeletonFile::unless(controls.size() == 4);
    return SkeletonCurve::bezier({controls[0], controls[1]}, {controls[2], controls[3]});
}

// The value type of the keys is deduced from what `readValue` returns; the call inside `decltype`
// is never run. An absent timeline gives no keys.
template <class ReadValue>
auto readKeys(const SkeletonJsonField& timeline, ReadValue readValue) {
    SkeletonKeys<decltype(readValue(timeline))> keys;
    for (const SkeletonJsonField& key : timeline.elements()) {
        const float time = key["time"].number();
        // The first time must be at least 0, and later ones may repeat but not go back: 0, 0.5,
        // 0.5 passes, while 0.5, 0.4 throws.
        DamagedSkeletonFile::unless(time >= (keys.empty() ? 0 : keys.back().time));
        keys.push_back({time, readValue(key), readCurve(key["curve"])});
    }
    return keys;
}

class AnimationReader {
public:
    AnimationReader(const SkeletonData& data, float scale) : data(data), scale(scale) {}

    // Moves the gathered timelines out, so a reader serves one animation only. Absent sections
    // come back as empty lists and add nothing.
    SkeletonAnimation read(const SkeletonJsonField& animation) {
        for (const SkeletonJsonField& bone : animation["bones"].members()) readBoneTimelines(bone);
        for (const SkeletonJsonField& slot : animation["slots"].members()) readSlotTimelines(slot);
        for (const SkeletonJsonField& skin : animation["deform"].members()) readDeformTimelines(skin);
        // This section makes its timeline directly instead of looping over members, so without the
        // test an absent one would add a timeline that has no keys.
        if (const SkeletonJsonField order = animation["drawOrder"]; order.isPresent())
            add(SkeletonTimeline::drawOrder(readKeys(order, [&](auto& key) { return readDrawOrder(key); })));
        return {std::string(animation.getKey()), std::move(timelines), readEvents(animation["events"])};
    }

private:
    void add(SkeletonTimeline::Ptr timeline) { timelines.push_back(std::move(timeline)); }

    int slotIndex(std::string_view name) const { return DamagedSkeletonFile::unlessFound(data.findSlotIndex(name)); }

    void readBoneTimelines(const SkeletonJsonField& field) {
        const int bone = DamagedSkeletonFile::unlessFound(data.findBoneIndex(field.getKey()));
        const auto angle = [](auto& key) { return key["angle"].number(); };
        // Of the four values only a translation is a length, so it alone takes the scale: with a
        // scale of 0.5, (10, 4) becomes (5, 2).
        const auto shift = [&](auto& key) { return key.pair("x", "y") * scale; };
        // An omitted factor has to be 1, since 0 would flatten the bone along that axis.
        const auto factors = [](auto& key) { return key.pair("x", "y", 1); };
        const auto angles = [](auto& key) { return key.pair("x", "y"); };

        // A timeline of any other name matches no line here and is passed over without an error.
        for (const SkeletonJsonField& keys : field.members()) {
            if (keys.getKey() == "rotate") add(SkeletonTimeline::rotate(bone, readKeys(keys, angle)));
            if (keys.getKey() == "translate") add(SkeletonTimeline::translate(bone, readKeys(keys, shift)));
            if (keys.getKey() == "scale") add(SkeletonTimeline::scale(bone, readKeys(keys, factors)));
            if (keys.getKey() == "shear") add(SkeletonTimeline::shear(bone, readKeys(keys, angles)));
        }
    }

    void readSlotTimelines(const SkeletonJsonField& field) {
        const int slot = slotIndex(field.getKey());
        const auto color = [](auto& key) { return key["color"].color(); };
        const auto name = [](auto& key) { return key["name"].text(); };

        for (const SkeletonJsonField& keys : field.members()) {
            if (keys.getKey() == "color") add(SkeletonTimeline::color(slot, readKeys(keys, color)));
            if (keys.getKey() == "attachment") add(SkeletonTimeline::attachment(slot, readKeys(keys, name)));
        }
    }

    void readDeformTimelines(const SkeletonJsonField& field) {
        const auto skin = data.findSkin(field.getKey());
        DamagedSkeletonFile::unless(skin != nullptr);

        for (const SkeletonJsonField& meshes : field.members()) {
            const int slot = slotIndex(meshes.getKey());
            for (const SkeletonJsonField& keys : meshes.members()) {
                // The keys of an attachment whose type was passed over are passed over with it.
                const SkeletonAttachmentPtr attachment = skin->getAttachment(slot, keys.getKey());
                // The cast of a null pointer is null, so an attachment that was not found and one
                // that is not a mesh are both skipped below.
                const auto* mesh = dynamic_cast<const SkeletonMeshAttachment*>(attachment.get());
                if (!mesh) continue;
                // Shifts are counted by anchor and not by vertex: a vertex that hangs on two bones
                // has two of them.
                const auto shifts = [&](auto& key) { return readShifts(key, mesh->getGeometry()->anchors.size()); };
                add(SkeletonTimeline::deform(slot, *mesh, readKeys(keys, shifts)));
            }
        }
    }

    std::vector<EngineVec2> readShifts(const SkeletonJsonField& key, size_t anchorCount) const {
        const std::vector<float> numbers = key["vertices"].numbers();
        // This also keeps the unsigned subtraction in the next step from wrapping round.
        DamagedSkeletonFile::unless(numbers.size() <= anchorCount * 2);
        size_t position = key["offset"].index(anchorCount * 2 - numbers.size() + 1);

        std::vector<EngineVec2> shifts(anchorCount);
        // `position` counts single coordinates, even for x and odd for y. With 3 anchors, an
        // offset of 3 and two numbers, the first goes to y of anchor 1 and the second to x of
        // anchor 2; the other shifts stay as they were created.
        for (const float number : numbers) {
            EngineVec2& shift = shifts[position / 2];
            (position++ % 2 == 0 ? shift.x : shift.y) = number * scale;
        }
        return shifts;
    }

    /// The slots that the key moves take their places, and the others fill the gaps in their setup order.
    std::vector<int> readDrawOrder(const SkeletonJsonField& key) const {
        constexpr int kGap = -1;
        std::vector<int> order(data.slots.size(), kGap);
        std::vector<bool> moved(order.size());
        for (const SkeletonJsonField& move : key["offsets"].elements()) {
            const int slot = slotIndex(move["slot"].text());
            // The sum is formed in 64 bits, so an offset near the limits of `int` cannot overflow
            // before the range check.
            const int64_t place = int64_t{slot} + move["offset"].integer();
            DamagedSkeletonFile::unless(!moved[slot] && place >= 0 && place < std::ssize(order) &&
                                        order[place] == kGap);
            order[place] = slot;
            moved[slot] = true;
        }
        // Each accepted move took a place of its own, so there are as many gaps as unmoved slots
        // and the search always succeeds. With four slots and slot 0 moved by 2, the result is 1,
        // 2, 0, 3. A key without moves gives the setup order.
        for (int slot = 0; slot < std::ssize(order); ++slot) {
            if (!moved[slot]) *std::ranges::find(order, kGap) = slot;
        }
        return order;
    }

    std::vector<SkeletonEvent> readEvents(const SkeletonJsonField& timeline) const {
        const auto readEvent = [&](const SkeletonJsonField& key) {
            const auto declared = std::ranges::find(data.events, key["name"].text(), &SkeletonEvent::name);
            DamagedSkeletonFile::unless(declared != data.events.end());
            return readSkeletonEvent(key, *declared);
        };
        std::vector<SkeletonEvent> events;
        // The keys serve to check that the times are in order; only their values are kept.
        for (auto& key : readKeys(timeline, readEvent)) events.push_back(std::move(key.value));
        return events;
    }

    const SkeletonData& data;
    float scale;
    std::vector<SkeletonTimeline::Ptr> timelines;
};

}  // namespace

SkeletonAnimation readSkeletonAnimation(const SkeletonJsonField& animation, const SkeletonData& data, float scale) {
    return AnimationReader(data, scale).read(animation);
}
