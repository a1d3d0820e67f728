/*
 * Covers two layers of alerts: NativeAlertHandler, which queues alerts and shows one at a time,
 * and below it Native and Alertcpp_obj, which number the dialogs and keep track of the visible
 * one. Java is replaced by a recorder, so a dialog "appears" as a recorded call with its texts and
 * id. An answer goes back through processDelegate with that id and a button index, and a turn of
 * the GL loop then runs the jobs that are waiting. Tests that count on exact ids rely on numbering
 * that starts at 1.
 */
#include <thread>

#include "core/alerts/Alertcpp_obj.h"
#include "core/alerts/Native.h"
#include "core/alerts/NativeAlertHandler.h"
#include "core/app/ApplicationShell.h"
#include "platform/base/EngineHooks.h"
#include "support/JavaSideTest.h"
#include "support/NotificationLog.h"

using testing::ElementsAre;
using testing::FieldsAre;
using testing::IsEmpty;

namespace {

struct RecordingDelegate : AlertViewDelegate {
    void alertViewClickedButtonAtIndex(int buttonIndex) override { answers.push_back(buttonIndex); }

    std::vector<int> answers;
};

class NativeAlerts : public JavaSideTest {
protected:
    // The callback captures the fixture and a copy of the title, so pressed lists the alerts in
    // the order their button 0 was answered.
    NativeAlert alert(const std::string& title) {
        return {title, "", {{"Ok", [this, title] { pressed.push_back(title); }}}};
    }

    std::vector<std::string> shownTitles() const {
        std::vector<std::string> titles;
        for (const auto& [texts, number] : java.calls(JavaFunctions::veskDialogSpawner)) {
            // The texts arrive joined by semicolons with the title first: "a;;Ok;;" gives "a".
            titles.push_back(texts.substr(0, texts.find(';')));
        }
        return titles;
    }

    // Takes the id from the latest recorded dialog, so at least one must have been shown. Since an
    // answer brings up the next queued alert, calling this repeatedly works through the queue.
    void answerLastDialog(int button = 0) {
        Alertcpp_obj::processDelegate(std::get<int>(java.calls(JavaFunctions::veskDialogSpawner).back()), button);
        threads.glThreadLoop();
    }

    std::vector<std::string> pressed;
    // Declared after pressed and so released before it, which keeps the vector alive while the
    // handler lets go of its callbacks.
    AutoManagedPtr<NativeAlertHandler> handler = makeManaged<NativeAlertHandler>();
};

TEST_F(NativeAlerts, ReachJavaTranslatedAsFiveFields) {
    struct : EngineHooks {
        std::string translate(const std::string& key) override { return "<" + key + ">"; }
    } hooks;
    EngineHooks::install(&hooks);

    handler->show({"Oops", "Lost", {{"Ok"}}});
    handler->show({"Pick", "One", {{"A"}, {"B"}, {"C"}, {"D"}}});
    answerLastDialog();

    // The five fields are title, message and three buttons. One button leaves two fields empty,
    // and the fourth button "D" is dropped.
    EXPECT_THAT(java.calls(JavaFunctions::veskDialogSpawner),
                ElementsAre(FieldsAre("<Oops>;<Lost>;<Ok>;;", 1), FieldsAre("<Pick>;<One>;<A>;<B>;<C>", 2)));
}

TEST_F(NativeAlerts, TakeTurnsAndTheLastAnswerIsAnnounced) {
    NotificationLog log({"cc4c81da-40ab-4dad-9f01-18ba571140bf"});
    for (const char* title : {"a", "b", "c"}) handler->show(alert(title));
    EXPECT_THAT(shownTitles(), ElementsAre("a"));

    // Neither -1 nor 1 is the index of a button here, so no callback runs, but each still ends its
    // alert and lets the next one up.
    answerLastDialog(-1);
    answerLastDialog(1);
    EXPECT_THAT(shownTitles(), ElementsAre("a", "b", "c"));
    // The flag stays set between alerts and is cleared, with the notification, once the queue has
    // run dry.
    EXPECT_TRUE(ApplicationShell::blockGLResume);
    EXPECT_THAT(log.names(), IsEmpty());

    answerLastDialog(0);
    EXPECT_THAT(pressed, ElementsAre("c"));
    EXPECT_EQ(log.names().size(), 1u);
    EXPECT_FALSE(ApplicationShell::blockGLResume);
}

TEST_F(NativeAlerts, AReportFromAJavaThreadRunsTheCallbackOnlyAsAGLJob) {
    // The GL thread rewrites the texts while loading, so the next alert must not be translated on Java's thread.
    struct : EngineHooks {
        std::string translate(const std::string& key) override {
            translators.push_back(std::this_thread::get_id());
            return key;
        }
        std::vector<std::thread::id> translators;
    } hooks;
    EngineHooks::install(&hooks);

    handler->show(alert("a"));
    handler->show(alert("b"));
    std::thread(Alertcpp_obj::processDelegate, 1, 0).join();
    // The second dialog went up during the report from the other thread, before any GL job ran.
    // Its texts were therefore translated earlier, on this thread.
    EXPECT_THAT(shownTitles(), ElementsAre("a", "b"));
    EXPECT_THAT(pressed, IsEmpty());
    EXPECT_THAT(hooks.translators, testing::Each(std::this_thread::get_id()));

    threads.glThreadLoop();
    EXPECT_THAT(pressed, ElementsAre("a"));
}

TEST_F(NativeAlerts, LeavingTheGameCancelsTheActiveOneAndKeepsTheQueue) {
    for (const char* title : {"a", "b", "c"}) handler->show(alert(title));
    EngineNotificationCenter::get().postNotification("c6f2ce7a-d1c4-4b42-88a6-44154ed2b7b7");
    // Only "a" is taken down. "b" and "c" stay queued, and nothing replaces "a" until the next
    // show.
    EXPECT_EQ(java.callCount(JavaAlertDialog::cancelAlert), 1u);
    EXPECT_FALSE(ApplicationShell::blockGLResume);

    handler->show(alert("d"));
    for (int i = 0; i < 3; ++i) answerLastDialog();
    // The new alert goes ahead of the two that were waiting, and the cancelled one gets no
    // callback.
    EXPECT_THAT(pressed, ElementsAre("d", "b", "c"));
}

TEST_F(NativeAlerts, ALateReportOfACancelledDialogDoesNotAnswerTheNextOne) {
    handler->show(alert("a"));
    handler->cancelActiveAlert();
    handler->show(alert("b"));

    // Id 1 belonged to the cancelled "a", while "b" has id 2, so the report matches no visible
    // dialog.
    Alertcpp_obj::processDelegate(1, 0);
    threads.glThreadLoop();
    EXPECT_THAT(pressed, IsEmpty());

    answerLastDialog();
    EXPECT_THAT(pressed, ElementsAre("b"));
}

TEST_F(NativeAlerts, WaitForADialogThatWasPutUpDirectly) {
    RecordingDelegate hud;
    // Bypasses the handler, which must notice the dialog and hold its own alerts until the
    // delegate has been answered.
    showAlert(&hud, "direct", "", "Ok");
    handler->show(alert("a"));
    handler->show(alert("b"));

    for (int i = 0; i < 3; ++i) answerLastDialog();
    EXPECT_THAT(hud.answers, ElementsAre(0));
    EXPECT_THAT(pressed, ElementsAre("a", "b"));
}

TEST_F(NativeAlerts, WhoseOwnerIsGoneNeitherShowNorCallBack) {
    auto owner = std::make_shared<int>();
    for (const char* title : {"shown", "waiting"}) {
        NativeAlert owned = alert(title);
        owned.owner = owner;
        handler->show(owned);
    }
    handler->show(alert("free"));
    // Ends the owner while one alert is on screen and one is queued. The first is answered without
    // a callback; the second is skipped.
    owner.reset();

    answerLastDialog();
    answerLastDialog();
    EXPECT_THAT(shownTitles(), ElementsAre("shown", "free"));
    EXPECT_THAT(pressed, ElementsAre("free"));
}

TEST_F(NativeAlerts, ADirectRequestIsDroppedWhileADialogIsVisible) {
    RecordingDelegate first, second;
    EXPECT_EQ(Native::createAlert("a", "", "Ok", "", "")->getAlertId(), 1);
    Native::showAlert(&first);
    // Id 0 stands for a refused request; showing it must not replace the first delegate.
    EXPECT_EQ(Native::createAlert("b", "", "Ok", "", "")->getAlertId(), 0);
    Native::showAlert(&second);

    // A report with id 0 matches nothing, so the dialog stays visible.
    Alertcpp_obj::processDelegate(0, 0);
    EXPECT_TRUE(Alertcpp_obj::isAlertVisible());
    Alertcpp_obj::processDelegate(1, 2);
    // The same answer twice: the first one closes the dialog, so this one finds nothing to answer.
    Alertcpp_obj::processDelegate(1, 2);

    EXPECT_THAT(first.answers, ElementsAre(2));
    EXPECT_THAT(second.answers, IsEmpty());
    // The refused request used up no number, so 2 follows 1.
    EXPECT_EQ(Native::createAlert("c", "", "Ok", "", "")->getAlertId(), 2);
}

TEST_F(NativeAlerts, ADialogMayOutliveItsDelegate) {
    std::optional<RecordingDelegate> screen(std::in_place);
    showAlert(&*screen, "a", "", "Ok");
    // Another object takes the place of the dead one.
    screen.emplace();

    answerLastDialog();
    EXPECT_THAT(screen->answers, IsEmpty());
    EXPECT_FALSE(Alertcpp_obj::isAlertVisible());
}

TEST_F(NativeAlerts, AMissingJavaMethodChangesNoFlag) {
    java.setMissing(JavaFunctions::veskDialogSpawner);
    showAlert(nullptr, "a", "", "Ok");
    // Without the Java method no dialog can appear, so nothing may be left waiting for an answer.
    EXPECT_FALSE(Alertcpp_obj::isAlertVisible() || ApplicationShell::blockGLResume);

    java.setMissing(JavaFunctions::veskDialogSpawner, false);
    java.setMissing(JavaAlertDialog::cancelAlert);
    showAlert(nullptr, "b", "", "Ok");
    Native::cancelAlert();
    // Here the dialog is up and could not be taken down, so both flags must go on saying so.
    EXPECT_TRUE(Alertcpp_obj::isAlertVisible() && ApplicationShell::blockGLResume);
}

}  // namespace
