/*
 * Draws overlay effects over a two-coloured stage and judges them by single screen pixels and by
 * the seconds until their callbacks run. The fixture shows an effect and schedules its drawing,
 * then sends its start or end through one timing helper. The expected colours follow from the
 * stage colour's strength of 200 and the effect's blend.
 */
#include "platform/render/EngineRenderer.h"
#include "platform/render/EngineSprite.h"
#include "platform/scene/EngineDirector.h"
#include "platform/scene/EngineLayerColor.h"
#include "story/effects/MoodOverlays.h"
#include "story/stage/GameLayer.h"
#include "support/StageTest.h"

namespace {

constexpr EngineVec2 kMiddle = TestPlayer::kReferenceScreen.center();

/// The stage is red below and green at the top, so that a picture which is upside down shows.
class Mood : public StageTest {
protected:
    Mood() {
        // Both sprites are centred on the origin, so red reaches up to 1000 and green shows from
        // there to 1448. Green has to be added first, or it would cover the red.
        stage->addChild(EngineSprite::createWithSizeAndColor({1500, 2896}, {0, 200, 0}, 255));
        stage->addChild(EngineSprite::createWithSizeAndColor({1500, 2000}, {200, 0, 0}, 255));
    }

    void put(OverlayEffect* newEffect) {
        effect = show(newEffect);
        // The lambda reads both members at each call, so a test that assigns another stage
        // redirects the drawing.
        effect->schedule("picture", [this](float dt) { effect->draw(stage, dt); });
    }
    float start() {
        return timed([this](auto done) { effect->onStart(done, true); });
    }
    float end() {
        return timed([this](auto done) { effect->onEnd(done, true); });
    }
    float timed(const std::function<void(OverlayEffect::Callback)>& begin) {
        bool done = false;
        begin([&done] { done = true; });
        const float seconds = player.waitUntil([&done] { return done; });
        // These frames come after the time is taken, so they bring the finished picture to the
        // screen without counting in the result.
        player.step(2);
        return seconds;
    }

    EngineLayer* stage = show(EngineLayer::create());
    OverlayEffect* effect = nullptr;
};

TEST_F(Mood, OnlyExactNamesGiveAnEffect) {
    for (const char* name : {"", "fadeout", "BlackAndWhiteTimed"})
        EXPECT_EQ(createOverlayEffect(name), nullptr) << name;
}

TEST_F(Mood, BlackAndWhiteStartsAtOnceAndLeavesAnUprightTransitionPicture) {
    put(createOverlayEffect("BlackAndWhite"));
    EXPECT_EQ(start(), 0);
    // Grey is weighted brightness: red counts 0.2126, so 200 gives 43, while green at 0.7152 gives
    // 143 and blue at 0.0722 gives 14.
    EXPECT_THAT(player.pixel(kMiddle), IsColor(43, 43, 43));

    show(effect->getTransitionSprite());
    effect->removeFromParent();
    EXPECT_THAT(player.pixel({10, 10}), IsColor(43, 43, 43));
    EXPECT_THAT(player.pixel({740, 1440}), IsColor(143, 143, 143));
}

TEST_F(Mood, TheStageIsDrawnAtTheEndOfTheFrameAndShowsInIt) {
    put(createOverlayEffect("BlackAndWhite"));
    start();
    stage->addChild(EngineSprite::createWithSizeAndColor({1500, 2896}, {0, 0, 200}, 255));
    effect->draw(stage, 0);
    EXPECT_TRUE(EngineDirector::get().getRenderer().hasWaitingTargets());

    player.step(1);
    EXPECT_FALSE(EngineDirector::get().getRenderer().hasWaitingTargets());
    EXPECT_THAT(player.pixel(kMiddle), IsColor(14, 14, 14));
}

TEST_F(Mood, AFlashbackLungesAtBothEnds) {
    put(createOverlayEffect("Flashback"));
    EXPECT_NEAR(start(), 1.1, 0.05);
    EXPECT_THAT(player.pixel({10, 1440}), IsColor(143, 143, 143));

    effect->onEnd(nullptr, true);
    player.wait(0.6f);
    EXPECT_THAT(player.pixel({10, 1440}), IsColor(43, 43, 43));
    player.wait(0.6f);
    EXPECT_EQ(effect->getScale(), 1);
}

TEST_F(Mood, AnAnimatedFadeOutDarkensTwiceAndItsEndLiftsTheNewerShade) {
    put(createOverlayEffect("FadeOut"));
    EXPECT_NEAR(start(), 1.5, 0.05);
    // One shade takes 200 to 82, a factor of about 0.41, and the second takes 82 to 34. The end
    // lifts one of them, which leaves 82.
    EXPECT_THAT(player.pixel(kMiddle), IsColor(34, 0, 0));
    EXPECT_NEAR(end(), 1.5, 0.05);
    EXPECT_THAT(player.pixel(kMiddle), IsColor(82, 0, 0));
}

TEST_F(Mood, AResumedEffectSkipsItsStart) {
    put(createOverlayEffect("FadeOut"));
    EXPECT_EQ(timed([this](auto done) { effect->onStart(done, false); }), 0);
    player.wait(2);
    EXPECT_THAT(player.pixel(kMiddle), IsColor(82, 0, 0));
}

TEST_F(Mood, ADreamIsBlueAndEndsInWhite) {
    put(createOverlayEffect("Dreaming"));
    EXPECT_NEAR(start(), 2.8, 0.05);
    player.wait(0.5f);
    // About 15 percent of full blue lies over the red: 200 * 0.85 = 170 and 255 * 0.15 = 38.
    EXPECT_THAT(player.pixel(kMiddle), IsColor(170, 0, 38));

    stage = showPlace(Sample::kTerrace);
    effect->setLocalZOrder(1);
    game.addActor(*static_cast<GameLayer*>(stage), Cast::Imani, true);
    player.step();
    player.screenshot("mood_dream");

    EXPECT_NEAR(end(), 4, 0.05);
    EXPECT_THAT(player.pixel(kMiddle), IsColor(255, 255, 255));
}

TEST_F(Mood, TheTimedEffectDrainsTheColourOverItsDuration) {
    put(BlackAndWhiteTimedOverlay::create(2));
    player.wait(1);
    // Half of the two seconds is over, so the colour is midway between (200, 0, 0) and (43, 43,
    // 43).
    EXPECT_THAT(player.pixel(kMiddle), IsColor(121, 21, 21, 4));
    effect->removeFromParent();

    put(BlackAndWhiteTimedOverlay::create(0));
    player.step();
    EXPECT_THAT(player.pixel(kMiddle), IsColor(43, 43, 43));
}

}  // namespace
