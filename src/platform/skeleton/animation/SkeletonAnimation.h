#pragma once

#include <span>
#include <string>
#include <vector>

#include "platform/skeleton/animation/SkeletonTimeline.h"

/// A named moment of an animation, with values for whoever listens.
struct SkeletonEvent {
    std::string name;
    float time = 0;
    int intValue = 0;
    float floatValue = 0;
    std::string stringValue;
};

/// The timelines and events of one named animation, which lasts until its last key. It never changes.
class SkeletonAnimation {
public:
    /// The events are in rising order of time.
    SkeletonAnimation(std::string name, std::vector<SkeletonTimeline::Ptr> timelines,
                      std::vector<SkeletonEvent> events);

    const std::string& getName() const { return name; }
    float getDuration() const { return duration; }
    /// In the order of their channels.
    std::span<const SkeletonTimeline::Ptr> getTimelines() const { return timelines; }
    std::span<const SkeletonEvent> getEvents() const { return events; }

    bool drives(SkeletonChannel channel) const;
    /// Returns every channel that it drives to the setup pose, and leaves the others alone.
    void resetChannels(Skeleton& skeleton) const;

private:
    std::string name;
    std::vector<SkeletonTimeline::Ptr> timelines;
    std::vector<SkeletonEvent> events;
    float duration = 0;
};
