/*
 * Replaces a label with an edit box or a text field and checks its look, the filtering of input
 * and the keyboard callbacks. Input goes through the player or straight to TextInput, and the
 * result is read from the field.
 */
#include "platform/scene/EngineLayerColor.h"
#include "platform/text/EngineLabel.h"
#include "platform/text/LabelFunctions.h"
#include "platform/text/entry/EngineEditBox.h"
#include "platform/text/entry/EngineTextField.h"
#include "support/EngineTest.h"
#include "ui/text/TextEntryFields.h"

namespace {

// Used as a filter that returns true for the characters to keep.
bool isNoDigit(char32_t character) {
    return character < U'0' || character > U'9';
}

class TextEntryFields : public EngineTest {
protected:
    TextEntryFields() {
        show(EngineLayerColor::create({0xFF, 0xF6, 0xEC, 255}));
        label = show(createLabelTTF("Your name", "NotoSans-Regular", 40, {500, 90}, TextHAlignment::Center,
                                    TextVAlignment::Center));
        label->setColor({0x2B, 0x12, 0x42});
        label->setPosition(375, 1300);
    }

    EngineLabel* label;
};

TEST_F(TextEntryFields, AnUntouchedEditBoxLooksExactlyLikeItsLabel) {
    const EngineImage before = player.capture();
    const EngineEditBox* box = replaceLabelWithEditBox(label, {}, 30);
    EXPECT_FALSE(label->isVisible());
    EXPECT_EQ(box->getFontName(), "NotoSans-Regular");
    EXPECT_EQ(getTextOrPlaceholder(box), "Your name");
    // The box must take over font, colour, position and alignment, as a single differing pixel
    // fails this.
    EXPECT_TRUE(std::ranges::equal(player.capture().getBytes(), before.getBytes()));
}

TEST_F(TextEntryFields, AnEditBoxFiltersWhatIsTypedOrPasted) {
    const EngineEditBox* box = replaceLabelWithEditBox(label, isNoDigit, 30);
    player.tap(box);
    player.type("  Zo1ë");
    TextInput::pressKey(EditKey::Left);
    // Goes in before the "ë", since the cursor was moved left. The digits are dropped, which turns
    // "Zoë" into "Zoo-ë", and the "Z" typed next lands at the same place.
    TextInput::insertText("7o8-");
    player.type("Z");
    EXPECT_EQ(getTextOrPlaceholder(box), "Zoo-Zë");
    player.screenshot("edit-box");
}

TEST_F(TextEntryFields, WithoutAFilterEmojiAreStillDroppedAndTheLimitHolds) {
    const EngineEditBox* box = replaceLabelWithEditBox(label, {}, 3);
    player.tap(box);
    player.type("a😀1bc");
    // The dropped emoji does not use up the limit of 3, so "a", "1" and "b" fit and "c" does not.
    EXPECT_EQ(box->getString(), "a1b");
}

TEST_F(TextEntryFields, ATextFieldReportsItsKeyboardAndFiltersWithoutALimit) {
    std::string events;
    const EngineTextField* field = replaceLabelWithTextField(
        label, isNoDigit, [&] { events += "open "; }, [&] { events += "closed"; }, 0);
    player.tap(field);
    // The "1" is filtered out, the backspace removes the "b", and the line feed closes the
    // keyboard. The limit of 0 means none, so all 50 letters stay.
    player.type(std::string(50, 'a') + "1b\b\n");
    EXPECT_EQ(getTextOrPlaceholder(field), std::string(50, 'a'));
    EXPECT_EQ(events, "open closed");
}

}  // namespace
