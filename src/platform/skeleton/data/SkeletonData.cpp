/*
 * Looks up the parts of a skeleton by name with linear searches, in which the first of several
 * equal names wins. Bones and slots are answered with their position in the list, which is how
 * other records refer to them.
 */
#include "platform/skeleton/data/SkeletonData.h"

#include <algorithm>

namespace {

template <class Record>
int indexByName(const std::vector<Record>& records, std::string_view name) {
    const auto found = std::ranges::find(records, name, &Record::name);
    return found == records.end() ? -1 : static_cast<int>(found - records.begin());
}

}  // namespace

int SkeletonData::findBoneIndex(std::string_view name) const {
    return indexByName(bones, name);
}

int SkeletonData::findSlotIndex(std::string_view name) const {
    return indexByName(slots, name);
}

std::shared_ptr<const SkeletonSkin> SkeletonData::findSkin(std::string_view name) const {
    const auto found = std::ranges::find(skins, name, &SkeletonSkin::getName);
    return found == skins.end() ? nullptr : *found;
}

const SkeletonAnimation* SkeletonData::findAnimation(std::string_view name) const {
    const auto found = std::ranges::find(animations, name, &SkeletonAnimation::getName);
    // The pointer leads into the list itself, so it is good only as long as the data lives.
    return found == animations.end() ? nullptr : &*found;
}
