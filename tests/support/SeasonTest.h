#pragma once

#include <string>
#include <string_view>

#include "menus/tutorials/TutorialMenu.h"
#include "reading/banners/InGameNotificationMenu.h"
#include "reading/recap/ChapterCompletedMenu.h"
#include "support/HomeTest.h"

/// The sample's season played from chapter to chapter, recaps and interruptions included.
class SeasonTest : public HomeTest {
protected:
    static constexpr int kChapters = 6;

    /// A new player goes from the first launch through the avatar and all chapters to the epilogue, by touches alone.
    void playFromFirstLaunch() {
        readTheFirstChapterToHome();
        player.tap("resumeButton");

        for (int chapter = 2; chapter <= kChapters; ++chapter) {
            player.waitUntil([] { return isReading(); });
            ASSERT_EQ(reader().getChapterIndex(), chapter - 1);
            readToEnd();
            if (chapter < kChapters) leaveRecapBy("resumeButton");
        }
        expectEpilogue("the prize in one hand");
    }

    /// From the first launch through the intro and the avatar to the home screen, which the first recap leads to.
    void readTheFirstChapterToHome() {
        launch();
        player.waitUntil([] { return isReading(); });
        readToEnd();
        leaveRecapBy("resumeButton");
        ASSERT_TRUE(state().isMainMenuActivated) << "the first recap leads home";
        player.screenshot("season_home");
    }

    /// Tutorials and the invitation to rate the game come up between chapters.
    void passInterruptions() {
        for (settle(); player.find<TutorialMenu>() || player.sees("Maybe later"); settle()) {
            if (player.find<TutorialMenu>()) {
                passTutorials();
                continue;
            }
            EXPECT_TRUE(player.sees("Enjoying your stay?"));
            player.screenshot("season_rating");
            player.tapText("Maybe later");
        }
    }

    void leaveRecapBy(std::string_view button) {
        player.waitFor<ChapterCompletedMenu>();
        player.waitUntil([this] { return !player.find<InGameNotificationMenu>(); });
        settle();
        passInterruptions();
        player.screenshot("season_recap_" + std::to_string(season().conversationIndex));
        player.tap(button);
        passInterruptions();
    }

    void expectEpilogue(std::string_view telling) {
        leaveRecapBy("theEndButton");
        player.waitUntil([] { return topScreen() == MenuType::SeasonEpilogueMenu; });
        player.waitForText(telling);
    }
};
