#pragma once

#include <map>
#include <utility>

#include "platform/skeleton/animation/SkeletonTrack.h"

/// The numbered tracks that animate one skeleton; a higher track overrides a lower one. Listeners are called last in
/// each operation, so they are free to change the tracks. GL thread only.
class SkeletonAnimationState {
public:
    /// How long `to` takes to fade in when it follows `from` on a track; 0 unless it is set.
    void setMix(const SkeletonAnimation& from, const SkeletonAnimation& to, float duration);

    /// Null only when the end listener of the replaced entry has replaced the new one in turn.
    SkeletonTrackEntry* setAnimation(int track, const SkeletonAnimation& animation, bool loop);
    /// Starts `delay` seconds after the track's last entry next completes, or at once on an empty track.
    SkeletonTrackEntry* addAnimation(int track, const SkeletonAnimation& animation, bool loop, float delay);
    SkeletonTrackEntry* getCurrent(int track) const;
    /// The pose stays as it is.
    void clearTrack(int track);
    void clearTracks();

    /// Lets time pass, poses the skeleton, brings its world transforms up to date and tells the listeners.
    void update(Skeleton& skeleton, float seconds);

private:
    SkeletonTrack::EntryPtr makeEntry(const SkeletonTrackEntry* predecessor, const SkeletonAnimation& animation,
                                      bool loop, float delay) const;
    static void deliver(const SkeletonNotices& notices);

    std::map<int, SkeletonTrack> tracks;
    std::map<std::pair<const SkeletonAnimation*, const SkeletonAnimation*>, float> mixDurations;
};
