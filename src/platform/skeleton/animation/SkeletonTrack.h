#pragma once

#include <memory>
#include <vector>

#include "platform/skeleton/animation/SkeletonTrackEntry.h"

/// One layer of a skeleton's animation: the entry that plays, those still fading out under it, and those that wait.
/// It calls no listener itself; what happens is added to the caller's notices. GL thread only.
class SkeletonTrack {
public:
    using EntryPtr = std::shared_ptr<SkeletonTrackEntry>;

    SkeletonTrackEntry* getCurrent() const { return playing.empty() ? nullptr : playing.back().get(); }
    /// The entry that one queued now would follow.
    SkeletonTrackEntry* getLast() const { return waiting.empty() ? getCurrent() : waiting.back().get(); }

    /// Starts the entry at once and forgets those that wait.
    void play(EntryPtr entry, SkeletonNotices& notices);
    void queue(EntryPtr entry);
    void clear(SkeletonNotices& notices);
    void advance(double seconds, SkeletonNotices& notices);

    /// Returns whatever the entries drive to the setup pose, and lets go of those that have faded out.
    void resetChannels(Skeleton& skeleton);
    void apply(Skeleton& skeleton) const;

private:
    void start(EntryPtr entry, SkeletonNotices& notices);
    void endCurrent(SkeletonNotices& notices);
    void scheduleNext();
    void advancePlaying(double seconds, SkeletonNotices& notices);
    float weightOf(size_t position, SkeletonChannel channel) const;

    std::vector<EntryPtr> playing;  // oldest first; the last is the current one
    std::vector<EntryPtr> waiting;
    double timeToNext = 0;
};
