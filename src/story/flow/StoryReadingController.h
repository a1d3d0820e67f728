#pragma once

#include <optional>
#include <string>

#include "backend/analytics/AnalyticsHost.h"
#include "core/alerts/AlertViewDelegate.h"
#include "model/records/CharacterTypes.h"
#include "platform/scene/EngineNode.h"
#include "story/stage/StageHost.h"

class ConversationProfile;
class ConversationState;
class SeasonState;
class StoryEngine;
struct CharacterProfile;
struct SeasonProfile;

/// The reading flow (docs/story.md): it chooses a chapter, has it loaded, puts it on the stage, and pauses, restarts
/// or ends it. Nothing of it is saved. It is a child of the game scene. GL thread only.
class StoryReadingController : public EngineNode, public AlertViewDelegate, public StageHost, public AnalyticsHost {
public:
    static constexpr int kNone = -1;
    /// The place that a chapter without a record opens on.
    static constexpr int kPlaceWithoutRecord = 502;

    /// Null without a game scene.
    static StoryReadingController* get();
    static StoryReadingController* create() { return createObjectFunction<StoryReadingController>(); }
    bool init() override;
    void cleanup() override;

    /// A chapter is open: from the start of its loading until it is left or ends.
    bool isActive() const { return active; }
    /// These three outlast the chapter, except that its end clears the conversation.
    int getSeasonId() const { return seasonId; }
    int getChapterIndex() const { return chapterIndex; }
    int getConversationId() const { return conversationId; }

    // Each is null unless a chapter is open; those for debugging do not ask for that.

    SeasonState* getActiveSeasonState() const;
    SeasonProfile* getActiveSeasonProfile() const;
    ConversationState* getActiveConversationState() const;
    ConversationProfile* getActiveConversationProfile() const;
    StoryEngine* getEngine() const;
    SeasonState* getActiveSeasonStateForDebug() const;
    ConversationState* getActiveConversationStateForDebug() const;
    StoryEngine* getEngineForDebug() const;

    CharacterGender getActiveStoryPlayerGender() const;
    int firstUnreadChapterIndex() const;
    /// Makes that conversation the active one, and gives its state, which is created if need be.
    ConversationState* getConversationState(const ConversationProfile* profile, bool fromCheckpoint);

    // Opening a chapter

    void setupStoryReading(int season);
    void setupStoryReadingFrameDelayed(int season);
    void continueReadingLastReadSeason();
    void readNextChapter() { setupStoryReading(seasonId); }
    void setupNextChapter() { setupStoryReading(seasonId); }
    /// For the debug menu: the chapters in between count as read.
    bool setSeasonToConversationIndexAndRead(int season, int index);
    /// Shows the loading screen, which calls `resumeStory` when the chapter's files are there.
    void startReading(int season, int conversation, int index);
    void setupStoryReadingOnInstructionReady();
    void setupBonusReadingOnInstructionReady();
    void removeOnInstructionReadyObservers();

    // On the stage

    void resumeStory(int season, int conversation);
    void resumeStoryEngine(ConversationState* state, StoryEngine* engine);
    /// Copies the live stage into the chapter's state, ahead of a save.
    void refreshState();
    /// For a chapter whose script has changed under its saved state.
    void restartActiveConversation();
    /// Whether the save of the chapter before is at hand. If the server has a newer one, it is asked for.
    bool canResetSeasonFromChapterAndDownloadCheck(int season, int index);
    bool isDownloadingChapterState() const;

    // Leaving and ending

    void pauseStory();
    /// Ignored while the camera moves.
    void onReturnFromChapter();
    void showMainMenu();
    void endConversation();
    void showEndScreen();
    void sendConversationEndNotification(int season);
    void alertViewClickedButtonAtIndex(int buttonIndex) override;

    // What the main menu shows after a chapter

    void showPopups(int season);
    bool canShowCrossPromoAfterChapter(int season) const;
    bool canShowCrossPromoOnSeasonEnd(int season) const;
    bool canShowMainMenuPopups() const;

    // Bonus conversations

    static CharacterProfile* getCharacterForBonusConversation(int conversation);
    /// By default, of the active conversation.
    bool isBonusConversation(int conversation = kNone) const;
    /// Without a character, the conversation's owner is taken.
    static bool isBonusConversationUnlocked(int conversation, const CharacterProfile* character = nullptr);
    /// The first chapter that would unlock it; 0 when there is none.
    static int getBlockingConversationId(int conversation, int characterId);
    static bool isNewBonusConversationAvailable(int characterId);
    static void markAvailableBonusConversationsAsSeen(int characterId);
    void setupBonusReading(int season, int conversation);

    // Checkpoints and skipping

    void addCheckpoint();
    void removeCheckpoint();
    static bool getSkipEnabled();
    /// Only a chapter that was read to its end before can be skipped, and never during a date.
    bool isFastForwardEnabled() const;
    bool isSkipping() const { return skipping; }
    bool shouldSkipExecute() override { return skipping && isFastForwardEnabled(); }
    void fastForwardToChoice();
    /// The music catches up with the script.
    void stopSkipping();
    void stopSkippingAndCheckNotifications();

    // What the stage and analytics ask

    std::optional<int> getActiveBonusConversationId() override;
    bool canHeadshotsBeVisible() override;
    std::optional<Chapter> getChapterBeingRead() override;

private:
    void interruptOpenChapter();
    bool checkChapterExists();
    ConversationState* openConversation(int conversation, bool fromCheckpoint);
    void stopObservingDownloads();
    void onChapterSaveAnswered();
    void restart(bool rewindSeason);
    void leaveChapter();
    void recordCompletion(SeasonState& season, bool isBonus) const;

    bool active = false;
    bool skipping = false;
    int seasonId = kNone;
    int chapterIndex = kNone;
    int conversationId = kNone;
};
