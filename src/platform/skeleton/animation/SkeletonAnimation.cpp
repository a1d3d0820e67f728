/*
 * Keeps an animation's timelines sorted by channel, which allows a binary search for a channel and
 * puts attachments before the deformations that depend on them.
 */
#include "platform/skeleton/animation/SkeletonAnimation.h"

#include <algorithm>

SkeletonAnimation::SkeletonAnimation(std::string name, std::vector<SkeletonTimeline::Ptr> keyed,
                                     std::vector<SkeletonEvent> moments)
    : name(std::move(name)), timelines(std::move(keyed)), events(std::move(moments)) {
    std::ranges::sort(timelines, {}, &SkeletonTimeline::getChannel);
    // With last keys at 0.8 and 1.2 and a last event at 1.5, the duration is 1.5; with neither it
    // stays 0.
    for (const auto& timeline : timelines) duration = std::max(duration, timeline->getLastKeyTime());
    if (!events.empty()) duration = std::max(duration, events.back().time);
}

bool SkeletonAnimation::drives(SkeletonChannel channel) const {
    return std::ranges::binary_search(timelines, channel, {}, &SkeletonTimeline::getChannel);
}

void SkeletonAnimation::resetChannels(Skeleton& skeleton) const {
    for (const auto& timeline : timelines) timeline->reset(skeleton);
}
