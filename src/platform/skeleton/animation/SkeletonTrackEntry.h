#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "platform/skeleton/animation/SkeletonAnimation.h"

class SkeletonTrackEntry;

/// Something that an entry has to tell a listener, held back until the pose and the tracks are in order again.
struct SkeletonNotice {
    enum class Kind { Event, Complete, End };

    Kind kind;
    std::shared_ptr<SkeletonTrackEntry> entry;
    const SkeletonEvent* event = nullptr;
};

using SkeletonNotices = std::vector<SkeletonNotice>;

/// One playing of an animation on a track: its clock, its fading in and its listeners.
/// A pointer to it is good until its end has been reported. GL thread only.
class SkeletonTrackEntry : public std::enable_shared_from_this<SkeletonTrackEntry> {
public:
    using Listener = std::function<void(SkeletonTrackEntry*)>;
    using EventListener = std::function<void(SkeletonTrackEntry*, SkeletonEvent*)>;

    SkeletonTrackEntry(const SkeletonAnimation& animation, bool loop, float mixDuration, float delay)
        : animation(animation), loop(loop), mixDuration(mixDuration), delay(delay) {}

    const SkeletonAnimation& getAnimation() const { return animation; }
    bool isLooping() const { return loop; }
    /// The moment of the animation that shows: a loop starts over, anything else stops at the end.
    float getAnimationTime() const { return static_cast<float>(time); }
    float getAnimationEnd() const { return animation.getDuration(); }

    void setMixDuration(float seconds) { mixDuration = seconds; }

    void setEventListener(EventListener listener) { eventListener = std::move(listener); }
    /// Called when the animation reaches its last key, at every loop.
    void setCompleteListener(Listener listener) { completeListener = std::move(listener); }
    /// Called once, when the entry is replaced or cleared. No listener is called after it.
    void setEndListener(Listener listener) { endListener = std::move(listener); }

private:
    friend class SkeletonTrack;
    friend class SkeletonAnimationState;

    void advance(double seconds, SkeletonNotices& notices);
    void noteEvents(double until, SkeletonNotices& notices);
    void finishLap(SkeletonNotices& notices);
    /// Negative once an animation that does not loop has been holding its last pose.
    double timeToCompletion() const;
    /// How far it has faded in, from 0 to 1.
    float mixProgress() const;
    void tell(const SkeletonNotice& notice);

    const SkeletonAnimation& animation;
    bool loop;
    float mixDuration;
    float delay;      // of a queued entry, after its predecessor has completed
    double time = 0;  // sums of frame times stay exact in a double, so a track can meet the end of a lap precisely
    double age = 0;
    bool holding = false;  // it has completed and does not start over
    bool ended = false;
    EventListener eventListener;
    Listener completeListener;
    Listener endListener;
};
