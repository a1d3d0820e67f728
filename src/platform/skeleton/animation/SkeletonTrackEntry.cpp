/*
 * Runs the clock of one animation on a track and records what happens on the way. Advancing turns
 * elapsed seconds into finished laps and passed events, which go into the caller's notices in the
 * order they occur. Telling later hands such a notice to the matching listener, so no listener
 * runs while the clock moves.
 */
#include "platform/skeleton/animation/SkeletonTrackEntry.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

/// Keeps a long stall on a very short loop from turning into millions of calls.
constexpr int kMaxLapsReportedPerUpdate = 100;

}  // namespace

void SkeletonTrackEntry::advance(double seconds, SkeletonNotices& notices) {
    age += seconds;
    if (holding || seconds <= 0) return;

    const double duration = getAnimationEnd();
    // With a duration of 1, a time of 0.75 and 2.5 seconds to go, three laps complete and 0.25 is
    // left. An empty animation holds after its first lap, so the fmod below never divides by zero.
    for (int lap = 0; lap < kMaxLapsReportedPerUpdate && seconds >= duration - time; ++lap) {
        seconds -= duration - time;
        finishLap(notices);
        if (holding) return;
    }
    const double reached = time + std::fmod(seconds, duration);
    noteEvents(reached, notices);
    time = reached;
}

void SkeletonTrackEntry::noteEvents(double until, SkeletonNotices& notices) {
    for (const SkeletonEvent& event : animation.getEvents()) {
        // The range is half open, so an event on the boundary between two updates is reported
        // once, by the later one.
        if (event.time >= time && event.time < until)
            notices.push_back({SkeletonNotice::Kind::Event, shared_from_this(), &event});
    }
}

void SkeletonTrackEntry::finishLap(SkeletonNotices& notices) {
    noteEvents(std::numeric_limits<double>::infinity(), notices);
    notices.push_back({SkeletonNotice::Kind::Complete, shared_from_this()});
    holding = !loop || getAnimationEnd() <= 0;
    time = holding ? getAnimationEnd() : 0;
}

double SkeletonTrackEntry::timeToCompletion() const {
    // The clock stops while holding but the age runs on: a one-second animation aged 1.5 gives
    // -0.5.
    return getAnimationEnd() - (holding ? age : time);
}

float SkeletonTrackEntry::mixProgress() const {
    return age < mixDuration ? static_cast<float>(age / mixDuration) : 1;
}

void SkeletonTrackEntry::tell(const SkeletonNotice& notice) {
    if (ended) return;
    ended = notice.kind == SkeletonNotice::Kind::End;

    // Listeners are called through copies, since one may replace itself.
    if (notice.kind == SkeletonNotice::Kind::Event) {
        SkeletonEvent event = *notice.event;
        if (const EventListener listener = eventListener) listener(this, &event);
    } else if (const Listener listener = ended ? endListener : completeListener) {
        listener(this);
    }
}
