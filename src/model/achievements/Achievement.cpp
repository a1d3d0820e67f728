/*
 * Follows one achievement of a season through its levels. An incoming event passes
 * checkWithFilterDict first, and once it has been counted, eventProcessedSuccesfully tells the
 * listeners and looks whether the level is complete. A completed level with a reward waits to be
 * collected, while one without moves on by itself through levelUp. The flag
 * didSendCompletedNotification ties these steps together: it is set when a level is announced and
 * cleared when the next one begins.
 */
#include "model/achievements/Achievement.h"

#include <algorithm>

#include "core/codec/Decoder.h"
#include "core/codec/Encoder.h"
#include "core/events/GameEvents.h"
#include "model/data/GameProfile.h"
#include "model/data/Parameters.h"
#include "model/season/SeasonState.h"
#include "model/state/GameState.h"
#include "model/state/StateNotifications.h"
#include "platform/base/EngineBoxes.h"
#include "platform/base/EngineDictionary.h"
#include "platform/base/EngineNotificationCenter.h"

namespace {

constexpr const char* kClassName = "Achievement";
// encodeType gives this same name, so what is written and what the factory knows stay in step.
const FactoryRegister<Achievement> factoryReg(kClassName);

bool isListed(const std::vector<std::string>& list, const EngineString& text) {
    return std::ranges::find(list, text.getString()) != list.end();
}

}  // namespace

Achievement* Achievement::create(int achievementId) {
    return createObjectFunction<Achievement>(achievementId);
}

bool Achievement::init(int id) {
    achievementId = id;
    return true;
}

AchievementProfile* Achievement::getObjectiveProfile() const {
    return GameProfile::find<AchievementProfile>(achievementId);
}

bool Achievement::checkWithFilterDict(EngineDictionary* event) {
    if (!event || event->intForKey(kEventSeasonIdKey) != seasonId || !Objective::checkWithFilterDict(event))
        return false;
    // The check for uniqueness must come last because it also records the value. Run earlier, it
    // would use up a value on an event that the other filters then reject.
    return !getObjectiveProfile()->isUnique || isUpdateUnique(*event);
}

// The first event with a given value counts and a repeat does not. An event without the key is
// refused. The list outlives a level, so a value used on one level does not count on the next
// either.
bool Achievement::isUpdateUnique(const EngineDictionary& event) {
    const auto* key = event.objectForKey<EngineString>(GameEvent::kUniqueKey);
    if (!key || isListed(previousUpdateValues, *key)) return false;
    previousUpdateValues.push_back(key->getString());
    return true;
}

void Achievement::eventProcessedSuccesfully() {
    // Reaching the target is still announced, going past it is not: with 5 needed, the count of 5
    // is posted and 6 is not.
    if (currentCount <= getNeeded()) {
        EngineNotificationCenter::get().postNotification(kNotificationAchievementUpdated,
                                                         EngineInteger::create(achievementId));
    }
    notifyCompleted();
}

void Achievement::notifyCompleted() {
    // Further events on a level that is complete but not yet collected stop here, so it is
    // announced once.
    if (didSendCompletedNotification || !canCollectReward()) return;
    // Set before anything is posted, so a listener that leads back here finds the level already
    // announced.
    didSendCompletedNotification = true;
    if (SeasonState* season = GameState::findSeason(seasonId)) season->achievementsSeen = false;

    EngineDictionary* details = EngineDictionary::create();
    details->setObject(EngineInteger::create(achievementId), kCompletedAchievementIdKey);
    details->setObject(EngineInteger::create(seasonId), kCompletedSeasonIdKey);
    // A listener may collect the level while this is being posted, so canCollectReward is asked
    // again afterwards. Without that, a level could be passed twice.
    EngineNotificationCenter::get().postNotification(kNotificationAchievementCompleted, details);

    // Whether a level waits to be collected goes by the female reward, whoever plays.
    if (canCollectReward() && getRewardData(CharacterGender::Female).type == RewardType::None) levelUp();
}

// The count is left alone, so progress carries over into the next level.
void Achievement::levelUp() {
    didSendCompletedNotification = false;
    ++levelNum;
    // Asked after the level has gone up. A finished achievement stops listening for events.
    if (isFinished()) removeObserver();
    EngineNotificationCenter::get().postNotification(kNotificationAchievementCollected);
}

void Achievement::resetAchievement() {
    currentCount = lastSeenCount = levelNum = 0;
    didSendCompletedNotification = false;
    // Values that were used up may count again from here on.
    previousUpdateValues.clear();
}

// A missing profile or level gives empty data rather than an error, so callers can ask for a level
// past the end.
RewardData Achievement::getRewardDataForLevel(CharacterGender gender, int index) const {
    const AchievementProfile* profile = getObjectiveProfile();
    const AchievementLevel* level = profile ? profile->getLevel(index) : nullptr;
    if (!level) return {};
    // Clothes go before an image, and an id of 0 or less means that there is none: clothes 0 with
    // image 7 gives the image 7.
    if (const int clothes = level->getClothesRewardProfileId(gender); clothes > 0) return {RewardType::Cloth, clothes};
    if (level->rewardImage > 0) return {RewardType::Image, level->rewardImage};
    return {};
}

RewardData Achievement::getRewardData(CharacterGender gender) const {
    return getRewardDataForLevel(gender, levelNum);
}

RewardData Achievement::getRewardDataForLastLevel(CharacterGender gender) const {
    // Levels are numbered from zero, so the last of 3 is number 2.
    return getRewardDataForLevel(gender, getLevelCount() - 1);
}

std::string Achievement::getNotificationText() const {
    const EngineValueVector& texts = valueVectorForKey(Parameters::getParameters(), "achievementNotificationTexts");
    // Each level has its own text by position. With 3 texts, levels 0 to 2 find one and a higher
    // level gets an empty string.
    return levelNum >= 0 && levelNum < std::ssize(texts) ? texts[levelNum].asString() : std::string();
}

// Returns the first text in the event that the profile's list contains, whatever key it stands
// under. Entries that are not strings are passed over.
std::string Achievement::getMatchingFilterNumber(const EngineDictionary* event) const {
    const AchievementProfile* profile = getObjectiveProfile();
    if (!event || !profile) return {};
    for (const EngineDictionary::Entry& entry : *event) {
        const auto* text = dynamic_cast<const EngineString*>(entry.object.get());
        if (text && isListed(profile->eventFilterNum, *text)) return text->getString();
    }
    return {};
}

// One list serves both directions: self is const when encoding and writable when decoding, so a
// field added here is both saved and loaded. seasonId is not among them and has to be set by other
// means after loading.
void Achievement::members(auto& coder, auto& self) {
    coder.member("achievementId", self.achievementId);
    coder.member("levelNum", self.levelNum);
    coder.member("currentCount", self.currentCount);
    coder.member("lastSeenCount", self.lastSeenCount);
    coder.member("didSendCompletedNotification", self.didSendCompletedNotification);
    coder.member("previousUpdateValues", self.previousUpdateValues);
}

const char* Achievement::encodeType() const {
    return kClassName;
}
void Achievement::encode(Encoder& encoder) const {
    members(encoder, *this);
}
void Achievement::initWithDecoder(Decoder& decoder) {
    members(decoder, *this);
}
