/*
 * Plays animations on numbered tracks and combines them into one pose. Operations that can end or
 * advance entries gather their notices in a local list and deliver it only when they are done with
 * the tracks, so a listener can call back in without disturbing a loop over them.
 */
#include "platform/skeleton/animation/SkeletonAnimationState.h"

#include "platform/skeleton/pose/Skeleton.h"

void SkeletonAnimationState::setMix(const SkeletonAnimation& from, const SkeletonAnimation& to, float duration) {
    mixDurations[{&from, &to}] = duration;
}

SkeletonTrackEntry* SkeletonAnimationState::setAnimation(int track, const SkeletonAnimation& animation, bool loop) {
    // Made before play, while the track still shows the predecessor. Sharing ownership keeps the
    // entry valid for the check of ended, whatever the listeners do.
    const SkeletonTrack::EntryPtr entry = makeEntry(getCurrent(track), animation, loop, 0);
    SkeletonNotices notices;
    tracks[track].play(entry, notices);
    deliver(notices);
    return entry->ended ? nullptr : entry.get();
}

SkeletonTrackEntry* SkeletonAnimationState::addAnimation(int track, const SkeletonAnimation& animation, bool loop,
                                                         float delay) {
    const SkeletonTrack::EntryPtr entry = makeEntry(tracks[track].getLast(), animation, loop, delay);
    tracks[track].queue(entry);
    return entry.get();
}

SkeletonTrackEntry* SkeletonAnimationState::getCurrent(int track) const {
    const auto found = tracks.find(track);
    return found == tracks.end() ? nullptr : found->second.getCurrent();
}

void SkeletonAnimationState::clearTrack(int track) {
    SkeletonNotices notices;
    tracks[track].clear(notices);
    deliver(notices);
}

void SkeletonAnimationState::clearTracks() {
    SkeletonNotices notices;
    for (auto& [number, track] : tracks) track.clear(notices);
    deliver(notices);
}

void SkeletonAnimationState::update(Skeleton& skeleton, float seconds) {
    SkeletonNotices notices;
    // All tracks are reset before one is applied, as a later reset could wipe out what a lower
    // track has posed. The map yields rising track numbers, so higher tracks are applied last.
    for (auto& [number, track] : tracks) {
        track.advance(seconds, notices);
        track.resetChannels(skeleton);
    }
    for (const auto& [number, track] : tracks) track.apply(skeleton);
    skeleton.updateWorldTransform();
    deliver(notices);
}

SkeletonTrack::EntryPtr SkeletonAnimationState::makeEntry(const SkeletonTrackEntry* predecessor,
                                                          const SkeletonAnimation& animation, bool loop,
                                                          float delay) const {
    // An empty track gives a null predecessor, a key that setMix cannot store, so its first
    // animation gets no mix.
    const auto mix = mixDurations.find({predecessor ? &predecessor->getAnimation() : nullptr, &animation});
    return std::make_shared<SkeletonTrackEntry>(animation, loop, mix == mixDurations.end() ? 0 : mix->second, delay);
}

void SkeletonAnimationState::deliver(const SkeletonNotices& notices) {
    for (const SkeletonNotice& notice : notices) notice.entry->tell(notice);
}
