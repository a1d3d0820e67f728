/*
 * Checks how the publisher controller answers logins, logouts, menu requests and language changes.
 * The fixture is itself the installed application shell, so the controller calls back into it to
 * leave the scene or to look up a locale. The tests judge the outcome by the Java calls made, the
 * notifications logged and the controller's static fields.
 */
#include "core/app/ApplicationShell.h"
#include "core/device/UserLocale.h"
#include "core/publisher/PalvexController.h"
#include "support/JavaSideTest.h"
#include "support/NotificationLog.h"

using testing::ElementsAre;
using testing::FieldsAre;

namespace {

class Publisher : public JavaSideTest, public ApplicationShell {
protected:
    Publisher() { install(this); }

    void popGameScene() override { ++scenesPopped; }
    // One language has a publisher locale here; the others give an empty text, which is passed on
    // to Java all the same.
    std::string getPublisherLocale(const std::string& code) const override { return code == "de" ? "de-DE" : ""; }

    int scenesPopped = 0;
    NotificationLog log{PalvexController::kUserStateChangedNotification,
                        PalvexController::kUserAlreadyLoggedInNotification};
};

TEST_F(Publisher, KeepsTheTokenOfTheLastChangeOfUser) {
    PalvexController::setLoggedInUser("player 1", "ann", "first token");
    // The user name decides whether the user changed. With "ann" again the player id is updated,
    // but the old token stays and the other notification is sent.
    PalvexController::setLoggedInUser("player 2", "ann", "second token");
    EXPECT_EQ(PalvexController::palvexPlayerId, "player 2");
    EXPECT_EQ(PalvexController::accessToken, "first token");

    PalvexController::setLoggedInUser("player 3", "bob", "third token");
    EXPECT_EQ(PalvexController::accessToken, "third token");
    EXPECT_THAT(log.names(),
                ElementsAre("kNotificationPalvexUserStateChanged", "kNotificationPalvexUserAlreadyLoggedIn",
                            "kNotificationPalvexUserStateChanged"));
}

TEST_F(Publisher, ALogoutLeavesTheGameOnceAndAlwaysAsksForALogin) {
    PalvexController::setLoggedInUser("player", "ann", "token");
    PalvexController::setLoggedInUser("", "", "");
    // The first logout had a user to remove and popped the scene. This one finds nobody and pops
    // nothing, yet it asks for a login again, which makes two calls.
    PalvexController::setLoggedInUser("", "", "");

    EXPECT_EQ(PalvexController::loggedInUser + PalvexController::palvexPlayerId + PalvexController::accessToken, "");
    EXPECT_EQ(scenesPopped, 1);
    EXPECT_EQ(java.callCount(JavaPalvex::checkUserAuth), 2u);
}

TEST_F(Publisher, TheLastOfShowAndHideInAFrameWins) {
    PalvexController::showMenu();
    // Requests are held until the frame runs, so this one replaces the show before it, and the two
    // shows below become a single call.
    PalvexController::hideMenu();
    runFrame();
    PalvexController::showMenu();
    PalvexController::showMenu();
    EXPECT_THAT(java.callOrder(JavaPalvex::kClassName), ElementsAre("hidePalvexMenu"));

    runFrame();
    EXPECT_THAT(java.callOrder(JavaPalvex::kClassName), ElementsAre("hidePalvexMenu", "showPalvexMenu"));
}

TEST_F(Publisher, EachUserKeepsALanguageOfTheirOwn) {
    PalvexController::setLoggedInUser("", "ann", "");
    PalvexController::setLoggedInUserLanguage("en-GB");
    // The region is cut off "en-GB", and the publisher's language counts as long as the user has
    // not chosen one.
    EXPECT_EQ(getUserLanguageCode(), "en");
    setUserLanguageCode("de");

    PalvexController::setLoggedInUser("", "bob", "");
    PalvexController::setLoggedInUserLanguage("fr");
    EXPECT_EQ(getUserLanguageCode(), "fr");
    setUserLanguageCode("xx");

    PalvexController::setLoggedInUser("", "ann", "");
    // The choice made for "ann" is back without being set again. Switching users adds no locale
    // call: the two below come from the two explicit choices.
    EXPECT_EQ(getUserLanguageCode(), "de");
    EXPECT_THAT(java.calls(JavaPalvex::setLocale), ElementsAre(FieldsAre("de-DE", "", ""), FieldsAre("", "", "")));
}

}  // namespace
