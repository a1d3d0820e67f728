/*
 * Follows the loading screen from the start of the app to the running game, and checks its
 * pictures, texts, percentages, reports and alerts. A test prepares the server, the Java side or a
 * save first, then calls beginLaunch(), which returns while the loading still goes on, so that its
 * stages can be looked at. It ends with finishLoading() or with the alert that holds the loading.
 * The percentages passed on the way are collected in the fixture, which lets a test check the
 * whole course afterwards.
 */
#include "app/Activity.h"
#include "app/LoadingTest.h"
#include "app/loading/LoadingSceneProgress.h"
#include "core/app/AppNotifications.h"
#include "core/crypto/Digests.h"
#include "platform/files/EngineFileUtils.h"
#include "platform/files/EngineSettingsStore.h"
#include "platform/render/EngineProgressTimer.h"
#include "platform/render/EngineSprite.h"
#include "platform/render/EngineTextureCache.h"
#include "platform/text/EngineLabel.h"
#include "support/NotificationLog.h"

using namespace testing;

namespace {

/// The node of that name under `node`, shown or not, and whichever scene is on top.
EngineNode* findUnder(const EngineNode& node, std::string_view name) {
    // Goes depth first: a child's own name is compared before its subtree, and the first match
    // wins. The starting node itself is not compared, and null means that no node has the name.
    for (const auto& child : node.getChildren()) {
        if (child->getName() == name) return child.get();
        if (EngineNode* match = findUnder(*child, name)) return match;
    }
    return nullptr;
}

class Launch : public LoadingTest {
protected:
    void refuseThisVersion() {
        // The handler stays in place, so a later loading is refused again. The response carries
        // the request's id, while the server time goes ahead as a push.
        server.answer(Request::SessionInit, [](const ClientRequest& request) {
            return Messages{makePush(Response::ServerTime), makeResponse(Response::SessionStarted, request.id,
                                                                         {{"status", OrbStatus::kVersionRefused}})};
        });
    }

    bool showsSplash() { return player.find("rootNode")->getChildByTag(LoadingSceneProgress::kSplashTag) != nullptr; }
    std::string tip() { return static_cast<EngineLabel*>(player.find("loadingLabel"))->getString(); }
};

TEST_F(Launch, AFreshInstallLoadsAsksOnceAndSavesANewGame) {
    beginLaunch();
    player.waitForText("Mature Content");
    player.wait(2);
    player.screenshot("launch-mature");
    // A tap beside the question must not answer it: a second later the bar is still at 95 and the
    // game has not started.
    player.tapAt({20, 20});
    player.wait(1);
    EXPECT_TRUE(player.sees("95 %"));
    EXPECT_FALSE(application().isGameStarted());

    player.tapText("Ok");
    player.waitUntil([] { return EngineDirector::get().isTransitionRunning(); });
    // waitUntil() returns the time it took, which here is the length of the transition into the
    // game.
    EXPECT_NEAR(player.waitUntil(isGameRunning), 0.3f, 0.05f);
    EXPECT_THAT(progress, IsSupersetOf({2, 5, 10, 13, 15, 20, 25, 30, 35, 37, 40, 45, 95, 100}));
    // The list above allows values in between, so the order is checked apart: the bar must never
    // go back.
    EXPECT_TRUE(std::ranges::is_sorted(progress));
    EXPECT_EQ(playerFolder(), player.data().path(veskutils::encryption::md5(java().getUser().userId) + '/'));
    EXPECT_TRUE(readWholeFile(playerFolder() + "game_1.sav"));
    EXPECT_EQ(uploadReasons().at(0), "newGame");
    EXPECT_THAT(server.fileRequests(), Each(Not(StartsWith("/data/")))) << "the shipped design data is current";
    EXPECT_THAT(eventsNamed("firstServerConnection"), SizeIs(1));

    close();
    beginLaunch();
    player.waitUntil(isGameRunning);
    // The second session shows that the launch went on from the saved game and did not begin a new
    // one.
    EXPECT_EQ(state().sessionNumAll, 2);
    EXPECT_THAT(eventsNamed("firstServerConnection"), IsEmpty());
}

TEST_F(Launch, TheSplashGivesWayToTheLogoAndChangingTips) {
    // Without answers the bar stays at 5, so what changes on the screen changes with time alone.
    server.beSilent();
    beginLaunch();
    player.wait(1.4f);
    EXPECT_TRUE(showsSplash());
    player.screenshot("launch-splash");
    // The first picture is drawn from its own pixels, never compressed, even where GL keeps compressed pictures.
    const EngineTexture* splash =
        static_cast<EngineSprite*>(player.find("rootNode")->getChildByTag(LoadingSceneProgress::kSplashTag))
            ->getTexture();
    EXPECT_FALSE(splash->isBlocks());
    // Copied while the splash is still shown, as the texture may be gone by the time its path is
    // looked up.
    const std::string splashFile = splash->getPath();

    // The two waits enclose the end of the splash: it is there after 1.4 seconds and gone after
    // 1.6.
    player.wait(0.2f);
    EXPECT_FALSE(showsSplash());
    // Its large picture goes with it, as it never shows again.
    EXPECT_EQ(EngineTextureCache::get().getTextureForKey(splashFile), nullptr);
    EXPECT_TRUE(player.find("logo") && player.sees("© Palvex") && player.sees("v.2.") && player.sees("5 %"));
    EXPECT_FLOAT_EQ(player.find<EngineProgressTimer>()->getPercentage(), 5);
    const std::string firstTip = tip();
    player.wait(1);
    EXPECT_THAT(tip(), AllOf(Not(IsEmpty()), Ne(firstTip)));
    player.screenshot("launch-loading");
}

TEST_F(Launch, TheLoadingScreenStaysWholeUntilTheGameCoversIt) {
    writeSave(beginSeason);
    beginLaunch();
    const NotificationLog started{kNotificationGameStarted};
    int framesUnderTheGame = 0;
    // The game scene fades in over the loading scene, which is drawn until the fade ends.
    player.afterEachFrame([&] {
        // Counts only the frames between the start of the game and the end of the loading scene.
        if (started.names().empty() || !machine().isRunning()) return;
        ++framesUnderTheGame;
        // Searched from the loading scene itself, as the game scene is already on top during the
        // fade.
        const EngineNode* logo = findUnder(machine(), "logo");
        const auto* tip = static_cast<const EngineLabel*>(findUnder(machine(), "loadingLabel"));
        EXPECT_TRUE(logo->isVisibleInTree()) << "frame " << framesUnderTheGame;
        EXPECT_THAT(tip->getString(), Not(IsEmpty())) << "frame " << framesUnderTheGame;
    });
    finishLoading();
    // Without this the test would also pass if the checks in the callback had never run.
    EXPECT_GT(framesUnderTheGame, 1);
}

TEST_F(Launch, ItsCopyrightLineSpeaksThePlayersLanguage) {
    launchToMainScreen();
    application().changeLanguageAndReloadGame("es");
    player.waitForText("© Palvex. Todos los derechos reservados.");
    player.screenshot("launch-loading-es");
    finishLoading();

    application().changeLanguageAndReloadGame("en");
    player.waitForText("© Palvex. All rights reserved.");
}

TEST_F(Launch, AQuickLoadLeavesNoSplashOverLaterReloads) {
    launchToMainScreen();
    application().reloadGame();
    // Looked at without a pause, since a splash left over would go by itself after a while.
    EXPECT_FALSE(showsSplash());
}

TEST_F(Launch, AnOlderSystemGetsNoSplash) {
    java().answer(JavaFunctions::getSystemVersion, [] { return "11.9"; });
    beginLaunch();
    // Checked at once: after 1.6 seconds the splash would be gone on a newer system too.
    EXPECT_FALSE(showsSplash());
}

TEST(Splash, TheSmallerImageWinsUnlessTheLargerIsMuchNearer) {
    // A width of 1200 is 50 from 1250 and 172 from 1028, yet takes the smaller image; at 1242 the
    // distances are 8 and 214, and the larger wins. Widths beyond the largest image, such as 2000,
    // take the largest.
    const std::pair<float, const char*> cases[] = {{720, "1028"},  {1080, "1028"}, {1200, "1028"}, {1242, "1250"},
                                                   {1250, "1250"}, {1600, "1668"}, {2000, "1668"}};
    for (const auto& [width, image] : cases) {
        EXPECT_THAT(LoadingSceneProgress::getSplashImageName(width), HasSubstr(image)) << width;
    }
}

struct Screen {
    EngineSize size;
    const char* locale;
};

// Test names may hold only letters, digits and underscores, so the sizes are rounded to whole
// numbers: 375 by 667 in en_US gives "375x667_en_US".
std::string nameOf(const TestParamInfo<Screen>& info) {
    const EngineSize& size = info.param.size;
    return std::to_string(std::lround(size.width)) + 'x' + std::to_string(std::lround(size.height)) + '_' +
           info.param.locale;
}

/// The loading screen on a small phone, the reference screen, a large phone and a tablet, in each language.
class LaunchOn : public LoadingTest, public WithParamInterface<Screen> {
protected:
    LaunchOn() : LoadingTest(GetParam().size, GetParam().locale) {}
};

TEST_P(LaunchOn, AScreenThatHoldsTheWholeLogoAndCopyrightLine) {
    server.beSilent();
    beginLaunch();
    const EngineNode* logo = player.waitFor("logo");
    // Long enough for the splash to be gone, so that the screenshot shows the logo.
    player.wait(1.6f);
    // nameOf() does not read the index, so any number will do here.
    player.screenshot("launch-logo_" + nameOf({GetParam(), 0}));

    const EngineSize& picture = logo->getContentSize();
    const EngineVec2 corners[] = {logo->convertToWorldSpace({0, 0}),
                                  logo->convertToWorldSpace({picture.width, picture.height})};
    const EngineRect screen{{0, 0}, EngineDirector::get().getWinSize()};
    // A picture without width would put the corners on one line and could pass without showing
    // anything.
    ASSERT_GT(picture.width, 0);
    for (const EngineVec2& corner : corners) {
        EXPECT_TRUE(screen.containsPoint(corner)) << "a corner at " << corner.x << ", " << corner.y;
    }
    const auto* copyright = static_cast<const EngineLabel*>(player.find("copyrightLabel"));
    // A label that is shrunk to fit is rendered at less than its set size, so equal sizes mean
    // that the line fits.
    EXPECT_FLOAT_EQ(copyright->getRenderedFontSize(), copyright->getSystemFontSize()) << "it is shrunk to fit";
}

INSTANTIATE_TEST_SUITE_P(Sizes, LaunchOn,
                         Values(Screen{{375, 667}, "en_US"}, Screen{{375, 667}, "es_ES"}, Screen{{750, 1448}, "en_US"},
                                Screen{{750, 1448}, "es_ES"}, Screen{{1080, 1920}, "en_US"},
                                Screen{{1080, 1920}, "es_ES"}, Screen{{1536, 2048}, "en_US"},
                                Screen{{1536, 2048}, "es_ES"}),
                         nameOf);

TEST_F(Launch, WaitsForTheAnswerAboutNotificationsAndAsksOnlyOnce) {
    Activity::updateNotificationStatus(false);
    // The request is taken but not answered, which holds the loading at 95 and keeps back the next
    // question.
    java().accept(JavaFunctions::requestNotificationPermissions);
    beginLaunch();
    player.wait(3);
    EXPECT_EQ(percentage(), 95);
    EXPECT_FALSE(player.sees("Mature Content"));

    // The answer comes twice, and the second one must not disturb the loading that the first has
    // set going again.
    Activity::notificationPopupInteracted(false);
    Activity::notificationPopupInteracted(false);
    player.waitForText("Mature Content");
    finishLoading();
    EXPECT_EQ(server.count(Request::PushToken), 0);

    close();
    // The status is again "not allowed", so only the memory of having asked keeps the second
    // launch from asking.
    Activity::updateNotificationStatus(false);
    launch();
    EXPECT_EQ(java().callCount(JavaFunctions::requestNotificationPermissions), 0);
}

TEST_F(Launch, ReportsItsLoadingTimeAndTheNotificationThatOpenedIt) {
    writeSave(beginSeason);
    // These settings stand in for a notification that was tapped before the launch.
    EngineSettingsStore::get().setStringForKey("pushId", "7");
    EngineSettingsStore::get().setStringForKey("pushMsg", "Come back");
    server.beLate(0.5);
    launch();

    const EngineValueMap start = eventsNamed("gameStart").at(0);
    EXPECT_THAT(intForKey(start, "LoadingTimeMenu"), AllOf(Gt(2000), Lt(5000)));
    // The fallback of -1 tells a missing entry from a real 0.
    EXPECT_EQ(intForKey(start, "LoadingTimeChapter", -1), 0);
    EXPECT_EQ(stringForKey(eventsNamed("notificationClicked").at(0), "Kind"), "remote");
    // The message is used up by the report, so the next launch does not report the same tap again.
    EXPECT_EQ(EngineSettingsStore::get().getStringForKey("pushMsg"), "");
    player.waitUntil([&] { return server.count(Request::PushToken) == 1; });
}

TEST_F(Launch, StartsAttributionOnlyInAListedCountry) {
    writeSave(beginSeason);
    // The country is compared with its case: "us" starts nothing, "US" does.
    for (const auto& [country, starts] : {std::pair{"us", 0}, {"US", 1}}) {
        publishChanged("parameters",
                       R"({"appsFlyer": {"enabled": true, "countries": [")" + std::string(country) + "\"]}}");
        launch();
        EXPECT_EQ(java().callCount(JavaActivity::startAppsFlyer), starts) << country;
        close();
    }
}

TEST_F(Launch, SaysWhyItCannotStartWithoutItsSettings) {
    // The resources are looked for in the player's folder, which has no settings.json, so the
    // launch throws.
    EngineFileUtils::get().setDefaultResourceRootPath(player.data().path());
    EXPECT_THAT([&] { beginLaunch(); }, ThrowsMessage<std::runtime_error>(HasSubstr("settings.json")));

    // The platform goes on calling a game that could not start.
    player.phone().enterBackground();
    player.phone().enterForeground();
    EngineApplication::get()->backgroundUpdate(1);
    EngineApplication::get()->applicationWillTerminate();
}

TEST_F(Launch, WithoutAServerOffersToTryAgain) {
    server.goAway();
    beginLaunch();
    // The alert comes only after the loading has waited long for the server, hence the limit of 70
    // seconds.
    player.waitForText("Oops!", 70);
    EXPECT_TRUE(player.sees("problem connecting to our servers") && player.sees("help.marvane.example"));
    player.wait(1);
    player.screenshot("launch-no-server");

    server.behave();
    player.tapText("Try again");
    finishLoading();
}

TEST_F(Launch, ARefusedVersionStaysOnTheLoadingScreen) {
    refuseThisVersion();
    beginLaunch();
    player.waitForText("You must update your game to continue playing!");
    player.tapText("Ok");
    // Longer than the 70 seconds allowed for the alert about a missing server, so that one would
    // have shown by now as well.
    player.wait(90);
    EXPECT_EQ(percentage(), 5);
    EXPECT_FALSE(java().getDialogs().getShownTexts());
}

TEST_F(Launch, ABlockedPlayerIsToldSo) {
    server.answer(Request::FirstCommunication, [](auto&) {
        return Messages{makePush({}, {{"status", 123}, {"username", "x"}})};
    });
    beginLaunch();
    player.waitForText("Corrupted save game");
    EXPECT_TRUE(player.sees("There is an issue with your save data"));
}

TEST_F(Launch, GoesOnOnceTheOtherDeviceHasLetGo) {
    // The answer stays the same until behave(), so the loading can go on only after that.
    server.answer(Request::FirstCommunication, [](auto&) { return Messages{makePush(Response::OtherDevice)}; });
    beginLaunch();
    player.waitForText("You’re playing Marvane 2 on another device.");

    server.behave();
    player.tapText("Okay");
    finishLoading();
}

TEST_F(Launch, AHardReloadUnderAnAlertDoesNotHideTheNextOne) {
    refuseThisVersion();
    beginLaunch();
    player.waitForText("You must update");

    application().reloadGame();
    // One step takes the old alert away. The text that is awaited next can therefore only come
    // from the new loading.
    player.step();
    EXPECT_FALSE(player.sees("You must update"));
    player.waitForText("You must update");
}

TEST_F(Launch, TheAlertOfAnEarlierLoadingDoesNothing) {
    writeSave(beginSeason);
    server.goAway();
    beginLaunch();
    player.waitForText("Try again", 70);
    server.behave();
    enterBackground();
    returnToForeground();

    // The new loading is over, but the alert of the first is still on the screen. Tapping it must
    // not start another loading, which would replace this scene.
    const AutoManagedPtr<GameScene> scene = GameScene::get();
    player.tapText("Try again");
    player.wait(1);
    EXPECT_EQ(GameScene::get(), scene);
}

}  // namespace
