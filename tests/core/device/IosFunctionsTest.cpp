/*
 * Runs the device functions against a scripted Java side and checks which Java methods they call,
 * in what order, and which answers they keep. Answers are set or removed through the java member
 * of the fixture. What the game itself supplies comes from a shell, hooks and a settings store
 * that the tests fill in before the call.
 */
#include "core/app/ApplicationShell.h"
#include "core/device/IosFunctions.h"
#include "platform/base/EngineHooks.h"
#include "platform/files/EngineSettingsStore.h"
#include "platform/java/EngineDevice.h"
#include "platform/java/JavaEngineSupport.h"
#include "support/JavaSideTest.h"

using testing::ElementsAre;

namespace {

using PlatformFunctions = JavaSideTest;

TEST_F(PlatformFunctions, TheVersionIsAskedForUntilThereIsOne) {
    std::string version;
    // The lambda holds version by reference, so the assignments below change what Java answers
    // without a new script.
    java.answer(JavaActivity::getBundleVersion, [&] { return version; });
    java.setMissing(JavaActivity::getBundleVersion);
    // The fallback "1.0" is not kept: once the method exists again, the next call returns Java's
    // own answer.
    EXPECT_EQ(IosFunctions::getBundleVersion(), "1.0");

    java.setMissing(JavaActivity::getBundleVersion, false);
    EXPECT_EQ(IosFunctions::getBundleVersion(), "");
    // An empty answer is not kept either, so Java is asked again. "2.3" is the first one held,
    // which is why "9.9" goes unseen.
    version = "2.3";
    EXPECT_EQ(IosFunctions::getBundleVersion(), "2.3");
    version = "9.9";
    EXPECT_EQ(IosFunctions::getBundleVersion(), "2.3");
}

TEST_F(PlatformFunctions, TheDeviceIdManagerIsStartedOnlyWhenItMustBe) {
    IosFunctions::getUniqueDeviceIdentifier();
    // The first call found the manager initialized and went straight to the id. From here on it
    // reports false, so a sync has to come between the question and the fetch.
    java.answer(JavaOpenUdid::isInitialized, [] { return false; });
    IosFunctions::getUniqueDeviceIdentifier();
    EXPECT_THAT(java.callOrder(JavaOpenUdid::kClassName),
                ElementsAre("isInitialized", "getOpenUDID", "isInitialized", "sync", "getOpenUDID"));
}

TEST_F(PlatformFunctions, ThePlayerIsAskedAboutNotificationsOnlyWhenTheyAreOffAndOnlyOnce) {
    struct : ApplicationShell {
        bool areNotificationsEnabled() const override { return enabled; }
        bool enabled = true;
    } shell;
    ApplicationShell::install(&shell);

    EXPECT_FALSE(IosFunctions::checkForNotificationAuthorization());
    shell.enabled = false;
    EXPECT_TRUE(IosFunctions::checkForNotificationAuthorization());

    java.setMissing(JavaFunctions::requestNotificationPermissions);
    // True tells the caller to wait for the player's answer, so it must not be returned when the
    // Java request cannot be made.
    EXPECT_FALSE(IosFunctions::checkForNotificationAuthorization()) << "no answer would ever come";
    java.setMissing(JavaFunctions::requestNotificationPermissions, false);

    // The stored flag alone is enough to hold back the question: notifications are still off and
    // the Java method is back.
    EngineSettingsStore::get().setBoolForKey("didShowStartGameNotifOptIn", true);
    EXPECT_FALSE(IosFunctions::checkForNotificationAuthorization());
    EXPECT_THAT(java.callOrder(JavaFunctions::kClassName),
                ElementsAre("registerForNotifications", "requestNotificationPermissions"));
}

TEST_F(PlatformFunctions, TheConditionalImpactFollowsThePlayersSetting) {
    struct : EngineHooks {
        bool isHapticFeedbackOn() override { return on; }
        bool on = false;
    } hooks;
    EngineHooks::install(&hooks);

    EngineDevice::conditionalImpactOccured(EngineDevice::ImpactFeedbackStyle::Medium);
    EXPECT_EQ(java.callCount(JavaEngineSupport::performHapticFeedback), 0u);
    // The hook is asked at the time of the impact, so switching it on takes effect with the next
    // call.
    hooks.on = true;
    EngineDevice::conditionalImpactOccured(EngineDevice::ImpactFeedbackStyle::Medium);
    EXPECT_EQ(java.callCount(JavaEngineSupport::performHapticFeedback), 1u);
}

}  // namespace
