/*
 * Checks what calls a player back or asks for a favour: the notifications scheduled on the phone
 * and the popups about settings and rating. The notification tests load parameters, schedule anew
 * and compare the entries that reach the phone. The rating tests hand a chapter count to the rater
 * and look for its popup after a pause. Both of these fixtures launch to the main screen first,
 * while the first chapter test does its own launch.
 */
#include "app/notifications/NotificationHandler.h"
#include "core/device/JavaClasses.h"
#include "menus/popups/AppRatingPopup.h"
#include "menus/popups/NotificationController.h"
#include "model/prompts/AppRater.h"
#include "support/GameTest.h"
#include "support/Json.h"
#include "ui/popups/GenericPopup.h"

using namespace testing;

namespace {

class LocalNotifications : public GameTest {
protected:
    LocalNotifications() { launchToMainScreen(); }

    /// The entries that reach the phone under these parameters.
    std::vector<std::string> scheduledFor(const std::string& hours, const std::string& texts,
                                          const std::string& more = "") {
        // The extra text is put in just before the closing brace, so it has to begin with a comma.
        Parameters::get()->load(jsonMap(R"({"returnToGameNotificationsHours": )" + hours +
                                        R"(, "returnToGameNotifications": )" + texts + more + '}'));
        // Clears what an earlier call in the same test has scheduled, so that only the new entries
        // are returned.
        NotificationHandler::cancelAllNotifications();
        NotificationHandler::scheduleAllNotifications();
        return java().getScheduledNotifications();
    }
};

// Hours and texts are paired by index and then ordered by time: the 24 of "[72, 24]" goes with "a"
// or "b" and comes first, at 86400 seconds.
TEST_F(LocalNotifications, AreOrderedSpacedAndCapped) {
    EXPECT_THAT(scheduledFor("[72, 24]", R"([["c"], ["a", "b"]])"),
                ElementsAre(AnyOf("a||86400|1|0|Open", "b||86400|1|0|Open"), "c||259200|2|0|Open"));
    // Equal hours are moved 900 seconds apart, from 3600 to 4500 to 5400; a delay of 0 leaves them
    // together.
    EXPECT_THAT(scheduledFor("[1, 1, 1]", R"([["a"], ["b"], ["c"]])"),
                ElementsAre("a||3600|1|0|Open", "b||4500|2|0|Open", "c||5400|3|0|Open"));
    EXPECT_THAT(scheduledFor("[1, 1]", R"([["a"], ["b"]])", R"(, "notificationDelay": 0)"), Each(HasSubstr("|3600|")));
    // Hour 0, the empty group and the hour without a group are dropped, which leaves 48 hours, or
    // 172800 seconds, numbered 1.
    EXPECT_THAT(scheduledFor("[0, 5, 48, 7]", R"([["a"], [], ["c"]])"), ElementsAre("c||172800|1|0|Open"));
    // Ten entries are cut to nine after the ordering, so the one at 10 hours is lost although it
    // is listed first.
    EXPECT_THAT(scheduledFor("[10, 9, 8, 7, 6, 5, 4, 3, 2, 1]",
                             R"([["late"], ["a"], ["a"], ["a"], ["a"], ["a"], ["a"], ["a"], ["a"], ["a"]])"),
                AllOf(SizeIs(9), Each(StartsWith("a|"))));
}

TEST_F(LocalNotifications, NeedTheConsentOfPlayerAndParameters) {
    EXPECT_THAT(scheduledFor("[1]", R"([["a"]])", R"(, "localNotificationsEnabled": false)"), IsEmpty());
    NotificationController::setNotificationsEnabled(false);
    EXPECT_THAT(scheduledFor("[1]", R"([["a"]])"), IsEmpty());
}

TEST_F(LocalNotifications, AreNotMadeOnTheMainScreenAndEndWithTheNextStart) {
    enterBackground();
    EXPECT_THAT(java().getScheduledNotifications(), IsEmpty());

    // Scheduled by hand, as the main screen makes none. Coming back keeps the entries; only the
    // reload removes them.
    NotificationHandler::scheduleAllNotifications();
    returnToForeground();
    EXPECT_THAT(java().getScheduledNotifications(), SizeIs(3));
    application().reloadGame();
    finishLoading();
    EXPECT_THAT(java().getScheduledNotifications(), IsEmpty());
}

TEST_F(LocalNotifications, ThePopupPointsToTheSystemSettings) {
    NotificationController::showSystemNotificationPopup(NotificationType::UpcomingChapter, false);
    player.waitForText("when this chapter comes out!");
    EXPECT_EQ(player.find<GenericPopup>()->getType(), MenuType::NotificationPermissionPopup);
    player.tapText("Ok");
    player.waitUntil([&] { return !player.find<GenericPopup>(); });
}

using FirstChapter = GameTest;

TEST_F(FirstChapter, OpensAtOnceAndLeavingItSchedulesTheCallsBack) {
    launchFrom([](GameState&) {});
    // A launch to the main screen reports 0 here, so a value above 0 shows that the chapter opened
    // directly.
    EXPECT_GT(intForKey(eventsNamed("gameStart").at(0), "LoadingTimeChapter"), 0);
    player.wait(5);

    enterBackground();
    EXPECT_THAT(java().getScheduledNotifications(),
                ElementsAre(HasSubstr("|86400|1|"), HasSubstr("|259200|2|"), HasSubstr("|604800|3|")));
}

class Rating : public GameTest {
protected:
    Rating() { launchToMainScreen(); }

    bool isInvitedAfter(int chapters, const EngineValueMap& texts = {}) {
        AppRater::get()->checkRating(chapters, texts);
        return isShownLater();
    }

    bool isShownLater() {
        // The popup comes with a delay, so its absence means something only after this pause.
        player.wait(1.5f);
        return player.find<AppRatingPopup>() != nullptr;
    }
};

TEST_F(Rating, RatingAsksTheStoreOnceAndEndsTheInvitations) {
    EXPECT_FALSE(isInvitedAfter(2));
    ASSERT_TRUE(isInvitedAfter(3, valueMapForKey(Parameters::getSection("appRateSettings"), "appRatePopupText")));
    EXPECT_TRUE(player.sees("Enjoying your stay?"));
    player.screenshot("rating");

    player.tapText("Rate now");
    EXPECT_FALSE(isShownLater());
    EXPECT_EQ(java().callCount(JavaActivity::requestReview), 1);
    EXPECT_EQ(stringForKey(eventsNamed("popUpShown").at(0), "ObjectName"), "RateGame");
    EXPECT_FALSE(isInvitedAfter(3));
}

TEST_F(Rating, EveryOtherWayOutLeavesTheQuestionOpen) {
    const std::function<void()> waysOut[] = {[&] { player.tapText("Maybe later"); },
                                             [&] {
                                                 player.tapAt({20, 250});
                                             },
                                             [&] { player.pressBackKey(); }};
    for (const auto& leave : waysOut) {
        // From the second turn on, this also proves that the last way out did not end the
        // invitations.
        ASSERT_TRUE(isInvitedAfter(3));
        // A tap on the title must neither close the popup nor count as an answer.
        player.tapText("Enjoying MARVANE 2?");
        ASSERT_TRUE(isShownLater());
        leave();
        EXPECT_FALSE(isShownLater());
    }
    EXPECT_EQ(java().callCount(JavaActivity::requestReview), 0);
}

}  // namespace
