/*
 * Runs overlay instructions from inside a script and checks that the story waits for them and then
 * goes on by exactly one step. The play method wraps the instructions between a spoken line and
 * two narrations, reads up to that line and taps on. After the card, the first narration must stay
 * on the page by itself, and the second may come only when the reader is asked for it. The same
 * fixture follows the watches on a character and the touches and back key that a video takes away.
 */
#include <algorithm>

#include "menus/hud/HudLayer.h"
#include "model/cast/CastState.h"
#include "platform/text/EngineLabel.h"
#include "reading/overlays/CastIntroductionOverlay.h"
#include "reading/overlays/ConversationVideo.h"
#include "reading/screen/ConversationMenu.h"
#include "story/characters/Model.h"
#include "support/ReadingTest.h"

namespace {

class ScriptedOverlays : public ReadingTest {
protected:
    /// Reads up to the instructions, and taps to start them.
    void play(const std::string& instructions) {
        // The instructions are spliced into the JSON as they are: one object or several with
        // commas between, but none at either end. The scene, the character and the watches are set
        // up first because the watch test needs them.
        openScript(R"([{"type": "scene", "location": 502}, {"type": "enter", "character": 5001, "to": 2},
                       {"type": "toggle_watches_availability", "isEnabled": true},
                       {"type": "dialogue_line", "character": 5001, "text": "Before."},)" +
                   instructions +
                   R"(, {"type": "narration", "text": "After."}, {"type": "narration", "text": "Too far."}])");
        readUntil("Before.");
        // A tap during typing would merely complete the line; after this second it goes on.
        player.wait(1);
        player.tapAt(kPage);
    }

    // Eight seconds is longer than the longest card, so a second step forward would have brought
    // up "Too far." by then. Reading on to it at the end shows that the story is not stuck.
    void expectStoryWentOnOnce() {
        player.waitForText("After.");
        player.wait(8);
        EXPECT_TRUE(player.sees("After."));
        EXPECT_FALSE(player.sees("Too far."));
        readUntil("Too far.");
    }

    // Looks among the direct children of the story node and goes by menu type, so one search
    // serves for all the cards. Null means that none is up.
    LuxLayer* findCard() const {
        for (EngineNode* child : HudLayer::get()->getStoryNode()->getChildren()) {
            auto* layer = dynamic_cast<LuxLayer*>(child);
            if (layer && (layer->getType() == MenuType::ConversationOverlay ||
                          layer->getType() == MenuType::CastIntroductionOverlay))
                return layer;
        }
        return nullptr;
    }

    // Needs the conversation on the screen with this character in it, which the script in play
    // provides.
    static WatchState imanisWatch() { return engine().getMenu()->getActor(Cast::Imani)->getWatchState(); }
};

// The name also becomes part of the test's name, so it may hold only letters, digits and
// underscores.
struct Card {
    const char* name;
    const char* instruction;
    const char* text;
    float seconds;
};

// The seconds run from the card's appearance to its removal. For money just the sign is looked
// for, since the amount depends on what the game holds.
const Card kCards[] = {
    {"title", R"({"type": "show_overlay", "overlayType": 0})", "HOLD THAT THOUGHT", 1.91f},
    {"rule_break", R"({"type": "show_overlay", "overlayType": 1})", "BREAK", 1.49f},
    {"universal", R"({"type": "show_overlay", "overlayType": 2, "text": "Next day"})", "NEXT DAY", 2.08f},
    {"small", R"({"type": "show_overlay", "overlayType": 3, "character": 5002})", "MATEO", 2.8f},
    {"big", R"({"type": "show_overlay", "overlayType": 4, "character": 5003})", "JUNO", 2.8f},
    {"big_bg", R"({"type": "show_overlay", "overlayType": 4, "character": 5004, "showBg": true})", "FERGUS", 2.8f},
    {"workshop", R"({"type": "show_overlay", "overlayType": 5})", "WORKSHOP", 1.49f},
    {"money", R"({"type": "update_prize_money", "amount": -300, "useOverlay": true})", "$", 5.58f},
    {"ban", R"({"type": "start_sex_ban_counter"})", "THE PAUSE", 3.48f},
    {"cast", R"({"type": "introduce_character", "characterId": 5002, "color": 3})", "MATEO", 7.46f},
    {"cast_mirrored", R"({"type": "introduce_character", "characterId": 5003, "color": 4, "rightDirection": true})",
     "JUNO", 7.46f},
    {"player", R"({"type": "introduce_character", "characterId": 0, "color": 2})", "ADA", 7.46f},
};

class EveryCard : public ScriptedOverlays, public testing::WithParamInterface<Card> {};

TEST_P(EveryCard, HoldsTheStoryForItsTimeAndLetsItGoOnOnce) {
    const Card& card = GetParam();
    play(card.instruction);
    player.waitUntil([this] { return findCard() != nullptr; });

    // A moment when the text is up: 45% of a short card's time, about 0.86 seconds for the title,
    // and 1.3 at most, which is what the 7.46 second cards get.
    const float glance = std::min(card.seconds * 0.45f, 1.3f);
    player.wait(glance);
    player.screenshot(std::string("card_") + card.name);
    EXPECT_TRUE(player.sees(card.text));

    // What remains is split in two, with the tap between the halves. The title has 1.05 seconds
    // left, so 0.525 before the tap and as much after it.
    const float halfOfTheRest = (card.seconds - glance) / 2;
    player.wait(halfOfTheRest);
    player.screenshot(std::string("card_") + card.name + "_later");
    // Must neither shorten the card nor count as a step in the story.
    player.tapAt(kPage);
    EXPECT_FALSE(player.sees("After."));
    EXPECT_NEAR(player.waitUntil([this] { return !findCard(); }), halfOfTheRest, 0.12);
    expectStoryWentOnOnce();
}

INSTANTIATE_TEST_SUITE_P(Overlays, EveryCard, testing::ValuesIn(kCards),
                         [](const auto& test) { return test.param.name; });

TEST_F(ScriptedOverlays, WatchesLightUpAndGoOutWithTheirCards) {
    play(R"({"type": "start_green_watch_event", "characters": [5001]}, {"type": "stop_green_watch_event"},
            {"type": "start_red_watch_event", "character": 5001}, {"type": "stop_red_watch_event"})");
    // The order matters, as "WATCH IS OFF" comes twice: each wait has to meet its own card. The
    // watch must already have changed when the text is up.
    for (const auto& [text, watch] : {std::pair{"WATCH IS GREEN", WatchState::Green},
                                      {"WATCH IS OFF", WatchState::Plain},
                                      {"WATCH IS RED", WatchState::Red},
                                      {"WATCH IS OFF", WatchState::Plain}}) {
        player.waitForText(text);
        EXPECT_EQ(imanisWatch(), watch) << text;
    }
    expectStoryWentOnOnce();
}

TEST_F(ScriptedOverlays, ClipsPlayToTheirEndWhateverIsPressed) {
    // The same clip twice in a row, so the second has to start afresh after the first has ended.
    play(
        R"({"type": "start_video", "videoName": "lanterns.mp4"}, {"type": "start_video", "videoName": "lanterns.mp4"})");
    for (int clip = 0; clip < 2; ++clip) {
        // Held, so that its parent can still be asked for after the clip has been removed.
        const AutoManagedPtr video = player.waitFor<ConversationVideo>();
        player.wait(1.5f);
        player.screenshot("card_video");
        player.tapAt(kPage);
        // Neither the tap nor the back key may end the clip: it has about 1.6 seconds to go and
        // must use them.
        player.pressBackKey();
        EXPECT_NEAR(player.waitUntil([&] { return !video->getParent(); }), 1.6, 0.3);
        // Shows that the back key did not leave the story either.
        ASSERT_TRUE(reader().isActive());
    }
    EXPECT_TRUE(HudLayer::get()->backKeyEnabled);
    expectStoryWentOnOnce();
}

TEST_F(ScriptedOverlays, AClipThatIsRemovedEarlyGivesBackTouchesAndTheBackKey) {
    play(R"({"type": "start_video", "videoName": "lanterns.mp4"})");
    ConversationVideo* video = player.waitFor<ConversationVideo>();
    player.wait(1);
    // Both must be taken first, or finding them free at the end would prove nothing.
    ASSERT_TRUE(TouchBlock::isScreenBlocked());
    ASSERT_FALSE(HudLayer::get()->backKeyEnabled);

    // The clip has not come to its end, so giving both back cannot depend on its finishing.
    video->removeFromParent();
    EXPECT_FALSE(TouchBlock::isScreenBlocked());
    EXPECT_TRUE(HudLayer::get()->backKeyEnabled);
}

}  // namespace
