#include "platform/skeleton/animation/SkeletonTrack.h"

#include <algorithm>

void SkeletonTrack::play(EntryPtr entry, SkeletonNotices& notices) {
    waiting.clear();
    start(std::move(entry), notices);
}

void SkeletonTrack::queue(EntryPtr entry) {
    (playing.empty() ? playing : waiting).push_back(std::move(entry));
    if (waiting.size() == 1) scheduleNext();
}

void SkeletonTrack::clear(SkeletonNotices& notices) {
    endCurrent(notices);
    playing.clear();
    waiting.clear();
}

void SkeletonTrack::start(EntryPtr entry, SkeletonNotices& notices) {
    endCurrent(notices);
    playing.push_back(std::move(entry));
}

void SkeletonTrack::endCurrent(SkeletonNotices& notices) {
    if (!playing.empty()) notices.push_back({SkeletonNotice::Kind::End, playing.back()});
}

void SkeletonTrack::scheduleNext() {
    timeToNext = std::max(0.0, getCurrent()->timeToCompletion() + waiting.front()->delay);
}

void SkeletonTrack::advance(double seconds, SkeletonNotices& notices) {
    while (!waiting.empty() && timeToNext <= seconds) {
        seconds -= timeToNext;
        advancePlaying(timeToNext, notices);
        start(std::move(waiting.front()), notices);
        waiting.erase(waiting.begin());
        if (!waiting.empty()) scheduleNext();
    }
    advancePlaying(seconds, notices);
    timeToNext -= seconds;
}

void SkeletonTrack::advancePlaying(double seconds, SkeletonNotices& notices) {
    for (const EntryPtr& entry : playing) entry->advance(seconds, notices);
}

void SkeletonTrack::resetChannels(Skeleton& skeleton) {
    size_t fadedOut = 0;
    for (size_t position = 0; position < playing.size(); ++position) {
        playing[position]->getAnimation().resetChannels(skeleton);
        if (playing[position]->mixProgress() >= 1) fadedOut = position;
    }
    playing.erase(playing.begin(), playing.begin() + static_cast<std::ptrdiff_t>(fadedOut));
}

void SkeletonTrack::apply(Skeleton& skeleton) const {
    for (size_t position = 0; position < playing.size(); ++position) {
        const SkeletonTrackEntry& entry = *playing[position];
        const bool isCurrent = &entry == getCurrent();
        for (const auto& timeline : entry.getAnimation().getTimelines()) {
            const SkeletonChannel channel = timeline->getChannel();
            if (isCurrent || !channel.isDiscrete())
                timeline->apply(skeleton, entry.getAnimationTime(), weightOf(position, channel));
        }
    }
}

/// A later entry that drives the channel too covers this one by being applied over it. One that does not has to uncover
/// the pose below instead, so this entry is applied more weakly. Either way a cross-fade moves evenly and never sags.
float SkeletonTrack::weightOf(size_t position, SkeletonChannel channel) const {
    float share = 1;      // of the final pose, left over by the entries seen so far
    float uncovered = 1;  // of what is applied now, left showing by those entries
    for (size_t later = playing.size() - 1; later > position; --later) {
        const float progress = playing[later]->mixProgress();
        if (playing[later]->getAnimation().drives(channel)) uncovered -= share * progress;
        share *= 1 - progress;
    }
    return uncovered > 0 ? playing[position]->mixProgress() * share / uncovered : 0;
}
