#include "menus/debug/DebugMenu.h"
#include "platform/text/entry/EngineEditBox.h"
#include "support/HomeTest.h"

namespace {

class DebugTools : public HomeTest {
protected:
    void SetUp() override {
        DebugMenu::s_animationSpeedFactor = 1;
        launchHome();
        open();
    }

    void open() {
        HudLayer::get()->showMenu(DebugMenu::create(), false);
        settle();
    }

    /// Replaces the text of the screen's first or last box.
    void typeInto(bool first, const std::string& text) {
        std::vector<EngineNode*> boxes = player.shownNodes();
        std::erase_if(boxes, [](EngineNode* node) { return !dynamic_cast<EngineEditBox*>(node); });
        player.tap(first ? boxes.back() : boxes.front());
        player.type(std::string(12, '\b') + text + '\n');
    }
};

TEST_F(DebugTools, TheNumberSetsThePotAndTheLoveInterestAndAWrongOneIsRefused) {
    player.screenshot("debug_menu");
    typeInto(true, "5002");
    player.tap("prizeMoneyBtn");
    EXPECT_EQ(season().prizeMoney, 5002);
    player.tap("loveInterest");
    EXPECT_EQ(season().loveInterestId, Cast::Mateo);
    player.tapText("Ok");
    settle();

    player.tap("loadConversationBtn");
    player.waitForText("Wrong index");
    EXPECT_FALSE(reader().isActive());
}

TEST_F(DebugTools, TheSpeedStaysWithinItsLimitsAndTheFlagsToggle) {
    const std::pair<const char*, float> kEntries[] = {{"99", 10}, {"fast", 10}, {"0", 0.1f}, {".95", 0.95f}};
    for (const auto& [text, factor] : kEntries) {
        typeInto(false, text);
        EXPECT_FLOAT_EQ(DebugMenu::s_animationSpeedFactor, factor) << text;
    }
    player.tap("increaseSpeedButton");
    EXPECT_FLOAT_EQ(DebugMenu::s_animationSpeedFactor, 1.05f);

    player.tapText("Save Note popup: DISABLED");
    EXPECT_TRUE(player.sees("If Note popup: ENABLED"));
    player.tapText("Save Note popup: ENABLED");
}

TEST_F(DebugTools, AChapterIsOpenedByItsIndexAndOneOfItsNotesEdited) {
    typeInto(true, "2");
    player.tap("loadConversationBtn");
    player.waitUntil([] { return isLineWaiting(); });
    EXPECT_EQ(reader().getChapterIndex(), 2);

    open();
    tapAndSettle("modifyNote");
    typeInto(true, "favourite");
    typeInto(false, "Mateo");
    player.tap("confirmBtn");
    EXPECT_EQ(note("favourite"), "Mateo");
    EXPECT_EQ(season().notes["favourite"], "Mateo");
}

TEST_F(DebugTools, ResettingTheSaveStartsANewGame) {
    player.tap("resetSaveGame");
    player.waitUntil([] { return !isGameRunning(); });
    finishLoading();
    const SeasonState* begun = GameState::findSeason(Sample::kSeason);
    EXPECT_TRUE(!begun || begun->conversationIndex == 0);
}

}  // namespace
