/*
 * Drives GenericPopup as a player would: popups are queued or shown, their buttons and
 * surroundings tapped, and the answers collected in a string. The tests cover the entrance, the
 * queue, taps while closing, each rule for a tap outside, and the fit on three screen sizes. Both
 * callbacks write to the same string, so its text shows which answers came, how many and in what
 * order.
 */
#include "platform/render/EngineSprite.h"
#include "platform/text/EngineLabel.h"
#include "support/ScreenTest.h"
#include "ui/popups/GenericPopup.h"

using TapOutside = GenericPopupTapOutsideAction;

namespace {

// Long enough to test the room between title and buttons, and also used to find the message and
// tap inside the frame.
constexpr char kQuestion[] = "Your choices and your prize pot go back to the first evening. Your looks stay.";

// Inherits the base constructors so that the phone and tablet fixtures can pass a screen size.
class Popup : public ScreenTest {
protected:
    using ScreenTest::ScreenTest;

    GenericPopup* make(const std::string& cancelLabel = "Keep going", TapOutside tapOutside = TapOutside::Ignore) {
        // The answers are appended and not assigned, so a button that answers twice would leave
        // "confirmed confirmed ".
        return GenericPopup::create(
            "Start the season again?", kQuestion, "Restart", [this] { answers += "confirmed "; }, cancelLabel,
            [this] { answers += "cancelled "; }, MenuDisplayMode::FullScreen, tapOutside);
    }

    void lookAtIt(const std::string& name) {
        const EngineSize screen = scene->getContentSize();
        EngineSprite* backdrop = show(EngineSprite::create("backdrop_sunset.jpg"));
        backdrop->setPosition(screen.width / 2, screen.height / 2);
        backdrop->setScale(LuxDeviceInfo::getDeviceScale());
        queue(make());
        // Gives the entrance time to finish, so that the frame is measured at rest.
        player.wait(0.5f);
        player.screenshot(name);

        const EngineRect frame = player.find("rootNode")->getScreenSpaceBB();
        EXPECT_NEAR(frame.getMidX(), screen.width / 2, 1);
        EXPECT_GT(frame.getMinX(), 0);
        const EngineRect text = player.findText(kQuestion)->getScreenSpaceBB();
        // The y axis points up: the message must end below the title's lower edge and start above
        // the button's upper edge.
        EXPECT_LE(text.getMaxY(), player.find("title")->getScreenSpaceBB().getMinY());
        EXPECT_GE(text.getMinY(), player.find("confirmBtn")->getScreenSpaceBB().getMaxY());
        // Ends with a real tap, which also shows that the button can be reached at this size.
        player.tapText("Keep going");
        EXPECT_EQ(answers, "cancelled ");
    }

    std::string answers;
};

TEST_F(Popup, RisesOvershootsAndSettles) {
    queue(make());
    const EngineNode* frame = player.find("rootNode");
    // The frame starts wholly below the bottom edge of the screen.
    EXPECT_LT(frame->getBoundingBox().getMaxY(), 0);

    float highest = 0;
    // The height is read before each frame is stepped, and the frame is at rest after the loop, so
    // the difference below is the overshoot, about 50.
    for (int step = 0; step < 20; ++step, player.step()) highest = std::max(highest, frame->getPositionY());
    EXPECT_EQ(frame->getNumberOfRunningActions(), 0u);
    EXPECT_NEAR(highest - frame->getPositionY(), 50, 1.5f);
}

TEST_F(Popup, AnswersOnceAndMakesWayForTheNext) {
    // Managed pointers, as the popups are still asked for their state after closing or being
    // dropped.
    const AutoManagedPtr<GenericPopup> first = queue(make());
    const AutoManagedPtr<GenericPopup> dropped = queue(make());
    // This call removes the popup waiting before it, so only the first and this one ever run.
    const AutoManagedPtr<GenericPopup> next = queue(make(), 0, true);

    player.tapText("Restart");
    // A second button is tapped while the popup is closing; it must not add an answer.
    player.tap(player.findText("Keep going"));
    const float seconds = player.waitUntil([&] { return !first->isRunning(); });

    // The wait is measured only from here, so three frames are added for the closing already under
    // way since the first tap.
    EXPECT_NEAR(seconds + 3 * TestPlayer::kFrameSeconds, 0.331f, 0.035f);
    EXPECT_EQ(answers, "confirmed ");
    EXPECT_TRUE(next->isRunning());
    EXPECT_FALSE(dropped->isRunning() || TouchBlock::isScreenBlocked());
}

TEST_F(Popup, WorksWithNoHudAndKeepsTapsFromWhatIsBehind) {
    // Leaves the main layer empty, so the popup has no other interface to rely on.
    host.mainLayer->removeAllChildren();
    show(make("Behind"));
    player.wait(0.5f);
    const EngineVec2 coveredButton = TestPlayer::centreOf(*player.findText("Behind"));
    // Moves the front popup's buttons away from the point noted above. A tap there meets no button
    // of its own, and if it went through, the one behind would add "cancelled ".
    show(make())->layoutNode("menuNode")->setPositionY(-300);
    player.wait(0.5f);

    player.tapAt(coveredButton);
    player.tapText("Restart");
    player.tap(player.findText("Keep going"));
    EXPECT_EQ(answers, "confirmed ");
}

TEST_F(Popup, FollowsItsRuleForATapOutside) {
    const std::tuple<const char*, TapOutside, const char*> rules[] = {
        {"No", TapOutside::CancelOrConfirm, "cancelled "},
        {"", TapOutside::CancelOrConfirm, "confirmed "},
        {"No", TapOutside::Close, ""},
        {"", TapOutside::Cancel, "cancelled "},
        {"No", TapOutside::Confirm, "confirmed "},
        {"No", TapOutside::Ignore, ""},
    };
    // The label decides between the two answers of CancelOrConfirm, while Close gives none at all.
    // Ignore comes last because its popup stays open and would hold up the next in the queue.
    for (const auto& [cancelLabel, rule, expected] : rules) {
        answers.clear();
        const AutoManagedPtr<GenericPopup> popup = queue(make(cancelLabel, rule));
        // A tap on the message is inside the frame and must not close the popup under any rule.
        player.tapText(kQuestion);
        EXPECT_FALSE(popup->isExiting);
        player.tapAt({5, 5});
        // Longer than the closing of about 0.33 s.
        player.wait(0.4f);
        EXPECT_EQ(answers, expected);
        EXPECT_EQ(popup->isRunning(), rule == TapOutside::Ignore);
    }
}

TEST_F(Popup, FitsTheReferenceScreen) {
    lookAtIt("popup");
}

// The device scale is fixed once per process, so these two count on running alone.

struct PopupOnAPhone : Popup {
    PopupOnAPhone() : Popup({1080, 1920}) {}
};

TEST_F(PopupOnAPhone, Fits) {
    // If an earlier test has already fixed the device size, it differs from this scene's and the
    // popup would be measured at the wrong scale, so the test is skipped.
    if (LuxDeviceInfo::getDeviceSize() != scene->getContentSize()) GTEST_SKIP() << "needs a process of its own";
    lookAtIt("popup-1080x1920");
}

struct PopupOnATablet : Popup {
    // Wider in proportion than the phone, so the same checks meet a lower screen shape.
    PopupOnATablet() : Popup({1536, 2048}) {}
};

TEST_F(PopupOnATablet, Fits) {
    if (LuxDeviceInfo::getDeviceSize() != scene->getContentSize()) GTEST_SKIP() << "needs a process of its own";
    lookAtIt("popup-1536x2048");
}

}  // namespace
