/*
 * Drives the debug menu and its popups by typing into their boxes and tapping buttons, then checks
 * the season, the flags, the tutorials or the screen that results. SetUp launches a home screen
 * with known values and opens the menu, so a fixture test begins with it showing. Several buttons
 * act on what the number box holds, so the typing has to come before the tap. Message popups leave
 * the menu in place, while the editors replace it and it must be opened again afterwards.
 */
#include "closet/popups/AstrologySignPopup.h"
#include "closet/popups/InterestsPopup.h"
#include "menus/debug/DebugMenu.h"
#include "menus/debug/DebugSettings.h"
#include "menus/debug/IncludeAllMenus.h"
#include "model/achievements/Achievement.h"
#include "model/state/ReadingNotifications.h"
#include "platform/text/entry/EngineEditBox.h"
#include "reading/debug/RelationshipDebugMenu.h"
#include "support/HomeTest.h"
#include "support/NotificationLog.h"
#include "ui/text/TextEntryFields.h"

namespace {

constexpr EngineVec2 kOutside{375, 160};
constexpr EngineVec2 kHeaderStrip{375, 1400};
constexpr EngineVec2 kBackButton{75, 1383};
constexpr int kImanisPoints = 17;
// Both ends belong to the range, so 52000 to 52014 covers 15 ids.
constexpr int kFirstTutorial = 52000;
constexpr int kLastTutorial = 52014;

class DebugTools : public HomeTest {
protected:
    void SetUp() override {
        // The factor is static and would carry over from a test that changed it. The speed test
        // counts on finding 1, shown as "1.000000".
        DebugMenu::s_animationSpeedFactor = 1;
        launchHome(1, [](SeasonState& begun) {
            begun.timeUntilSexBan = 3;
            begun.notes["favourite"] = "Imani";
            begun.getCharacterState(Cast::Imani)->relationshipPoints = kImanisPoints;
            // A count of 2 makes the later reset to 0 visible.
            for (Achievement* achievement : begun.getAchievements()) achievement->currentCount = 2;
        });
        open();
    }

    void open() {
        HudLayer::get()->showMenu(DebugMenu::create(), false);
        settle();
    }

    /// The number box or the speed box, and the name box or the value box of the note's popup.
    EngineEditBox* box(bool first) const {
        // The choice rests on the order of shownNodes(): true takes the last box in it, false the
        // first. With a single box both give the same one. At least one box must be showing, since
        // front() and back() need an element.
        std::vector<EngineEditBox*> boxes;
        for (EngineNode* node : player.shownNodes()) {
            if (auto* box = dynamic_cast<EngineEditBox*>(node)) boxes.push_back(box);
        }
        return first ? boxes.back() : boxes.front();
    }

    void typeInto(bool first, const std::string& text) {
        player.tap(box(first));
        // Twelve backspaces clear the old text first, which is enough for the entries used here,
        // such as the 8 characters of "1.000000". The newline ends the entry.
        player.type(std::string(12, '\b') + text + '\n');
    }

    bool isMenuOpen() { return player.find<DebugMenu>() != nullptr; }

    // Counts the ids in the range that have been shown. The tutorial test compares this number
    // before and after its steps, so it need not know which tutorials they are.
    static int seenTutorials() {
        int seen = 0;
        for (int id = kFirstTutorial; id <= kLastTutorial; ++id)
            seen += TutorialController::get()->wasTutorialShown(static_cast<TutorialType>(id)) ? 1 : 0;
        return seen;
    }
};

TEST_F(DebugTools, TheNumberSetsThePotAndTheLoveInterest) {
    player.screenshot("debug_menu");
    typeInto(true, "5002");
    player.tap("prizeMoneyBtn");
    EXPECT_EQ(season().prizeMoney, 5002);
    // A negative amount ends as 0, not as a pot of -70.
    typeInto(true, "-70");
    player.tap("prizeMoneyBtn");
    EXPECT_EQ(season().prizeMoney, 0);

    // The same box that held the money now holds a character's id; the button tapped decides how
    // the number is read.
    typeInto(true, std::to_string(Cast::Mateo));
    player.tap("loveInterest");
    player.waitForText("Love Interest changed!");
    EXPECT_EQ(season().loveInterestId, Cast::Mateo);
    player.tapText("Ok");
    settle();
    EXPECT_TRUE(isMenuOpen());
}

TEST_F(DebugTools, TheBanAndTheAchievementsAreResetAndTheAvatarCheckShowsNothing) {
    player.tap("deactivateSexBan");
    EXPECT_FALSE(season().timeUntilSexBan);
    player.tap("resetAchievements");
    for (const Achievement* achievement : season().getAchievements()) EXPECT_EQ(achievement->currentCount, 0);

    // Comparing the lists of nodes, order included, catches a popup that appears as well as a node
    // that goes away.
    const std::vector<EngineNode*> before = player.shownNodes();
    player.tap("logAvatarImageData");
    settle();
    EXPECT_EQ(player.shownNodes(), before);
}

TEST_F(DebugTools, WhatCannotBeDoneIsRefused) {
    struct Case {
        const char* number;
        const char* button;
        const char* error;
    };
    // The first three rows fail because of the number: an index out of range, a text that is no
    // number and an id without a character. The last two fail because no chapter is being read;
    // the test below opens the same two editors once one is.
    const Case kCases[] = {
        {"99", "loadConversationBtn", "Wrong index or missing season state!"},
        {"abc", "relationshipPoints", "Wrong character or missing season state!"},
        {"9999", "loveInterest", "Wrong character or missing season state!"},
        {"", "modifyNote", "Start playing to have this option enabled"},
        {"", "editAstrologySign", "Start playing to have this option enabled"},
    };
    for (const auto& [number, button, error] : kCases) {
        typeInto(true, number);
        player.tap(button);
        player.waitForText(error);
        player.tapText("Ok");
        settle();
        EXPECT_TRUE(isMenuOpen()) << button;
    }
    // The refused index 99 must not have started a chapter either.
    EXPECT_FALSE(reader().isActive());
}

TEST_F(DebugTools, TheEditorsTakeTheMenusPlace) {
    struct Case {
        bool whileReading;
        int number;
        const char* button;
        std::function<bool(TestPlayer&)> isOpen;
    };
    // The order matters. The two editors that work from the home screen come first, because the
    // chapter loaded for the third row stays open for the fourth.
    const Case kCases[] = {
        {false, 0, "editInterests", [](TestPlayer& p) { return p.find<InterestsPopup>() != nullptr; }},
        {false, Cast::Imani, "relationshipPoints",
         [](TestPlayer& p) { return p.find<RelationshipDebugMenu>() != nullptr; }},
        {true, 0, "modifyNote", [](TestPlayer& p) { return p.find<DebugNotePopup>() != nullptr; }},
        {true, 0, "editAstrologySign", [](TestPlayer& p) { return p.find<AstrologySignPopup>() != nullptr; }},
    };
    for (const Case& editor : kCases) {
        // The third row finds no active reader and loads chapter 1; the fourth finds it active and
        // skips this. The menu is then opened over the waiting line.
        if (editor.whileReading && !reader().isActive()) {
            typeInto(true, "1");
            player.tap("loadConversationBtn");
            player.waitUntil([] { return isLineWaiting(); });
            open();
        }
        typeInto(true, std::to_string(editor.number));
        player.tap(editor.button);
        settle();
        EXPECT_FALSE(isMenuOpen()) << editor.button;
        EXPECT_TRUE(editor.isOpen(player)) << editor.button;
        // Imani's id occurs in one row, the points editor, whose box must offer the 17 points
        // given in SetUp.
        if (editor.number == Cast::Imani) {
            EXPECT_EQ(getTextOrPlaceholder(box(false)), std::to_string(kImanisPoints));
        }

        // The editor on top is closed whatever its type, and the menu it replaced is opened again
        // for the next row.
        HudLayer::get()->getTopActiveObject()->exitMenu();
        settle();
        open();
    }
}

TEST_F(DebugTools, TheTutorialsAreCompletedOrForgotten) {
    // This is the number that "complete all" must bring back at the end. It has to be above 0, or
    // the count of 0 after the reset would prove nothing.
    const int all = seenTutorials();
    ASSERT_GT(all, 0);
    player.tap("tutorials");
    player.waitForText("Tap outside to cancel or choose option");
    settle();
    player.screenshot("debug_tutorials");
    // This tap lands outside the popup and cancels it: the title goes, the count stays and the
    // menu is still there.
    player.tapAt({375, 1310});
    settle();
    EXPECT_FALSE(player.sees("Tutorials!"));
    EXPECT_EQ(seenTutorials(), all);
    ASSERT_TRUE(isMenuOpen());

    // In the header's strip, a tap beside its buttons reaches neither screen, and its back button closes the popup
    // alone.
    player.tap("tutorials");
    player.waitForText("Tap outside to cancel or choose option");
    settle();
    player.tapAt(kHeaderStrip);
    settle();
    EXPECT_TRUE(player.sees("Tutorials!"));
    player.tapAt(kBackButton);
    settle();
    EXPECT_FALSE(player.sees("Tutorials!"));
    ASSERT_TRUE(isMenuOpen());

    player.tap("tutorials");
    player.tapText("reset all");
    // The count is taken before settling, because the home screen then starts its tutorials again
    // and the number could rise.
    EXPECT_EQ(seenTutorials(), 0);

    // The home screen explains itself again.
    settle();
    passTutorials();
    // Passing the tutorials may have closed the menu, so it is opened only if it is gone.
    if (!isMenuOpen()) open();
    player.tap("tutorials");
    player.tapText("complete all");
    EXPECT_EQ(seenTutorials(), all);
}

TEST_F(DebugTools, TheSpeedStaysWithinItsLimitsAndTheFlagsToggle) {
    EXPECT_EQ(DebugSettings::get(), nullptr);
    EXPECT_EQ(box(false)->getString(), "1.000000");
    // The rows build on each other. "99" is held to the upper limit of 10, and "fast" is no
    // number, so the 10 from the row before stays. "0" is raised to the lower limit of 0.1, and
    // ".95" is taken as it is, ready for the button below.
    const std::pair<const char*, float> kEntries[] = {{"99", 10}, {"fast", 10}, {"0", 0.1f}, {".95", 0.95f}};
    for (const auto& [text, factor] : kEntries) {
        typeInto(false, text);
        EXPECT_FLOAT_EQ(DebugMenu::s_animationSpeedFactor, factor) << text;
    }
    // One tap adds 0.1, so 0.95 becomes 1.05, and the box must follow.
    player.tap("increaseSpeedButton");
    EXPECT_FLOAT_EQ(DebugMenu::s_animationSpeedFactor, 1.05f);
    EXPECT_EQ(box(false)->getString(), "1.050000");

    const std::pair<const char*, float> kLimits[] = {{"decreaseSpeedButton", 0.1f}, {"increaseSpeedButton", 10}};
    for (const auto& [button, limit] : kLimits) {
        // The factor is first set to the limit itself, and the button that would pass it must
        // leave it there.
        typeInto(false, std::to_string(limit));
        player.tap(button);
        EXPECT_FLOAT_EQ(DebugMenu::s_animationSpeedFactor, limit) << button;
    }

    player.tapText("Save Note popup: DISABLED");
    EXPECT_TRUE(player.sees("If Note popup: ENABLED"));
    player.tapText("If Note popup: ENABLED");
    player.tap("close");
    // Closing and reopening shows that the switches outlast the menu, even though no DebugSettings
    // object is current here.
    settle();
    open();
    EXPECT_TRUE(player.sees("Save Note popup: ENABLED"));
    EXPECT_TRUE(player.sees("If Note popup: DISABLED"));
}

TEST_F(DebugTools, TheApplicationsSwitchesAreTheOnesItUses) {
    DebugSettings settings;
    settings.makeCurrent();
    // The menu open since SetUp was built before these settings became current, so it is closed
    // and opened anew.
    player.tap("close");
    settle();
    open();

    player.tapText("Save Note popup: DISABLED");
    EXPECT_TRUE(settings[DebugSettings::SaveNotePopup]);
    bool wasIntroducing = false;
    const NotificationLog told({kNotificationReturnFromChapter});
    // The flag is meant to be on just while the notification goes out, and it is off again
    // afterwards. The observer therefore copies it at that moment, since a later look could not
    // tell that it had been on.
    EngineNotificationCenter::get().addObserver(&settings, kNotificationReturnFromChapter,
                                                [&] { wasIntroducing = settings[DebugSettings::IntroduceCast]; });
    player.tap("introduceCast");
    settle();
    // The observer refers to local variables, so it has to be removed before the test returns.
    EngineNotificationCenter::get().removeAllObservers(&settings);
    EXPECT_EQ(told.names().size(), 1);
    EXPECT_TRUE(wasIntroducing);
    EXPECT_FALSE(settings[DebugSettings::IntroduceCast]);
    EXPECT_FALSE(isMenuOpen());
}

TEST_F(DebugTools, ATouchOutsideOrAnUnknownButtonCloses) {
    player.tapAt(kOutside);
    settle();
    EXPECT_FALSE(isMenuOpen());
    open();
    player.tap("close");
    settle();
    EXPECT_FALSE(isMenuOpen());
}

TEST_F(DebugTools, AChapterIsOpenedByItsIndexAndOneOfItsNotesEdited) {
    typeInto(true, "2");
    player.tap("loadConversationBtn");
    player.waitUntil([] { return isLineWaiting(); });
    EXPECT_EQ(reader().getChapterIndex(), 2);

    open();
    tapAndSettle("modifyNote");
    // In the note's popup the first box takes the name and the other shows the value. An unknown
    // name leaves a message as the placeholder, a known one fills in its value, here "Imani" from
    // SetUp.
    typeInto(true, "nothing");
    EXPECT_EQ(box(false)->getPlaceHolder(), "Wrong or empty note!");
    typeInto(true, "favourite");
    EXPECT_EQ(box(false)->getString(), "Imani");
    player.screenshot("debug_note");
    typeInto(false, "Mateo");
    player.tap("confirmBtn");
    // The new value must be seen both through note() and in the season's own notes.
    EXPECT_EQ(note("favourite"), "Mateo");
    EXPECT_EQ(season().notes["favourite"], "Mateo");
}

TEST_F(DebugTools, TheNoteCannotBeChangedOutsideAChapter) {
    player.tap("close");
    // The menu refuses to open this popup outside a chapter, so it is shown directly to reach its
    // own check on confirming.
    HudLayer::get()->showMenu(DebugNotePopup::create(), true);
    settle();
    player.tap("confirmBtn");
    player.waitForText("Failed changing note");
    EXPECT_EQ(player.find<DebugNotePopup>(), nullptr);
}

TEST_F(DebugTools, ResettingTheSaveStartsANewGameOnTheServerToo) {
    // Requests from the launch are dropped, so the download found below must come from the reset.
    server.forgetRequests();
    player.tap("resetSaveGame");
    // The running game has to stop first; otherwise the wait for loading could be met by the old
    // game.
    player.waitUntil([] { return !isGameRunning(); });
    finishLoading();
    const SeasonState* begun = GameState::findSeason(Sample::kSeason);
    // Right after a reset there may be no season yet; if there is one, it must stand at its first
    // chapter.
    EXPECT_TRUE(!begun || begun->conversationIndex == 0);
    ASSERT_FALSE(server.requests(OrbRequestType::SavegameDownload).empty());
    EXPECT_TRUE(server.requests(OrbRequestType::SavegameDownload).back().data()["clearSaveGame"].get<bool>());
}

TEST_F(DebugTools, TheButtonOpensNothingAndEveryScreenIsBuilt) {
    player.tap("close");
    HudLayer::get()->showMenuOnTop(DebugHudButton::create(), false);
    settle();
    player.tap("debugButton");
    settle();
    EXPECT_NE(player.find<DebugHudButton>(), nullptr);
    EXPECT_FALSE(isMenuOpen());

    for (const AutoManagedPtr<LuxLayer>& screen : IncludeAllMenus::instanceAllMenus()) EXPECT_NE(screen, nullptr);
}

TEST(DebugSettings, OnlyTheirOwnFlagsAreOnAtFirst) {
    const DebugSettings settings;
    std::vector<std::size_t> on;
    for (std::size_t flag = 0; flag < DebugSettings::kFlagCount; ++flag)
        if (settings.flags.at(flag)) on.push_back(flag);
    // The loop goes upwards, so the positions of the flags that are on come out in rising order.
    // Changing a default, or inserting a flag before one of these, changes this list.
    EXPECT_EQ(on, (std::vector<std::size_t>{5, 10, 11, 14, 16, 18, 20}));
    EXPECT_EQ(DebugSettings::get(), nullptr);
}

}  // namespace
