#include "support/GameTest.h"
using Launch = GameTest;
TEST_F(Launch, First) {
    beginLaunch();
    player.screenshot("launch-splash");
    player.waitForText("Mature Content");
    player.wait(2);
    player.screenshot("launch-mature");
    finishLoading();
    player.screenshot("launch-game");
    relaunch();
    enterBackground();
    returnToForeground();
    close();
    server.beSilent();
    beginLaunch();
    player.wait(2);
    player.screenshot("launch-loading");
}
TEST_F(Launch, Main) {
    launchToMainScreen();
    player.wait(1);
    player.screenshot("launch-main");
}
TEST_F(Launch, Plain) {
    launch();
}
