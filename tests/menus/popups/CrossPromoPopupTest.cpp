/*
 * Checks when the cross promotion popup comes up, what its buttons report and whether it comes
 * again. The flag in the season's state decides this: the launch callback clears it before the
 * home screen appears, and a relaunch then shows whether it was kept. Answers are read back from
 * the logged events.
 */
#include "core/device/JavaClasses.h"
#include "menus/popups/CrossPromoPopup.h"
#include "platform/base/ValueAccessors.h"
#include "platform/video/EngineVideoPlayer.h"
#include "support/HomeTest.h"

using testing::ElementsAre;

namespace {

class CrossPromotion : public HomeTest {
protected:
    std::vector<std::string> answers() {
        std::vector<std::string> given;
        for (const auto& event : eventsNamed("popUpAnswered")) given.push_back(stringForKey(event, "Answer"));
        return given;
    }
};

TEST_F(CrossPromotion, ComesByItselfOnceAndThenByItsButton) {
    launchHome(4, [](SeasonState& begun) { begun.crossPromoPopupShown = false; });
    ASSERT_EQ(topScreen(), MenuType::CrossPromoPopup);
    player.wait(5);
    EXPECT_TRUE(player.find<EngineVideoPlayer>()->isPlaying());
    player.screenshot("cross_promo");

    tapAndSettle("playNowButton");
    EXPECT_THAT(java().calls(JavaFunctions::openURL),
                ElementsAre(std::tuple("https://www.marvane.example/more-stories")));
    tapAndSettle("exitButton");
    EXPECT_THAT(answers(), ElementsAre("Play now", "Exit"));

    // The first visit has set the flag, so this launch ends on the plain home screen and the popup
    // needs its button.
    relaunch();
    settle();
    EXPECT_EQ(topScreen(), MenuType::Plain);
    tapAndSettle("crossPromoButton");
    EXPECT_EQ(topScreen(), MenuType::CrossPromoPopup);
}

TEST_F(CrossPromotion, ClosedAtOnceDoesNotCountAsShown) {
    launchHome(1, [](SeasonState& begun) { begun.crossPromoPopupShown = false; });
    EXPECT_EQ(player.find("crossPromoButton"), nullptr);
    HudLayer::get()->showMenu(CrossPromoPopup::create(Sample::kSeason), true);
    player.pressBackKey();
    settle();
    // Leaving with the back key is logged as Exit, yet the flag stays clear.
    EXPECT_FALSE(season().crossPromoPopupShown);
    EXPECT_THAT(answers(), ElementsAre("Exit"));
}

}  // namespace
