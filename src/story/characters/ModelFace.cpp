#include <utility>

#include "story/characters/FigureSlots.h"
#include "story/characters/Model.h"
#include "ui/skeleton/VeskSkeletonAnimation.h"

/// The slots of one part of the face, one for each expression.
struct Model::FaceGroup {
    FacePart part;
    const FigureSlots::Expressions& slots;
    const char* suffix;
    int fadeTag;
};

std::span<const Model::FaceGroup> Model::getFaceGroups() const {
    using namespace FigureSlots;
    static constexpr FaceGroup kHead{Head, headSlots, "", 20};
    static constexpr FaceGroup kMouth{Mouth, mouthSlots, "-mouth", 30};
    static constexpr FaceGroup kEyebrows{Eyebrows, eyebrowsSlots, "-eyebrows", 40};
    static constexpr FaceGroup kEyelids{Eyelids, eyelidsSlots, "-eyelids", 50};
    static constexpr FaceGroup kLips{Mouth, lipsSlots, "-lips", 60};
    static constexpr FaceGroup kStandardFace[] = {kHead, kMouth, kEyebrows};
    static constexpr FaceGroup kCustomFace[] = {kHead, kEyebrows, kLips, kEyelids};

    if (customFacials) return kCustomFace;
    return kStandardFace;
}

bool Model::runAnimation(const std::string& animation, bool loop) {
    if (animation.empty()) return true;

    if (isHost()) {
        skeleton->runAnimation(animation, loop);
    } else {
        for (const FaceGroup& group : getFaceGroups()) switchFaceGroup(group, animation);
    }
    currentExpression = animation;
    return true;
}

/// The upper of the two slots does the fading, while the lower one is shown whole, so the face never has a hole.
void Model::switchFaceGroup(const FaceGroup& group, const std::string& expression) {
    const SkeletonSlot* slot = skeleton->getSlotByName("head-" + expression + group.suffix);
    if (!slot || slot->getIndex() == shownSlotIndex(group.part)) return;

    const int next = slot->getIndex();
    const int previous = std::exchange(shownSlotIndex(group.part), next);
    // A switch of this same frame may still be waiting, and is about to be stopped.
    showOnly(group, previous);

    if (previous < next) {
        const auto hidePrevious = [face = skeleton.get(), previous] { face->setSlotAlfa(previous, 0); };
        skeleton->animateSlotFadeTo(0, next, kOpaque, hidePrevious, group.fadeTag);
    } else {
        skeleton->setSlotAlfa(next, kOpaque);
        skeleton->animateSlotFadeTo(0, previous, 0, nullptr, group.fadeTag);
    }
}

int& Model::shownSlotIndex(FacePart part) {
    switch (part) {
        case Mouth: return mouthSlotIndex;
        case Eyebrows: return eyebrowsSlotIndex;
        case Eyelids: return eyelidsSlotIndex;
        default: return headSlotIndex;
    }
}

void Model::showOnly(const FaceGroup& group, int slotIndex) {
    for (const std::string_view slotName : group.slots) {
        if (const SkeletonSlot* slot = skeleton->getSlotByName(slotName)) skeleton->setSlotAlfa(slot->getIndex(), 0);
    }
    skeleton->setSlotAlfa(slotIndex, kOpaque);
}

void Model::resetHeadToNeutral() {
    skeleton->stopAllActions();
    for (const FaceGroup& group : getFaceGroups()) {
        const SkeletonSlot* neutral = skeleton->getSlotByName(group.slots.front());
        shownSlotIndex(group.part) = neutral ? neutral->getIndex() : kNoSlot;
        showOnly(group, shownSlotIndex(group.part));
    }
    currentExpression.clear();
}

/// Unlike the skeleton's own, this leaves the slots alone: their alphas are the face.
bool Model::stopAnimation() {
    skeleton->clearTrack();
    Skeleton& pose = skeleton->getSkeleton();
    pose.setBonesToSetupPose();
    pose.resetDrawOrder();
    pose.updateWorldTransform();
    return true;
}
