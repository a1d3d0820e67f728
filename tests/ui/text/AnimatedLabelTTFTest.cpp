/*
 * Runs the typing label frame by frame and checks what it shows, when it completes and where its
 * lines break. The label keeps its whole text, returned by getText, apart from the part now shown,
 * returned by getString, which also contains the line breaks it has added. Typing starts with run,
 * which either restarts or goes on from what is shown, and advances with the player's frames.
 */
#include "platform/base/Utf8.h"
#include "support/EngineTest.h"
#include "ui/text/AnimatedLabelTTF.h"

namespace {

class Typewriter : public EngineTest {
protected:
    // The width is fixed at 500 and a height of 0 leaves the number of lines open.
    AnimatedLabelTTF* make(const std::string& text, bool animated = true) {
        return show(AnimatedLabelTTF::create(text, "NotoSans-Regular", 34, {500, 0}, TextHAlignment::Left,
                                             TextVAlignment::Bottom, animated));
    }

    /// Frames until the completion has run.
    int typeOut(
        AnimatedLabelTTF* label, bool restart, const std::function<void()>& eachFrame = [] {}) {
        bool isDone = false;
        int frames = 0;
        label->run([&] { isDone = true; }, restart);
        // The limit ends the loop if the completion never comes. A label that completes inside run
        // gives 0 frames.
        for (; !isDone && frames < 1000; ++frames) {
            player.step();
            eachFrame();
        }
        return frames;
    }
};

TEST_F(Typewriter, TypesEightyCharactersASecondAndNoLetterEverChangesItsLine) {
    const std::u32string texts[] = {
        U"Everybody gathers around the firepit, wondering whether tonight's unexpected announcement is a well-hidden "
        U"trap or gift.",
        U"Chloé répète déjà que Günther préfère les crème-brûlées, même à minuit; всё это очень странно, señoritas y "
        U"señores míos."};
    for (const std::u32string& text : texts) {
        ASSERT_EQ(text.size(), 120u);
        AnimatedLabelTTF* label = make(Utf8::encode(text));
        const auto checkFrame = [&] {
            ASSERT_TRUE(Utf8::isValid(label->getString()));
            // Every line must come from a line feed in the string. A line wrapped by the label
            // alone would mean that a word could jump down while it is being typed.
            ASSERT_EQ(label->getLineCount(), std::ranges::count(label->getString(), '\n') + 1) << label->getString();
        };
        // 120 characters at 80 a second take 1.5 s, or 90 frames. Characters are counted, not
        // bytes, so the accented and Cyrillic text takes equally long.
        EXPECT_EQ(typeOut(label, true, checkFrame), 90);
        EXPECT_GE(label->getLineCount(), 4);
        EXPECT_EQ(label->getContentSize(), label->getFullTextSize());
        EXPECT_EQ(label->getText(), Utf8::encode(text));
    }
}

TEST_F(Typewriter, ALineFeedOfTheTextAddsNoOtherBreak) {
    AnimatedLabelTTF* label = make("Wait for me\nI am coming", false);
    EXPECT_EQ(typeOut(label, true), 0);
    EXPECT_EQ(label->getString(), "Wait for me\nI am coming");
}

TEST_F(Typewriter, AppendedTextIsTypedAfterWhatAlreadyShows) {
    AnimatedLabelTTF* label = make("Hello there.");
    typeOut(label, true);
    label->setString(label->getText() + " Hi you.");
    EXPECT_EQ(label->getString(), "Hello there.");
    // Only the eight new characters are typed: 8 / 80 = 0.1 s, or 6 frames.
    EXPECT_EQ(typeOut(label, false, [&] { EXPECT_TRUE(label->getString().starts_with("Hello there.")); }), 6);
}

TEST_F(Typewriter, FinishShowsAllAndCompletesOnce) {
    AnimatedLabelTTF* label = make("Hello there.");
    int completions = 0;
    label->run([&] { ++completions; }, true);
    player.step(3);
    // Three frames are 0.05 s, enough for four characters.
    EXPECT_EQ(label->getString(), "Hell");
    label->finish();
    label->finish();
    player.wait(1);
    EXPECT_EQ(label->getString(), "Hello there.");
    EXPECT_EQ(completions, 1);
}

TEST_F(Typewriter, SurvivesAShorterAndInvalidTextInTheMiddleOfARun) {
    AnimatedLabelTTF* label = make(std::string(200, 'a'));
    label->run([label] { label->removeFromParent(); }, true);
    player.wait(1);
    // About 80 letters are showing by now, more than the new text has, and that text ends in the
    // middle of a UTF-8 sequence. The run must still complete, which removes the label from the
    // scene.
    label->setString("cut \xF0\x9F");
    player.step();
    EXPECT_EQ(scene->getChildrenCount(), 0u);
}

}  // namespace
