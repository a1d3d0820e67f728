/*
 * Has Java call the library's exported functions and checks what reaches the game's controllers
 * and notifications. Some exports only queue their work, so a test calls the export, runs the GL
 * thread's queue and then looks at the result. Calls in the other direction, from the game to
 * Java, are recorded by the fixture and read with takeCalls.
 */
#include <cstdlib>

#include "core/alerts/Alertcpp_obj.h"
#include "core/alerts/NativeAlertHandler.h"
#include "core/device/JavaClasses.h"
#include "core/device/Network.h"
#include "core/publisher/PalvexController.h"
#include "jvm/JvmTest.h"
#include "platform/base/EngineBoxes.h"
#include "support/NotificationLog.h"

using testing::ElementsAre;

using Exports = JvmTest;

TEST_F(Exports, AreFoundByAPlainJavaProgram) {
    // Runs in a process of its own, which gets the library's path as argument and must exit with
    // 0. The quotes keep paths with spaces whole.
    EXPECT_EQ(std::system("'" MARVANE_JAVA "' -cp '" MARVANE_JVM_FIXTURES
                          "' com.palvex.KVL.Marvane2.Marvane '" MARVANE_LIBRARY "'"),
              0);
}

TEST_F(Exports, ADialogButtonRunsItsCallbackAndTheNextDialogFollows) {
    constexpr JavaMethod<void(int, int)> buttonClicked{JavaAlertDialog::kClassName, "buttonClicked"};
    // Starts the dialog numbers afresh; the 1 and 2 expected below depend on it.
    Alertcpp_obj::reset();
    bool pressed = false;
    const auto alerts = makeManaged<NativeAlertHandler>();
    alerts->show({"Hi 🌴", "Stay?", {{"No"}, {"Later"}, {"Yes", [&] { pressed = true; }}}});
    alerts->show({"Next", "", {{"Ok"}}});

    // Button 2 of dialog 1 is "Yes", the only one with a callback. Its answer also makes room for
    // the waiting second dialog.
    ASSERT_TRUE(EngineJniBridge::call(buttonClicked, 2, 1));
    threads.glThreadLoop();
    alerts->cancelActiveAlert();

    EXPECT_TRUE(pressed);
    EXPECT_THAT(takeCalls(), ElementsAre("veskDialogSpawner(Hi 🌴;Stay?;No;Later;Yes, 1)",
                                         "veskDialogSpawner(Next;;Ok;;, 2)", "cancelAlert()"));
}

TEST_F(Exports, TheReachabilityAnswerIsPosted) {
    constexpr JavaMethod<void(bool)> respond{JavaActivity::kClassName, "checkInternetReachabilityResponse"};
    NotificationLog log({Network::kReachabilityCheckedNotification});
    Network::isHostNameReachable("any.example");
    EXPECT_THAT(takeCalls(), ElementsAre("isInternetReachable()"));

    // Both values are tried, so a fixed answer cannot pass.
    for (const bool reachable : {true, false}) {
        ASSERT_TRUE(EngineJniBridge::call(respond, reachable));
        EXPECT_EQ(log.lastObject<EngineBool>()->getValue(), reachable);
    }
}

TEST_F(Exports, ThePublishersReportsTakeEffectOnTheGLThread) {
    constexpr JavaMethod<void(bool)> visibilityChanged{JavaPalvex::kClassName, "palvexUIVisibilityChangedNative"};
    NotificationLog log({PalvexController::kUserStateChangedNotification, PalvexController::kUiHiddenNotification});
    PalvexController::checkUserAuth();
    ASSERT_TRUE(EngineJniBridge::call(visibilityChanged, true));
    ASSERT_TRUE(EngineJniBridge::call(visibilityChanged, false));
    // The login has been asked for, but nothing may change before the queue runs.
    EXPECT_EQ(PalvexController::loggedInUser, "");

    threads.glThreadLoop();

    // The names are written out here, so changing the text of either constant fails the test. Of
    // the two visibility reports, only the hiding one appears in this log.
    EXPECT_THAT(log.names(), ElementsAre("kNotificationPalvexUserStateChanged", "kNotificationPalvexUIHIdden"));
    EXPECT_EQ(PalvexController::palvexPlayerId, "player");
    EXPECT_EQ(PalvexController::loggedInUser, "user🌴");
    EXPECT_EQ(PalvexController::accessToken, "token");
    EXPECT_EQ(PalvexController::userLanguageCode, "pt-BR");
    EXPECT_EQ(PalvexController::userCountryCode, "BR");
}
