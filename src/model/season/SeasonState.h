#pragma once

#include <map>
#include <set>
#include <string>
#include <vector>

#include "model/looks/LookTypes.h"
#include "model/rewards/RewardData.h"
#include "model/season/SeasonEndData.h"
#include "model/season/SeasonProgress.h"
#include "platform/base/EngineValue.h"

class Achievement;
class ChapterSaveState;
class CharacterState;
class ConversationProfile;
class ConversationState;
class PlayerCastState;
struct CharacterLookProfile;
struct SeasonProfile;

/// One season's saved progress: the position among its chapters, their states, the cast, the prize money, the
/// achievements and the endings reached. Its source files follow the headings below. GL thread only.
class SeasonState : public EngineRef, public SeasonProgress {
public:
    static constexpr int kNoConversation = -1;
    /// The notes that the model itself writes or reads.
    static constexpr const char* kPrizeMoneyNote = "prizeMoney";
    static constexpr const char* kSeasonEndingNote = "seasonEnding";

    /// For the decoder: the id and the position are -1 until a save gives them.
    SeasonState();
    static SeasonState* create(const SeasonProfile* profile);
    bool init(const SeasonProfile* profile);
    SeasonProfile* getProfile() const;

    /// The pot never goes below 0. A loss is also a game event.
    void updatePrizeMoney(int delta);
    /// With its digits grouped as the applied language does.
    std::string formatPrizeMoney() const;
    void changeLoveInterest(int characterId);
    /// The countdown stops when it runs out.
    void reduceSexBanCounter(int amount);
    void deactivateSexBanCounter() { timeUntilSexBan.reset(); }

    const char* encodeType() const override;
    void encode(Encoder& encoder) const override;
    void initWithDecoder(Decoder& decoder) override;

    // Chapters

    /// An index outside the list gives the first chapter, and an empty list `kNoConversation`.
    int getConversationForIndex(int index) const;
    int getConversationId() const { return getConversationForIndex(conversationIndex); }
    ConversationProfile* getConversationProfileAtIndex(int index) const;
    std::vector<int> getConversationsFromIndex(int index) const;
    /// At most as many as the applied language has; the saved count is left alone.
    int conversationsRead() const;
    float getPercentageRead() const;
    bool isFinished() const;
    bool anyConversationsLeft() const;
    bool isLastChapter() const;
    bool isNextConversationAvailable() const;
    bool hasStoryComingSoonConversations() const;
    bool hasCharacterComingSoonConversations() const;
    bool isShowRecapEndChapterCondtionMet() const;
    bool didFinishMainStoryOnCurrentPlaythrough() const;
    int getEpisodesCount() const;
    void setSeasonToConversationIndex(int index);
    void advanceToNext(int conversationId);
    bool isChapterSavedThisSession(int id) const { return chaptersSavedThisSession.contains(id); }

    void addConversationState(ConversationState* state);
    void switchConversationState(const ConversationState* old, ConversationState* replacement);
    ConversationState* getConversationState(int conversationId) const;
    void removeConversationStateForId(int conversationId) { conversations.erase(conversationId); }
    /// Keeps a copy of the chapter's state, unless it already has a checkpoint.
    void addConversationCheckpoint(int conversationId);
    ConversationState* getConversationFromCheckpoint(int conversationId) const;
    /// Puts a copy of the chapter's checkpoint in place of its state, and takes back what the chapter scored since
    /// the checkpoint, so that reading the span again scores it once. Nothing without a checkpoint.
    void returnToCheckpoint(int conversationId);
    /// The state of the chapter of this season that is open in the reader, if any.
    ConversationState* getConversationBeingRead() const;
    void removeConversationCheckpoint(int conversationId) { conversationsWithCheckpoint.erase(conversationId); }

    // Cast. A member who is absent gives null, and is not changed.

    CastState* getCastState(int castId) const;
    CharacterState* getCharacterState(int characterId) const;
    PlayerCastState* getPlayerCastState() const;
    /// In ascending order of their ids; none is null.
    std::vector<CastState*> getCastStates() const;
    /// An existing player is left alone.
    void addPlayer(const PlayerLook* look, CharacterGender gender, PronounGender pronounGender, const std::string& name,
                   const std::set<int>& interestIds, int astrologySignProfileId);
    /// Never null: the default look stands in.
    PlayerLook* getCurrentPlayerLook() const;
    PlayerLook* getLookForCast(int castId) const;
    void setLookForCast(int castId, const PlayerLook* look, CharacterDataDomain domain);
    void changeCastOutfit(int castId, const CharacterLookProfile* outfit, CharacterDataDomain domain);
    /// Female for an absent member.
    CharacterGender getGenderForCast(int castId) const;
    void resetCharactersChapterLook() { resetCharactersLook(CharacterDataDomain::Chapter); }
    void resetCharactersDateLook() { resetCharactersLook(CharacterDataDomain::Date); }

    // Restarts

    /// It shares the cast's objects, so save it before they change.
    ChapterSaveState* generateChapterSaveState() const;
    void resetSeason();
    /// The chapter counts from 1; the first is a replay of the season. Without the local save of the chapter before,
    /// nothing changes.
    void resetSeasonFromChapter(int chapterNumber);
    void resetSeasonWithChapterSaveState(const ChapterSaveState* snapshot, const std::vector<int>& undoneIds,
                                         bool full);
    void cleanUpCast(bool resetStates);
    void removeChaptersSavedThisSession(const std::vector<int>& conversationIds);
    /// Where a restart comes from and, for a target above 0, where it goes; for analytics.
    void addResetSeasonParametersToMap(EngineValueMap& map, int index, int target) const;

    // Endings

    /// Null outside the list.
    const SeasonEndData* getSeasonEnding(int index) const;
    int getMaxSeasonEndingsCount() const;
    SeasonEndingType getCurrentEndingType() const;
    int getCurrentSeasonEndingId() const;
    /// Records how this playthrough ended. It takes a player and a love interest.
    void updateSeasonEndData();
    /// Repairs a save that another version of the game wrote.
    void versionMigrationFixes();

    // Rewards

    Achievement* getAchievement(int id) const;
    /// In ascending order of their ids, without those that have no record.
    std::vector<Achievement*> getAchievements() const;
    /// An existing one stays.
    void addAchievement(int id, Achievement* achievement);
    void removeAchievement(int id) { achievements.erase(id); }
    bool hasAnyAchievementLeveledUp() const;
    bool hasUncollectedAchievement() const;
    bool getAchievementNotificatorVisibility() const { return !achievementsSeen && hasUncollectedAchievement(); }
    std::vector<int> getUnlockedAchievementClothes() const { return lastLevelRewards(RewardType::Cloth, true); }
    std::vector<int> getUnlockedAchievementImages() const { return lastLevelRewards(RewardType::Image, true); }
    std::vector<int> getLockedAchievementImages() const { return lastLevelRewards(RewardType::Image, false); }

    /// Puts the item first in its list, and marks it as new if it was not there.
    void updateCollectedLook(int itemId, CharacterGender gender, ChangeLookType lookType);
    void removeCollectedLook(int itemId, ChangeLookType lookType);
    /// Adds the download items of the player's collection and of the cast's looks; nothing before there is a player.
    void insertCollectedAndCastItems(std::set<int>& itemIds) const;

    int seasonId;
    /// In these three, an object that could not be rebuilt from the save is null.
    std::map<int, AutoManagedPtr<ConversationState>> conversations;
    std::map<int, AutoManagedPtr<ConversationState>> conversationsWithCheckpoint;
    std::map<int, AutoManagedPtr<Achievement>> achievements;
    /// The most recently collected first.
    std::map<CharacterGender, LookOptions> collectedLooks;
    /// Gained, and not yet seen in the closet or in the gallery.
    std::set<int> newItems;
    std::set<int> newImages;
    std::vector<SeasonEndData> allSeasonEndData;
    bool achievementsSeen = true;
    bool crossPromoPopupShown = false;
    bool showRecap = false;
    /// The conversations whose chapter save was written since the game started. Not saved.
    std::set<int> chaptersSavedThisSession;

private:
    static void members(auto& coder, auto& self);

    void addPrizeMoneyNote();
    void takeBackScoresSince(const ConversationState& checkpoint, const ConversationState& left);
    void putBackRunningEvents(const ChapterSaveState& then);
    void recordMoneyChange(ConversationState& chapter, int delta) const;
    const std::vector<int>& chapterIds() const;
    void resetCharactersLook(CharacterDataDomain domain);
    void forgetPlaythrough();
    void forgetMainStoryChapters();
    std::string currentEndingText() const;
    std::vector<int> lastLevelRewards(RewardType type, bool finished) const;
};
