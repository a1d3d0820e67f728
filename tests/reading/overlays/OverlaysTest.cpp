/*
 * Shows the overlay cards by themselves, with no story running, and checks their texts, colours,
 * timing and end. A card is created with a function to call when it is done, and the fixture
 * counts those calls. Times are taken by waiting a known while and then measuring what is left
 * until the card finishes or disappears. The last test lets that function destroy the node that
 * holds the card.
 */
#include "platform/render/EngineSprite.h"
#include "platform/text/EngineLabel.h"
#include "reading/overlays/CardOverlays.h"
#include "reading/overlays/ConversationVideo.h"
#include "reading/overlays/EventOverlays.h"
#include "support/GameStateTest.h"
#include "support/ScreenTest.h"

namespace {

class Overlays : public ScreenTest {
protected:
    // The body runs after the members are built, so the sample game already exists when the
    // backdrop is shown. What is shown later is compared against this picture.
    Overlays() { show(EngineSprite::create("backdrop_night.jpg"))->setPosition(375, 724); }

    std::function<void()> countCompletion() {
        return [this] { ++completions; };
    }

    SampleGame game;
    int completions = 0;
};

TEST_F(Overlays, EachShowsItsTextAndGoesOnOnceAtItsTime) {
    // One row per card. The create functions differ in their arguments, so bind_front fixes the
    // leading ones and leaves just the completion to be passed.
    struct Card {
        const char* name;
        std::function<LuxLayer*(std::function<void()>)> create;
        const char* text;
        float seconds;
    };
    // Texts are given as the card shows them: "Café later" comes out as "CAFé LATER", with the
    // accented letter left small. The money card is looked for by the amount before the change.
    const Card cards[] = {
        {"title", ShowTitleOverlay::create, "HOLD THAT THOUGHT", 1.91f},
        {"rule-break", RuleBreakOverlay::create, "BREAK", 1.49f},
        {"workshop", WorkshopTimeOverlay::create, "WORKSHOP", 1.49f},
        {"universal", std::bind_front(UniversalOverlay::create, "Café later", UniversalOverlayColorCombo::PurpleOnCyan),
         "CAFé LATER", 2.08f},
        {"ban", SexBanOverlay::create, "THE PAUSE", 3.48f},
        {"green-watch", GreenWatchOnOverlay::create, "WATCH IS GREEN", 2.08f},
        {"red-watch", RedWatchOnOverlay::create, "WATCH IS RED", 2.08f},
        {"watch-off", GreenWatchOffOverlay::create, "WATCH IS OFF", 2.08f},
        {"money", std::bind_front(PrizeMoneyOverlay::create, 50000, -3000), "$50,000", 5.58f},
    };
    // Late enough for the texts to be up, and well before the shortest card ends at 1.49.
    constexpr float kWhenShown = 0.95f;
    for (const Card& card : cards) {
        SCOPED_TRACE(card.name);
        completions = 0;
        // Held, because the card leaves the screen when it is done and is still asked about
        // afterwards.
        const AutoManagedPtr<LuxLayer> overlay = show(card.create(countCompletion()));
        player.wait(kWhenShown);
        player.screenshot(std::string("overlay-") + card.name);
        EXPECT_TRUE(player.sees(card.text));

        // The title card, for example, should need 0.96 seconds more: 0.95 + 0.96 = 1.91.
        EXPECT_NEAR(kWhenShown + player.waitUntil([&] { return completions > 0; }), card.seconds, 0.04f);
        EXPECT_FALSE(overlay->isRunning());
        // Time for a second completion to show itself, if there were one.
        player.wait(1);
        EXPECT_EQ(completions, 1);
    }
}

TEST_F(Overlays, AnUnknownColourPairIsWhiteOnPink) {
    // 9 is cast to the enum without being one of its pairs, so the card has to fall back to its
    // default colours.
    show(UniversalOverlay::create("text", static_cast<UniversalOverlayColorCombo>(9), nullptr));
    EXPECT_EQ(player.find("bg")->getColor(), EngineColor3B(235, 0, 193));
    EXPECT_EQ(player.find("text")->getColor(), EngineColor3B::WHITE);
}

TEST_F(Overlays, MoneyCountsDownButNotBelowZero) {
    show(PrizeMoneyOverlay::create(1000, -1500, nullptr));
    // Halfway through a count of 3.5 seconds that starts at 1.34. From 1000 down to 0 that is
    // about 500, and the pattern takes $490 to $509; a count towards -500 would be at 250.
    player.wait(1.34f + 3.5f / 2);
    player.screenshot("overlay-money-counting");
    const auto* amount = static_cast<EngineLabel*>(player.find("prizeAmount"));
    EXPECT_THAT(amount->getString(), testing::MatchesRegex("\\$(49|50)[0-9]"));
    // 1.75 seconds of the count are left, so it is over, while the card is still up.
    player.wait(1.8f);
    EXPECT_EQ(amount->getString(), "$0");
}

TEST_F(Overlays, AStatusCardShowsItsKindAndStatus) {
    // The first element names the tuple type and the second follows it. The icon depends on both
    // values: its prefix on the kind of relationship, its number on the status reached with the
    // points.
    for (const auto& [type, points, icon] : {std::tuple{RelationshipType::LoveInterest, 13, "lm_overlay_2.png"},
                                             {RelationshipType::Friend, 1, "fm_overlay_1.png"}}) {
        show(RelationshipStatusChangeOverlay::create(points, type, RelationshipPointsType::StartingLoveInterest));
        player.wait(1);
        player.screenshot("overlay-status-" + std::to_string(points));
        EXPECT_THAT(static_cast<EngineSprite*>(player.find("statusIcon"))->getTexture()->getPath(),
                    testing::EndsWith(icon));
        EXPECT_NEAR(player.waitUntil([&] { return !player.find("statusIcon"); }), 1.08f, 0.04f);
    }
}

TEST_F(Overlays, ATransitionCoversTheScreenHalfwayAndIsGoneAfterASecond) {
    // Taken before any transition, as the colour the covered corner must differ from.
    const EngineColor4B corner = player.pixel({745, 5});
    for (const auto type : {TransitionOverlayType::Circles, TransitionOverlayType::Lines}) {
        show(TransitionOverlay::create(type));
        player.wait(0.5f);
        player.screenshot("overlay-transition-" + std::to_string(static_cast<int>(type)));
        EXPECT_NE(player.pixel({745, 5}), corner);
        EXPECT_NEAR(player.waitUntil([&] { return !player.find<TransitionOverlay>(); }), 0.5f, 0.04f);
    }
}

TEST_F(Overlays, ACompletionMayDestroyWhatHoldsTheOverlay) {
    for (const bool isVideo : {false, true}) {
        EngineNode* chapter = show(EngineNode::create());
        // Removes the overlay's own parent while the overlay is still calling this.
        const auto endChapter = [this, chapter] {
            ++completions;
            chapter->removeFromParent();
        };
        // The cast gives both arms of the conditional one pointer type.
        chapter->addChild(isVideo ? static_cast<LuxLayer*>(ConversationVideo::create("gone.mp4", endChapter))
                                  : RuleBreakOverlay::create(endChapter));
        // Of the two, only the video blocks touches, and the block must not outlive the video.
        EXPECT_EQ(TouchBlock::isScreenBlocked(), isVideo);
        player.wait(2);
    }
    EXPECT_EQ(completions, 2);
    EXPECT_FALSE(TouchBlock::isScreenBlocked());
}

}  // namespace
