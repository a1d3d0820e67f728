/*
 * Shows native alerts on a simulated phone and taps their buttons, checking which index is
 * reported back and that no input leaks to the game below. The fixture is itself the alert's
 * delegate, so answers gather in one vector, while a full-screen layer under the dialog counts the
 * input that gets past it. Tests run frames between an action and its check, because dialogs and
 * touches take effect as the player steps.
 */
#include "core/alerts/Native.h"
#include "core/device/IosFunctions.h"
#include "desktop/java/DesktopJava.h"
#include "desktop/java/dialogs/DialogView.h"
#include "platform/scene/EngineLayerColor.h"
#include "support/EngineTest.h"

using testing::ElementsAre;
using testing::IsEmpty;

namespace {

/// Stands for the game: it counts all input that reaches it.
class Backdrop : public EngineLayerColor {
public:
    Backdrop() {
        init({0x19, 0xC3, 0xB1, 255}, TestPlayer::kReferenceScreen);
        setTouchMode(EngineTouchMode::OneByOne);
        setTouchEnabled(true);
        setKeypadEnabled(true);
    }

    // Claims each touch, so that its end is delivered and counted below.
    bool onTouchBegan(EngineTouch*, EngineEvent*) override { return true; }
    void onTouchEnded(EngineTouch*, EngineEvent*) override { ++inputs; }
    void onKeyReleased(EngineKeyCode, EngineEvent*) override { ++inputs; }

    int inputs = 0;
};

class Dialogs : public EngineTest, public AlertViewDelegate {
protected:
    void alertViewClickedButtonAtIndex(int buttonIndex) override { answers.push_back(buttonIndex); }

    EngineVec2 centreOfButton(int index) { return TestPlayer::centreOf(*dialogs.getView()->getButton(index)); }

    DesktopDialogs& dialogs = player.phone().java().getDialogs();
    Backdrop* game = show(makeAutoreleased<Backdrop>());
    std::vector<int> answers;
};

TEST_F(Dialogs, AnAlertKeepsInputFromTheGameUntilAButtonIsTapped) {
    showAlert(this, "Two saved games",
              "The game on this device differs from the one on the server. Which would you like to keep?",
              "Keep this device's", "Use the server's", "Decide later");
    player.wait(0.3f);
    player.screenshot("dialog-three-buttons");

    player.tapAt({20, 20});
    player.pressBackKey();
    // A drag that starts on one button and ends on another must press neither.
    player.drag(centreOfButton(0), centreOfButton(2));
    EXPECT_THAT(answers, IsEmpty());

    player.tapText("Use the server's");
    // Indexes start at 0, so the second of the three texts reports 1.
    EXPECT_THAT(answers, ElementsAre(1));
    EXPECT_FALSE(player.find(DialogView::kNodeName));
    EXPECT_EQ(game->inputs, 0);
    // The same tap that counted for nothing under the dialog now counts once.
    player.tapAt({20, 20});
    EXPECT_EQ(game->inputs, 1);
}

TEST_F(Dialogs, ButtonsKeepTheirIndexWhateverIsLeftOutOrInTheMessage) {
    // Two empty button texts come first, yet "Third" must report 2 and not 0. The semicolon in the
    // message matters because the text form of a dialog uses it as separator.
    showAlert(this, "", "One; two", "", "", "Third");
    player.step();
    EXPECT_EQ(dialogs.getShownTexts(), (DialogTexts{"", "One; two", {"", "", "Third"}}));
    EXPECT_FALSE(dialogs.getView()->getButton(0));

    player.tapText("Third");
    EXPECT_THAT(answers, ElementsAre(2));
}

TEST_F(Dialogs, ACancelledAlertNeverReportsEvenWhenJustTapped) {
    // The fields are title, message and three buttons: here "Oops", no message, "Ok" and two
    // buttons left out.
    dialogs.showAlert("Oops;;Ok;;", [this](int button) { answers.push_back(button); });
    player.wait(0.3f);
    // Touches the phone directly, so that no step stands between the tap and the cancelling.
    player.phone().touch(TouchPhase::Began, centreOfButton(0));
    player.phone().touch(TouchPhase::Ended, centreOfButton(0));
    Native::cancelAlert();
    player.step(2);

    EXPECT_THAT(answers, IsEmpty());
    EXPECT_FALSE(player.sees("Oops"));
}

TEST_F(Dialogs, AnAlertStaysOverAChangeOfSceneAndEndsATouchInProgress) {
    // The finger goes down on the game and is lifted only after the alert has come, which must not
    // count as a tap on the game.
    player.press({100, 100});
    showAlert(this, "Oops!", "We could not reach the server. Please check your connection.", "Try again");
    player.step();
    player.lift();
    EXPECT_EQ(game->inputs, 0);

    // The dialog has to outlive the new scene and still take a tap while the director is paused.
    EngineDirector::get().pushScene(EngineScene::create(), 0.3f);
    EngineDirector::get().pause();
    player.wait(0.3f);
    player.screenshot("dialog-one-button");
    player.tapAt(centreOfButton(0));
    EXPECT_THAT(answers, ElementsAre(0));
}

TEST_F(Dialogs, AVeryLongMessageStillLeavesItsButtonOnTheScreen) {
    std::string message;
    for (int i = 0; i < 40; ++i) message += "This message goes on and on and on. ";
    showAlert(this, "Terms", message, "A button whose text is far too long to fit on its one line");
    player.wait(0.3f);
    player.screenshot("dialog-long");

    EXPECT_GT(dialogs.getView()->getButton(0)->getScreenSpaceBB().getMinY(), 0);
    player.tap("nativeDialogButton0");
    EXPECT_THAT(answers, ElementsAre(0));
}

TEST_F(Dialogs, TheQuitQuestionActsOnItsAnswer) {
    const auto ask = [this] {
        IosFunctions::showQuitGameDialog("Do you want to exit Marvane 2?", "Quit", "Cancel");
        player.wait(0.3f);
    };
    // Asking twice must not stack two questions: one Cancel leaves nothing shown.
    ask();
    ask();
    player.screenshot("dialog-quit");
    player.tapText("Cancel");
    EXPECT_FALSE(dialogs.getShownTexts());

    ask();
    // The back key closes the question as Cancel does, without quitting and without reaching the
    // game.
    player.pressBackKey();
    EXPECT_FALSE(dialogs.getShownTexts());
    EXPECT_FALSE(player.phone().hasQuit());
    EXPECT_EQ(game->inputs, 0);

    ask();
    // Cancelling alerts leaves the quit question open, so Quit can still be tapped.
    Native::cancelAlert();
    player.tapText("Quit");
    EXPECT_TRUE(player.phone().hasQuit());
}

}  // namespace
