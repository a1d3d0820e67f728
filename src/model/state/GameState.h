#pragma once

#include <map>
#include <set>
#include <string>
#include <vector>

#include "core/app/Current.h"
#include "platform/base/AutoManagedPtr.h"

class AchievementController;
class AppRater;
class CastState;
class CharacterState;
class GameSettingsState;
class PendingRewardController;
class PlayerLook;
class RelationshipController;
class SeasonState;
class SeasonStatsController;
class TutorialController;

/// The root of everything the player has done, and the owner of the controllers that live as long. The newest one
/// is current. GL thread only, except that a worker decodes a save into it while the GL thread leaves it alone.
class GameState : public EngineRef, public Current<GameState> {
public:
    static constexpr int kNoChapterToNotify = -1;

    enum class ABTestParameter { Id = 1, Name = 2, Group = 3 };

    GameState();
    ~GameState() override;

    /// `getSeasonState` of the current game state; null while there is none.
    static SeasonState* findSeason(int seasonId);

    /// Does nothing for a season that is already begun, or has no record.
    void addSeasonState(int seasonId);
    /// Each of these is null for what has no state.
    SeasonState* getSeasonState(int seasonId) const;
    SeasonState* getLastSeasonState() const;
    CastState* getCastStateForSeason(int seasonId, int castId) const;
    CharacterState* getCharacterStateForSeason(int seasonId, int characterId) const;
    /// In ascending order of their ids; none is null.
    std::vector<SeasonState*> getSeasonStates() const;

    bool isConversationPassed(int conversationId) const { return passedConversations.contains(conversationId); }
    void setConversationPassed(int conversationId) { passedConversations.insert(conversationId); }
    void addChaptersRead(int count) { chaptersRead += count; }

    /// The outfit kept for a bonus scene, or null. Asking leaves an empty entry behind.
    PlayerLook* getBonusLookForCast(int conversationId, int castId);
    /// Keeps a copy.
    void setBonusLookForCast(int conversationId, int castId, const PlayerLook* look);

    /// Both since the first start, by the server's clock.
    int getDaysPlayed() const;
    int getHoursPlayed() const;
    /// Once at each start. Days change at midnight UTC.
    void checkConsecutiveLoginDays();

    /// An empty one is first filled from the server's assignment.
    const std::string& getABTestName();
    const std::string& getABTestGroup();
    const std::string& getABTestId();
    std::string getABTestNameGroup() { return getABTestName() + getABTestGroup(); }
    /// Sets the field to the server's assignment, or empties it while no test is active.
    static void checkABTestParameter(std::string& field, ABTestParameter which);

    /// Posts `kNotificationMainMenuActivated` each time that it is given true.
    void setIsMainMenuActivated(bool activated);
    void mainMenuHasBeenSeen() { hasSeenMainMenu = true; }

    /// Of two chapters of one season, the later is kept.
    void addChaptersToNotifyUser(int seasonId, int chapterIndex);
    const std::map<int, int>& getChaptersToNotifyUser() const { return notificationStoryChapterIndexes; }
    int getCurrentChapterToNotify(int seasonId) const;
    void removeChapterFromNotificationList(int seasonId) { notificationStoryChapterIndexes.erase(seasonId); }

    void unscheduleControllers() {}

    const char* encodeType() const override;
    void encode(Encoder& encoder) const override;
    void initWithDecoder(Decoder& decoder) override;

    std::string abTestName;
    std::string abTestGroup;
    std::string abTestId;
    /// The server's name for the player, as last known.
    std::string veskId;
    std::string firstInstallVersion;
    /// The version that wrote the save which was loaded.
    std::string lastInstallVersion;
    double firstInstallTime = 0;
    /// The number of starts. A save that differs only in this counts as unchanged.
    int sessionNumAll = 0;
    /// The next loading must check the downloads list. Not saved.
    bool needsDownloadCheck = true;

    std::set<int> passedConversations;
    /// A season that could not be rebuilt from the save is null; `getSeasonStates` leaves those out.
    std::map<int, AutoManagedPtr<SeasonState>> seasons;

    bool isMainMenuActivated = true;
    bool hasSeenMainMenu = false;
    bool isReading = false;
    /// The season and the chapter last opened.
    int lastStoryId = 0;
    int lastChapterId = 0;
    int chaptersRead = 0;

    bool introCutsceneShown = false;
    bool maturePopupSeen = false;
    bool mainMenuSeen = false;
    bool vitiligoHintSeen = false;

    int consecutiveLoginDays = 1;
    double consecutiveLoginTimestamp = 0;

    std::vector<int> bonusConversationsBought;
    std::vector<int> bonusConversationsSeen;
    /// By conversation id, then by cast id. A look may be null.
    std::map<int, std::map<int, AutoManagedPtr<PlayerLook>>> bonusLooks;
    std::string languageCode;
    /// The attribution events that are sent once for each install, and have been.
    std::set<std::string> appsFlyerUniqueEvents;

    /// What each class's own `get()` gives; never null.
    AutoManagedPtr<GameSettingsState> gameSettingsState;
    AutoManagedPtr<AchievementController> achievementController;
    AutoManagedPtr<PendingRewardController> pendingRewardController;
    AutoManagedPtr<RelationshipController> relationshipController;
    AutoManagedPtr<SeasonStatsController> seasonStatsController;
    AutoManagedPtr<TutorialController> tutorialController;
    AutoManagedPtr<AppRater> appRater;
    /// These two are of higher layers, so `ModelScreens` makes them; null when it has none to give.
    AutoManagedPtr<EngineRef> contentController;
    AutoManagedPtr<EngineRef> inGameNotificationController;

private:
    static void members(auto& coder, auto& self, auto& writingVersion);

    void addControllers();
    void stampFirstInstall();
    void adoptServerIdentity();
    void checkVersionUpdate();

    std::map<int, int> notificationStoryChapterIndexes;
};
