/*
 * Raises events through the static calls of AnalyticsController and compares, as text, what
 * arrives at two Java sinks, JavaDeltaDna and JavaPalvex. The fixture is itself the AnalyticsHost,
 * so its chapter member decides which reading position the events carry, while the sample game
 * supplies the season and the saved state. The comparisons depend on attribute order as well as on
 * values, so reordering attributes in an event breaks them. The last two tests leave the event
 * forms behind and check restarts of the DeltaDNA controller and attribution events that must not
 * repeat.
 */
#include <gmock/gmock.h>

#include "backend/BackendModelAnalytics.h"
#include "backend/analytics/AnalyticsHost.h"
#include "backend/analytics/DeltaDNAController.h"
#include "core/device/JavaClasses.h"
#include "model/data/GameProfile.h"
#include "model/script/ChoiceData.h"
#include "model/season/SeasonState.h"
#include "support/GameStateTest.h"

using testing::ContainsRegex;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::StartsWith;
using Events = AnalyticsController;

namespace {

// With no chapter being read, the six position attributes are still sent, each as -1.
const std::string kNotReading =
    R"("SeasonIdentifier":-1,"SeasonNum":-1,"EpisodeIdentifier":-1,"EpisodeNum":-1,"ChapterIdentifier":-1,"ChapterNum":-1)";
// Position for chapter 7005 with episodeIndex 1, so EpisodeNum is 1 + 1 = 2. ChapterNum is 2 here,
// yet the openedFromNotification row expects 5 for the same chapter: this text counts within the
// episode, that row over the season.
const std::string kReading =
    R"("SeasonIdentifier":100002,"SeasonNum":1,"EpisodeIdentifier":8020,"EpisodeNum":2,"ChapterIdentifier":7005,"ChapterNum":2)";
// The same position as it appears inside the publisher's customFields, where numbers are sent as
// quoted text.
const std::string kReadingAsTexts =
    R"("SeasonIdentifier":"100002","SeasonNum":"1","EpisodeIdentifier":"8020","EpisodeNum":"2",)"
    R"("ChapterIdentifier":"7005","ChapterNum":"2")";

// AnalyticsHost is a private base because no access is given for it, so the conversion of this to
// a host works inside the class, as in the constructor, but not from outside.
class Analytics : public GameStateTest, AnalyticsHost {
protected:
    Analytics() {
        // Members are initialised before this body runs, so chapter already holds its value when
        // the host becomes reachable.
        AnalyticsHost::install(this);
        // Indices count from zero: episodeIndex 1 is the episode reported as number 2.
        game.beginSeason()->episodeIndex = 1;
        game.season()->conversationIndex = 4;
    }

    // Read anew at each call, so a test can reset chapter midway and the events raised after that
    // see nobody reading.
    std::optional<Chapter> getChapterBeingRead() override { return chapter; }

    /// What a call gave a sink, as "name json"; empty when it gave nothing.
    template <class Method>
    std::string sentBy(const std::function<void()>& raise, const Method& sink) {
        // The count taken beforehand tells a new call from one left by an earlier event. Without
        // it, an event that sends nothing would return the previous event's text. If raise reaches
        // the sink several times, the last call is the one returned.
        const std::size_t before = java.callCount(sink);
        raise();
        if (java.callCount(sink) == before) return {};
        const auto [name, json] = java.calls(sink).back();
        return name + ' ' + json;
    }

    // Matches kReading and kReadingAsTexts; a different chapter here means changing both texts.
    std::optional<Chapter> chapter = Chapter{Sample::kSeason, 7005};
    AutoManagedPtr<DeltaDNAController> deltaDna = makeManaged<DeltaDNAController>();
};

TEST_F(Analytics, EventsReachBothSinksInTheirExactForms) {
    // An expected event for each sink. The first text is a beginning without its closing brace,
    // since common attributes follow it; the second is the whole call, and leaving it empty
    // demands that the publisher gets nothing.
    struct Row {
        std::function<void()> raise;
        std::string own;
        std::string publisher = {};
    };
    // Empty text is not treated alike by the events: gameMenuOpened keeps its empty Category,
    // while popUpShown drops its empty second argument. Likewise prizeMoneyChanged(150, 50) gives
    // the first sink just the 150, and the publisher both numbers, as netAmount 150 and amount 50.
    const Row rows[] = {
        {Events::chapterStarted, "chapterStarted {" + kReading,
         R"(ProgressStart {"progressionType":"chapter","progressionName":"1","customFields":{)" + kReadingAsTexts +
             "}}"},
        {[] { Events::chapterDropped(9); }, R"(chapterDropped {"InstructionId":9,)" + kReading,
         R"(ProgressEnd {"progressionType":"chapter","progressionName":"2","progressionOutcome":"aborted",)"
         R"("customFields":{"InstructionId":"9",)" +
             kReadingAsTexts + "}}"},
        {[] { Events::choiceMade("Juno", 17, "Who?"); },
         R"(choiceMade {"ChoiceId":"17","QuestionText":"Who?","Answer":"Juno","Kind":"Story","Category":"","Amount":0,)"
         R"("CharacterName":"Juno","CharacterId":17,)" +
             kReading,
         R"(Choice {"choiceId":"17","chosenOption":"Juno","customFields":{"QuestionText":"Who?","Kind":"Story",)"
         R"("Category":"","Amount":"0","CharacterName":"Juno","CharacterId":"17",)" +
             kReadingAsTexts + "}}"},
        {[] { Events::prizeMoneyChanged(150, 50); }, R"(prizeMoneyChanged {"Amount":150)",
         R"(Resource {"netAmount":150,"resourceType":"prizemoney","resourceName":"charisma","amount":50})"},
        {[] {
             // The two attributes are split for the first sink: Hairstyle goes to Choice and Name
             // to Choice2, each a JSON object written as escaped text. The publisher gets them
             // together in one real object, with the number 3 turned into "3".
             Events::appearance(1, "Sam", 0, "Closet", {{"Hairstyle", EngineValue(3)}, {"Name", EngineValue("Sam")}});
         },
         R"(appearance {"CharacterName":"Sam","CharacterId":0,"Category":"Closet",)" + kReading +
             R"(,"Choice":"{\"Hairstyle\":3}","Choice2":"{\"Name\":\"Sam\"}")",
         R"(Character {"characterName":"Sam","characterAttributes":{"Hairstyle":"3","Name":"Sam"},"characterType":"Sam",)"
         R"("characterOutcome":"appearance_changed","customFields":{"CharacterId":"0","Category":"Closet",)" +
             kReadingAsTexts + "}}"},
        {[] { Events::gameMenuOpened("Game", ""); }, R"(gameMenuOpened {"ObjectName":"Game","Category":"")",
         R"(Action {"actionName":"game_menu_opened","count":1,"customFields":{"ObjectName":"Game","Category":""}})"},
        {[] { Events::popUpShown("Rate", "", "Home"); }, R"(popUpShown {"ObjectName":"Rate","Placement":"Home")"},
        {[] { Events::bonusScenePurchased(Sample::kBonusConversation); },
         R"(bonusScenePurchased {"CharacterName":"Imani","CharacterId":5001,"Amount":1,"Price":0)"},
        {Events::bonusSceneStarted, R"(bonusSceneStarted {"CharacterName":"","CharacterId":-1,"Amount":-1)"},
        {[] { Events::notifyMeButtonClicked(Sample::kSeason, 1); },
         R"(notifyMeButtonClicked {"StoryIdentifier":100002,"ChapterNum":2,"ChapterIdentifier":7002)"},
        {[] { Events::notificationClicked("Hi", "local", "Return"); },
         R"(notificationClicked {"NotificationText":"Hi","Kind":"local","Category":"Return",)" + kReading,
         R"(Action {"actionName":"notification_clicked","count":1,"customFields":{"NotificationText":"Hi",)"
         R"("Kind":"local","Category":"Return",)" +
             kReadingAsTexts + "}}"},
        {[] { Events::openedFromNotification("Hi", "p1", "push", Sample::kSeason); },
         R"(notificationClicked {"NotificationText":"Hi","PushId":"p1","Kind":"push","StoryId":100002,)"
         R"("ChapterIdentifier":7005,"ChapterNum":5)"},
        {[] { Events::dateEnded(5001, "Imani", 4); },
         R"(dateEnded {"CharacterName":"Imani","CharacterId":5001,"Meter":4,)" + kReading,
         R"(ProgressEnd {"progressionType":"date","progressionName":"2","progressionOutcome":"completed",)"
         R"("customFields":{"CharacterName":"Imani","CharacterId":"5001","Meter":"4",)" +
             kReadingAsTexts + "}}"},
        {[] { Events::skipDialogues(3, 8); },
         R"(skipDialogues {"InstructionIdStart":3,"InstructionIdEnd":8,)" + kReading,
         R"(Action {"actionName":"skip_dialogues","count":1,"customFields":{"InstructionIdStart":"3",)"
         R"("InstructionIdEnd":"8",)" +
             kReadingAsTexts + "}}"},
        {[] { Events::tutorialShown("Gallery", "Look", 1); },
         R"(tutorialShown {"ObjectName":"Gallery","Description":"Look","Amount":1)",
         R"(ProgressStart {"progressionType":"tutorial","progressionName":"1","customFields":{"ObjectName":"Gallery",)"
         R"("Description":"Look","Amount":"1"}})"},
        {[] {
             // The map arrives as escaped JSON text under Interests, ahead of the reading
             // position.
             Events::castMemberIntroduced("Imani", 5001, 26, "Kenya", {{"AstrologySign", EngineValue("Leo")}});
         },
         R"(castMemberIntroduced {"CharacterName":"Imani","CharacterId":5001,"Amount":26,"Placement":"Kenya",)"
         R"("Interests":"{\"AstrologySign\":\"Leo\"}",)" +
             kReading},
        {[] { Events::meterChanged(5001, "Imani", "DatePoints", -2); },
         R"(meterChanged {"CharacterId":5001,"CharacterName":"Imani","Kind":"DatePoints","Amount":-2)"},
        {[] {
             // The reward pair is taken apart: its type becomes the text in Kind and its number,
             // 30001, goes into Amount.
             Events::achievementMade("Flirt", 7, 2, {RewardType::Cloth, 30001});
         },
         R"(achievementMade {"ObjectName":"Flirt","AchievementId":7,"AchievementLevelId":2,"Kind":"Clothess",)"
         R"("Amount":30001,)" +
             kReading},
        {[] { Events::popupAnswered("Rate", "Enjoying it?", "Yes", "Home"); },
         R"(popUpAnswered {"ObjectName":"Rate","Description":"Enjoying it?","Answer":"Yes","Placement":"Home")"},
        {[] {
             // ChapterNum is handed over as the text "3" but must arrive as the number 3, without
             // quotes.
             Events::chapterRestarted({{"ChapterNum", EngineValue("3")}});
         },
         R"(chapterRestarted {"ChapterNum":3)"},
        {[] { Events::mediaOpened(9001); }, R"(mediaOpened {"Amount":9001)"},
    };
    // Each event is raised twice, once per sink, so a row suits only events that give the same
    // result the second time.
    for (const auto& [raise, own, publisher] : rows) {
        // Joining FirstInstallTime directly to the expected text marks where the event's own
        // attributes end. An unexpected extra attribute, such as a reading position on
        // gameMenuOpened, therefore fails the match.
        EXPECT_THAT(sentBy(raise, JavaDeltaDna::sendEvent), StartsWith(own + R"(,"FirstInstallTime":)"));
        EXPECT_EQ(sentBy(raise, JavaPalvex::logEvent), publisher);
    }
}

TEST_F(Analytics, AStartNamesTheDeviceAndEndsWithTheCommonAttributesInOrder) {
    // Distinct load times and opposite neighbouring flags make swapped arguments visible: 3 must
    // land in LoadingTimeMenu and 4 in LoadingTimeChapter.
    const std::string sent =
        sentBy([] { Events::gameStarted(true, false, 3, 4, "Slate", "14", true, false); }, JavaDeltaDna::sendEvent);
    EXPECT_THAT(sent,
                StartsWith(R"(gameStart {"DevicePushEnabled":true,"InGamePushEnabled":false,"Build":"Production",)"
                           R"("ProfilesId":")" +
                           GameProfile::get()->getProfilesHash()));
    // The start's own attributes come after the reading position, not before it.
    EXPECT_THAT(sent,
                HasSubstr(kReading + R"(,"LoadingTimeMenu":3,"LoadingTimeChapter":4,"OsVer":"14",)"
                                     R"("DeviceModel":"Slate","BackgroundMusicEnabled":true,"SFXEnabled":false,)"));
    // Clock and installation values are matched by shape alone, for instance ten digits or hyphens
    // for a date. The closing }$ makes TotalChaptersRead the last attribute.
    EXPECT_THAT(sent, ContainsRegex(R"("FirstInstallTime":"[-0-9]{10} [:0-9]{8}","LocalizationLanguage":"en",)"
                                    R"("SessionNumAll":[0-9]+,"AppVer":"[^"]+","InstallAppVer":"[^"]+",)"
                                    R"("Store":"GooglePlayStore","PlayerId":"[^"]*","PalvexPlayerId":"[^"]*",)"
                                    R"("EventTime":"[-0-9]{10} [:0-9]{8}","StringDate":"[-0-9]{10}",)"
                                    R"("Country":"[A-Z]*","TotalChaptersRead":0}$)"));
}

TEST_F(Analytics, WhatIsUnknownIsMinusOneOrLeftOut) {
    chapter.reset();
    EXPECT_THAT(sentBy([] { Events::buttonClicked("Home", "", ""); }, JavaDeltaDna::sendEvent), HasSubstr(kNotReading));
    // The season is passed as an argument, so it is known although nobody is reading; the episode
    // stays at -1.
    EXPECT_THAT(sentBy([] { Events::endCardShown(2, Sample::kSeason); }, JavaDeltaDna::sendEvent),
                HasSubstr(R"({"Amount":2,"SeasonIdentifier":100002,"SeasonNum":1,"EpisodeIdentifier":-1,)"));
    // No event at all goes out for character 4711, whereas id 0 in the next check is accepted and
    // reported with Kind PC.
    EXPECT_EQ(sentBy([] { Events::viewProfile(Sample::kSeason, 4711); }, JavaDeltaDna::sendEvent), "");
    EXPECT_THAT(sentBy([] { Events::viewProfile(Sample::kSeason, 0); }, JavaPalvex::logEvent),
                HasSubstr(R"("actionReceiver":"0","customFields":{"Kind":"PC","CharacterName":"Robin")"));

    // Without a current game state even the common attributes are missing, so the complete text
    // can be compared.
    game.state->resignCurrent();
    EXPECT_EQ(sentBy([] { Events::watchColorChanged("red"); }, JavaDeltaDna::sendEvent),
              R"(watchColorChanged {"Kind":"red"})");
}

TEST_F(Analytics, ARestartEndsTheRunBeforeIt) {
    const auto restart = [this] { deltaDna->restartDeltaDNA(); };
    // The controller is new and has no run to end, so the first restart sends no event; the second
    // must send gameEnd.
    EXPECT_EQ(sentBy(restart, JavaDeltaDna::sendEvent), "");
    EXPECT_THAT(sentBy(restart, JavaDeltaDna::sendEvent), StartsWith("gameEnd {"));
    EXPECT_TRUE(deltaDna->hasStarted());
    EXPECT_EQ(std::get<0>(java.calls(JavaDeltaDna::start).back()), SampleGame::kUdid);
}

// Three rounds are played: without a current state, with one, and after a save and relaunch. The
// final list covers all three, so a repeat in any round would show up as an extra element.
TEST_F(Analytics, AttributionEventsGoOutOnceForEachInstallation) {
    const auto play = [] {
        AppsFlyerController::logLogin();
        // Index 4 becomes episode_2_chapter_2 in the event name, the same numbering as in
        // kReading.
        AppsFlyerController::logChapterStart(4);
        BackendModelAnalytics().logRegular(3);
    };
    game.state->resignCurrent();
    play();
    game.state->makeCurrent();
    play();
    // Saving comes before the relaunch so that the third round starts from the state the second
    // one left.
    game.saves->save("test", true, false);
    // An assertion, because a third round in a game that failed to relaunch would prove nothing.
    ASSERT_TRUE(game.relaunch());
    play();

    EXPECT_THAT(
        java.calls(JavaAppsFlyer::logEventWithNoValues),
        ElementsAre(std::tuple("af_login"), std::tuple("episode_2_chapter_2_starts"), std::tuple("d3_regular")));
}

}  // namespace
