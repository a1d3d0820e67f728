#pragma once

#include <string>
#include <string_view>

#include "model/rewards/RewardData.h"
#include "platform/base/EngineValue.h"

class EngineDictionary;
class EventFields;
struct ChoiceData;

/// The catalogue of what the game reports: one operation for each event, which gathers its parameters, tells the
/// publisher where that has a word for it, and sends it with the common attributes. None can fail. GL thread only.
class AnalyticsController {
public:
    // The run, notifications and menus (SessionEvents.cpp)

    static void gameStarted(bool devicePushEnabled, bool inGamePushEnabled, int loadingTimeMenu, int loadingTimeChapter,
                            const std::string& deviceModel, const std::string& osVersion, bool musicEnabled,
                            bool sfxEnabled);
    static void gameEnded();
    static void firstServerConection();
    static void notificationClicked(const std::string& text, const std::string& kind, const std::string& category);
    static void openedFromNotification(const std::string& text, const std::string& pushId, const std::string& kind,
                                       int seasonId);
    static void notifyMeButtonClicked(int seasonId, int chapterIndex);
    static void buttonClicked(const std::string& objectName, const std::string& kind, const std::string& placement);
    static void gameMenuOpened(std::string_view objectName, std::string_view category);
    static void popUpShown(std::string_view objectName, std::string_view description, std::string_view placement);
    static void popupAnswered(const std::string& objectName, const std::string& description, const std::string& answer,
                              const std::string& placement);
    /// `amount` is the stage, counted from 1.
    static void tutorialShown(const std::string& objectName, const std::string& description, int amount);
    static void mediaOpened(int mediaId);

    // The story (StoryEvents.cpp)

    static void chapterStarted();
    static void chapterCompleted();
    static void chapterDropped(int instructionId);
    static void skipDialogues(int firstInstructionId, int lastInstructionId);
    static void seasonRestarted(const EngineValueMap& values);
    static void chapterRestarted(const EngineValueMap& values);
    static void bonusScenePurchased(int conversationId);
    static void bonusSceneStarted();
    static void bonusSceneCompleted();
    static void bonusSceneRestarted();
    static void choiceMade(const ChoiceData& choice);
    /// The pick of a character: `answer` is their name.
    static void choiceMade(const std::string& answer, int id, const std::string& question);
    static void watchColorChanged(const std::string& kind);
    /// `prizeMoney` is the new total.
    static void prizeMoneyChanged(int prizeMoney, int change);
    static void endCardShown(int endingNumber, int seasonId);
    static void achievementMade(const std::string& objectName, int achievementId, int levelId, RewardData reward);

    // The cast (CastEvents.cpp)

    /// `amount` is the age and `placement` the country.
    static void castMemberIntroduced(const std::string& characterName, int characterId, int amount,
                                     const std::string& placement, const EngineValueMap& personality);
    static void meterChanged(int characterId, const std::string& characterName, const std::string& kind, int amount);
    static void dateStarted(int characterId, const std::string& characterName);
    static void dateEnded(int characterId, const std::string& characterName, int meter);
    static void appearance(int seasonId, const std::string& characterName, int characterId, const std::string& category,
                           const EngineValueMap& choices);
    /// Sends nothing for someone who has no state in the season.
    static void viewProfile(int seasonId, int characterId);

    /// Sends the parameters as they are, without the common attributes.
    static void logEvent(const std::string& name, const EngineDictionary* parameters);

private:
    static void send(const std::string& name, EventFields fields);
    static void updateAttributes(EventFields& fields);
    /// Adds where in the season the player is reading, and returns whether they are; otherwise six times -1.
    static bool setReadingSeasonData(EventFields& fields);
    static EventFields withSeasonData(EventFields fields);
    /// While nothing is read, the season itself is still named.
    static EventFields withSeasonData(EventFields fields, int seasonId);
    static EventFields setBonusConversationData(EventFields fields);
};
