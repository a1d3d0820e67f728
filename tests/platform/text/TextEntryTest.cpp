/*
 * Tests typing into an edit box through the same calls that a keyboard and a finger make. The
 * fixture shows one box and records in ends why each edit finished; a test opens the keyboard by a
 * tap or directly, sends text and keys, and then looks at the string, at ends or at the pixels.
 * The keyboard serves one box at a time, so the order of opening, typing and closing decides which
 * box hears a key.
 */
#include "platform/input/EngineEventDispatcher.h"
#include "platform/text/entry/EngineEditBox.h"
#include "support/EngineTest.h"

namespace {

using testing::ElementsAre;

class EditBox : public EngineTest {
protected:
    EditBox() {
        // With its size of 300 by 80, the box covers x from 225 to 525, which the pixel ranges
        // below rely on.
        box->setPosition(375, 700);
        box->setFont("NotoSans-Regular", 40);
        box->getDelegate().onEditEnd = [this](EngineEditBox*, EditEndAction action) { ends.push_back(action); };
    }

    /// Closing reports to `ends`, which is gone by the time the scene is.
    ~EditBox() override { box->closeKeyboard(); }

    // Looks along one row through the middle of the box, from fromX up to but not including toX.
    bool hasInk(int fromX, int toX) {
        const EngineImage screen = player.capture();
        for (int x = fromX; x < toX; ++x) {
            if (screen.getPixel(x, screen.getHeight() - 700).r > 0) return true;
        }
        return false;
    }

    EngineEditBox* box = show(EngineEditBox::create({300, 80}));
    std::vector<EditEndAction> ends;
};

TEST_F(EditBox, TakesWholeCharactersAtTheCaretUpToItsLimit) {
    box->setMaxLength(6);
    // No box has the keyboard yet, so this text must be lost.
    TextInput::insertText("unheard");
    player.tap(box);
    player.type("Zoëë\b");
    // From "Zoë", Backspace at the start does nothing, and Delete after the Z takes the o. That
    // leaves "Zë" and room for four more: ü, ñ, é and 1. The line feed and tab inside the inserted
    // text are dropped and don't end the edit.
    TextInput::pressKey(EditKey::Home);
    TextInput::pressKey(EditKey::Backspace);
    TextInput::pressKey(EditKey::Right);
    TextInput::pressKey(EditKey::Delete);
    TextInput::insertText("ü\n\tñé12345");
    EXPECT_EQ(box->getString(), "Züñé1ë");

    // A tap at the left edge moves the caret before the Z, which Delete then removes.
    player.tapAt({227, 700});
    TextInput::pressKey(EditKey::Delete);
    player.type("\n");
    EXPECT_EQ(box->getString(), "üñé1ë");
    EXPECT_FALSE(TextInput::isKeyboardOpen());
    EXPECT_THAT(ends, ElementsAre(EditEndAction::Return));
}

TEST_F(EditBox, EditingEndsBeforeAButtonInFrontHearsOfATouch) {
    size_t endsSeenByButton = 0;
    auto* listener = EngineTouchListenerOneByOne::create();
    // Notes how many edits had ended when the touch arrived, then returns true to claim it.
    listener->onTouchBegan = [&](EngineTouch*, EngineEvent*) { return endsSeenByButton = ends.size(), true; };
    EngineEventDispatcher::get().addListener(listener, show(EngineNode::create()));

    box->openKeyboard();
    player.tapAt({10, 10});
    EXPECT_EQ(endsSeenByButton, 1u);
    EXPECT_FALSE(TextInput::isKeyboardOpen());
}

TEST_F(EditBox, GivesUpTheKeyboardToAnotherBoxAndWhenItIsRemoved) {
    box->openKeyboard();
    auto* other = show(EngineEditBox::create({300, 80}));
    // Removes the box from within its own callback, so the box must cope with being taken away
    // while it is still handling the typed letter.
    other->getDelegate().onTextChanged = [](EngineEditBox* changed, const std::string&) {
        changed->removeFromParent();
    };
    other->openKeyboard();
    EXPECT_THAT(ends, ElementsAre(EditEndAction::Dismissed));

    player.type("a");
    EXPECT_FALSE(TextInput::isKeyboardOpen());
    EXPECT_EQ(box->getString(), "");
}

TEST_F(EditBox, TheCaretBlinksAndALongTextScrollsInsideTheBox) {
    box->openKeyboard();
    EXPECT_TRUE(hasInk(225, 230));
    player.wait(0.6f);
    EXPECT_FALSE(hasInk(0, 750));

    // The text is wider than the box, so it scrolls until the caret stands at the right edge. The
    // blanks before it leave the gap from 480 to 515, and nothing may show outside the box.
    player.type("mmmmmmmmmmmmmmmm      ");
    EXPECT_FALSE(hasInk(0, 225));
    EXPECT_FALSE(hasInk(480, 515));
    EXPECT_TRUE(hasInk(515, 525));
    EXPECT_FALSE(hasInk(525, 750));
}

}  // namespace
