/*
 * Takes a snapshot of a season's progress, or makes a fresh one that holds only the starting prize
 * money, and saves or loads it. Both directions of the coding go through `members`, so the keys
 * are the same for writing and reading.
 */
#include "model/save/ChapterSaveState.h"

#include "core/codec/Decoder.h"
#include "core/codec/Encoder.h"
#include "model/cast/CastState.h"
#include "model/season/SeasonState.h"
#include "platform/base/CreateObject.h"

namespace {

constexpr const char* kClassName = "ChapterSaveState";
const FactoryRegister<ChapterSaveState> factoryReg(kClassName);

}  // namespace

ChapterSaveState* ChapterSaveState::create(const SeasonState* season) {
    return createObjectFunction<ChapterSaveState>(season);
}

ChapterSaveState* ChapterSaveState::createFullResetState(int prizeMoney) {
    return createObjectFunction<ChapterSaveState>(prizeMoney);
}

bool ChapterSaveState::init(const SeasonState* season) {
    if (!season) return false;
    // Assigns only the `SeasonProgress` part of the season; whatever else `SeasonState` holds
    // stays behind. A field added to `SeasonProgress` is copied here without further work.
    static_cast<SeasonProgress&>(*this) = *season;
    return true;
}

bool ChapterSaveState::init(int startingPrizeMoney) {
    // The other fields keep the values they had at construction.
    prizeMoney = startingPrizeMoney;
    return true;
}

// `self` is const when encoding and writable when decoding, which is why its type is left open. A
// new field of `SeasonProgress` is not saved until it is listed here, and a renamed key no longer
// matches saves already written.
void ChapterSaveState::members(auto& coder, auto& self) {
    coder.member("episodeIndex", self.episodeIndex);
    coder.member("conversationIndex", self.conversationIndex);
    coder.member("notes", self.notes);
    coder.member("numberOfConversationsRead", self.numberOfConversationsRead);
    coder.member("cast", self.cast);
    coder.member("prizeMoney", self.prizeMoney);
    coder.member("loveInterestId", self.loveInterestId);
    coder.member("timeUntilSexBan", self.timeUntilSexBan);
    coder.member("watchesEnabledState", self.watchesEnabledState);
    coder.member("currentSeasonEndIndex", self.currentSeasonEndIndex);
}

const char* ChapterSaveState::encodeType() const {
    return kClassName;
}
void ChapterSaveState::encode(Encoder& encoder) const {
    members(encoder, *this);
}
void ChapterSaveState::initWithDecoder(Decoder& decoder) {
    members(decoder, *this);
}
