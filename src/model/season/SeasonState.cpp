/*
 * Sets up a season from its profile, changes its money, love interest and countdown, and saves it.
 * A state starts either in init(), which puts it at the first chapter, or in the decoder, which
 * fills in the members that encode() wrote. A money change passes from the season to the current
 * chapter's totals, then to the score of the chapter being read, and last to analytics.
 */
#include "model/season/SeasonState.h"

#include <algorithm>
#include <utility>

#include "core/codec/Decoder.h"
#include "core/codec/Encoder.h"
#include "core/device/IosFunctions.h"
#include "core/events/GameEvents.h"
#include "model/achievements/Achievement.h"
#include "model/cast/CharacterState.h"
#include "model/data/GameProfile.h"
#include "model/host/ModelAnalytics.h"
#include "model/localization/LocalizationController.h"
#include "model/records/CharacterProfile.h"
#include "model/records/SeasonProfile.h"
#include "model/season/ConversationState.h"
#include "model/state/SavedMaps.h"
#include "model/state/StateNotifications.h"
#include "platform/base/EngineDictionary.h"

namespace {

constexpr const char* kClassName = "SeasonState";
const FactoryRegister<SeasonState> factoryReg(kClassName);

constexpr int kUnknown = -1;

// Falls back to the default language while there is no localization controller.
std::string appliedLanguageCode() {
    const auto* localization = LocalizationController::get();
    return localization ? localization->getAppliedLanguageCode() : LocalizationController::defaultLanguageCode;
}

}  // namespace

SeasonState::SeasonState() : seasonId(kUnknown) {
    // The base record's defaults of 0 describe a season at its start, so they are overwritten here
    // to mark a position not yet known. init() sets them back to 0.
    episodeIndex = conversationIndex = numberOfConversationsRead = kUnknown;
}

SeasonState* SeasonState::create(const SeasonProfile* profile) {
    return createObjectFunction<SeasonState>(profile);
}

bool SeasonState::init(const SeasonProfile* profile) {
    if (!profile) return false;

    seasonId = profile->profileId;
    episodeIndex = conversationIndex = numberOfConversationsRead = 0;
    prizeMoney = profile->prizeMoney;
    // Needs prizeMoney to be set already, since the note holds the formatted sum.
    addPrizeMoneyNote();
    for (const int id : profile->cast)
        addIfAbsent(cast, id, CharacterState::create(GameProfile::find<CharacterProfile>(id)));
    for (const AchievementProfile* record : GameProfile::all<AchievementProfile>()) {
        addAchievement(record->profileId, Achievement::create(record->profileId));
    }
    return true;
}

SeasonProfile* SeasonState::getProfile() const {
    return GameProfile::find<SeasonProfile>(seasonId);
}

std::string SeasonState::formatPrizeMoney() const {
    return IosFunctions::formatNumberForLocale(appliedLanguageCode(), static_cast<float>(prizeMoney));
}

void SeasonState::addPrizeMoneyNote() {
    // A note that is already there is kept, so calling this again after the sum has changed would
    // not refresh it.
    notes.try_emplace(kPrizeMoneyNote, formatPrizeMoney());
}

void SeasonState::updatePrizeMoney(int delta) {
    // Must run before the pot changes, because recordMoneyChange() compares the loss with what the
    // pot still holds.
    if (ConversationState* chapter = getConversationState(getConversationId())) recordMoneyChange(*chapter, delta);
    // The pot stops at 0, so the real change can be smaller than delta. With 300 in the pot and a
    // delta of -500, before is 300, the pot becomes 0 and the chapter being read scores -300;
    // analytics still gets -500.
    const int before = std::exchange(prizeMoney, std::max(0, prizeMoney + delta));
    if (ConversationState* reading = getConversationBeingRead()) reading->scoredPrizeMoney += prizeMoney - before;
    ModelAnalytics::get().prizeMoneyChanged(prizeMoney, delta);
}

void SeasonState::recordMoneyChange(ConversationState& chapter, int delta) const {
    if (delta >= 0) {
        chapter.moneyGained += delta;
        return;
    }
    const int loss = -delta;
    // The chapter loses no more than the pot holds, while the event carries the full loss: with
    // 300 in the pot and a loss of 500, moneyLost grows by 300 and the event says 500.
    chapter.updateMoneyLost(std::min(loss, prizeMoney));
    sendEventNotification(GameEvent::kPrizeMoneyLost, seasonId, nullptr, loss);
    // A loss equal to the pot empties it too. A pot already at 0 is not reported as emptied again.
    if (prizeMoney > 0 && loss >= prizeMoney)
        sendEventNotification(GameEvent::kPrizeMoneyEmptied, seasonId, nullptr, 1);
}

void SeasonState::changeLoveInterest(int characterId) {
    // The first love interest replaces nobody, so no event is sent. Later calls compare with the
    // old id, which is why it is overwritten only at the end.
    if (loveInterestId != kNoLoveInterest) {
        EngineDictionary* details = EngineDictionary::create();
        details->setObject(characterId == loveInterestId ? "stay" : "leave", GameEvent::kLoveInterestChanged);
        sendEventNotification(GameEvent::kLoveInterestChanged, seasonId, details, 1);
    }
    loveInterestId = characterId;
}

void SeasonState::reduceSexBanCounter(int amount) {
    // With 5 left, an amount of 2 leaves 3, while 5 or more clears the countdown, so this never
    // stores 0. Without a running countdown, the call changes nothing.
    if (timeUntilSexBan && amount < *timeUntilSexBan) {
        *timeUntilSexBan -= amount;
    } else {
        deactivateSexBanCounter();
    }
}

// The fields inherited from SeasonProgress are listed here as well, since that record has no
// saving of its own. A field added there must also be added here to be kept with the season.
void SeasonState::members(auto& coder, auto& self) {
    coder.member("seasonId", self.seasonId);
    coder.member("episodeIndex", self.episodeIndex);
    coder.member("conversationIndex", self.conversationIndex);
    coder.member("notes", self.notes);
    coder.member("numberOfConversationsRead", self.numberOfConversationsRead);
    coder.member("conversations", self.conversations);
    coder.member("conversationsWithCheckpoint", self.conversationsWithCheckpoint);
    coder.member("cast", self.cast);
    coder.member("achievements", self.achievements);
    coder.member("collectedLooks", self.collectedLooks);
    coder.member("newItems", self.newItems);
    coder.member("newImages", self.newImages);
    coder.member("prizeMoney", self.prizeMoney);
    coder.member("loveInterestId", self.loveInterestId);
    coder.member("timeUntilSexBan", self.timeUntilSexBan);
    coder.member("watchesEnabledState", self.watchesEnabledState);
    coder.member("allSeasonEndData", self.allSeasonEndData);
    coder.member("currentSeasonEndIndex", self.currentSeasonEndIndex);
    coder.member("achievementsSeen", self.achievementsSeen);
    coder.member("crossPromoPopupShown", self.crossPromoPopupShown);
    coder.member("showRecap", self.showRecap);
}

const char* SeasonState::encodeType() const {
    return kClassName;
}
void SeasonState::encode(Encoder& encoder) const {
    members(encoder, *this);
}
void SeasonState::initWithDecoder(Decoder& decoder) {
    members(decoder, *this);
}
