/*
 * Keeps the text as an array of characters with a caret index, and mirrors it in a label that
 * knows where each caret position lies. Typed text and keys change the array, and showCharacters
 * then renews the label and the caret. The edit hook comes last, so a callback sees the finished
 * state and may set the text again. One static receiver says which entry has the keyboard: opening
 * an entry closes the one before it, and leaving the scene or being destroyed gives the keyboard
 * up.
 */
#include "platform/text/entry/TextEntry.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "platform/base/Clock.h"
#include "platform/base/Utf8.h"
#include "platform/input/EngineEventDispatcher.h"
#include "platform/text/EngineLabel.h"

namespace {

// Line feeds and tabs lie below the space, so pasting "a", a line feed and "b" inserts "ab".
bool isControlCharacter(char32_t character) {
    return character < U' ' || character == U'\x7F';
}

}  // namespace

TextEntry::~TextEntry() {
    // The close hook is not called here: the derived part is already destroyed, so its override
    // could not be reached.
    if (isEditing()) TextInput::receiver = nullptr;
}

bool TextEntry::init() {
    if (!EngineNode::init()) return false;
    setAnchorPoint(EngineVec2::CENTER);

    textLabel = EngineLabel::create();
    placeholderLabel = EngineLabel::create();
    textLabel->setAnchorPoint(EngineVec2::ZERO);
    placeholderLabel->setAnchorPoint(EngineVec2::ZERO);
    placeholderLabel->enableWrap(false);
    placeholderLabel->setOverflow(TextOverflow::Shrink);
    setTextVerticalAlignment(TextVAlignment::Center);

    listenToTaps();
    listenToTouchesElsewhere();
    return true;
}

// Texts and looks

void TextEntry::setString(const std::string& newText) {
    // The caret keeps its distance from the end, so it stays put when a filter takes out what was just typed.
    const size_t behindCaret = characters.size() - caret;
    characters = Utf8::decode(maxLength > 0 ? Utf8::prefix(newText, static_cast<size_t>(maxLength)) : newText);
    // With "ab1c" and the caret behind the 1, one character follows it. Setting "abc" puts the
    // caret at 3 - 1 = 2, still in front of the c. A text shorter than that distance puts it at 0.
    showCharacters(characters.size() - std::min(behindCaret, characters.size()));
}

const std::string& TextEntry::getString() const {
    return textLabel->getString();
}

void TextEntry::setPlaceHolder(const std::string& newText) {
    placeholderLabel->setStringWithoutTranslation(newText);
}

const std::string& TextEntry::getPlaceHolder() const {
    return placeholderLabel->getString();
}

void TextEntry::setFont(const std::string& name, float size) {
    textLabel->setSystemFontName(name);
    textLabel->setSystemFontSize(size);
}

const std::string& TextEntry::getFontName() const {
    return textLabel->getSystemFontName();
}

float TextEntry::getFontSize() const {
    return textLabel->getSystemFontSize();
}

void TextEntry::setFontColor(const EngineColor4B& fontColor) {
    textLabel->setTextColor(fontColor);
}

const EngineColor4B& TextEntry::getFontColor() const {
    return textLabel->getTextColor();
}

void TextEntry::setPlaceholderFont(const std::string& name, float size) {
    placeholderLabel->setSystemFontName(name);
    placeholderLabel->setSystemFontSize(size);
}

void TextEntry::setPlaceholderFontColor(const EngineColor4B& fontColor) {
    placeholderLabel->setTextColor(fontColor);
}

// The text label is not told, since its width is free and it has no room to align in. placeText
// reads the alignment back from the placeholder and moves the text label by it.
void TextEntry::setTextHorizontalAlignment(TextHAlignment alignment) {
    placeholderLabel->setHorizontalAlignment(alignment);
}

void TextEntry::setTextVerticalAlignment(TextVAlignment alignment) {
    textLabel->setVerticalAlignment(alignment);
    placeholderLabel->setVerticalAlignment(alignment);
}

void TextEntry::setContentSize(const EngineSize& size) {
    EngineNode::setContentSize(size);
    // The free width lets a long text run past the box on one line, where placeText scrolls it.
    // Both labels must exist by now, so init comes first.
    textLabel->setDimensions(0, size.height);
    placeholderLabel->setDimensions(size.width, size.height);
}

// The keyboard

void TextEntry::openKeyboard() {
    if (isEditing()) return;
    // Closing the other entry runs its callback, which may remove this one, so a reference is held
    // until the end.
    const AutoManagedPtr<TextEntry> keepAlive(this);
    if (TextInput::receiver) TextInput::receiver->closeKeyboard();

    TextInput::receiver = this;
    moveCaret(characters.size());
    onKeyboardOpened();
}

void TextEntry::closeKeyboard(EditEndAction action) {
    if (!isEditing()) return;
    const AutoManagedPtr<TextEntry> keepAlive(this);
    // Cleared before the hook, so a callback that removes the entry, and so comes back here
    // through onExit, finds it no longer editing and the hook runs once.
    TextInput::receiver = nullptr;
    onKeyboardClosed(action);
}

void TextEntry::onExit() {
    closeKeyboard();
    EngineNode::onExit();
}

void TextEntry::listenToTaps() {
    auto* listener = EngineTouchListenerOneByOne::create();
    listener->onTouchBegan = [this](EngineTouch* touch, EngineEvent*) {
        return isVisibleInTree() && isBeingTouched(touch);
    };
    listener->onTouchEnded = [this](EngineTouch* touch, EngineEvent*) {
        // A finger that slides off the entry before it lifts does nothing.
        if (!isBeingTouched(touch)) return;
        if (!isEditing()) return openKeyboard();
        // The label's position includes the scroll, so subtracting it turns the touch's x into the
        // label's own space.
        moveCaret(caretNearest(convertTouchToNodeSpace(touch).x - textLabel->getPositionX()));
    };
    EngineEventDispatcher::get().addListener(listener, this);
}

/// The watcher lies in front of everything, so editing has ended before a button that swallows the touch acts on it.
void TextEntry::listenToTouchesElsewhere() {
    EngineNode* watcher = EngineNode::create();
    watcher->setGlobalZOrder(std::numeric_limits<int>::max());
    addChild(watcher);

    auto* listener = EngineTouchListenerOneByOne::create();
    listener->onTouchBegan = [this](EngineTouch* touch, EngineEvent*) {
        if (isEditing() && !isBeingTouched(touch)) closeKeyboard();
        // The touch is not claimed, so it still reaches whatever lies under it.
        return false;
    };
    EngineEventDispatcher::get().addListener(listener, watcher);
}

// Editing

void TextEntry::insertText(std::string_view typed) {
    std::u32string added = Utf8::decode(typed);
    // Removed before the cut below, so that they use up none of the limit.
    std::erase_if(added, isControlCharacter);
    const size_t limit = maxLength > 0 ? static_cast<size_t>(maxLength) : EngineLabel::kMaxCharacters;
    // With a limit of 5 and 3 characters present, 2 of the new ones are kept. The inner min keeps
    // the unsigned subtraction from wrapping when the text is already over a limit that was
    // lowered later.
    added.resize(std::min(added.size(), limit - std::min(limit, characters.size())));
    if (added.empty()) return;

    characters.insert(caret, added);
    showCharacters(caret + added.size());
    onTextEdited(Change::Inserted);
}

void TextEntry::pressKey(EditKey key) {
    switch (key) {
        case EditKey::Backspace:
            if (caret > 0) eraseCharacter(caret - 1);
            return;
        case EditKey::Delete:
            if (caret < characters.size()) eraseCharacter(caret);
            return;
        case EditKey::Left: return moveCaret(caret > 0 ? caret - 1 : 0);
        case EditKey::Right: return moveCaret(std::min(caret + 1, characters.size()));
        case EditKey::Home: return moveCaret(0);
        case EditKey::End: return moveCaret(characters.size());
        case EditKey::Return: return closeKeyboard(EditEndAction::Return);
        case EditKey::Escape: return closeKeyboard();
    }
}

// The index must be below the text's length, which both keys check. With the caret at 3, Backspace
// erases 2 and moves there, while Delete erases 3 and stays.
void TextEntry::eraseCharacter(size_t index) {
    characters.erase(index, 1);
    showCharacters(index);
    onTextEdited(Change::Deleted);
}

// All changes to the characters end here, which keeps the label's text, the one that getString
// returns, in step with them.
void TextEntry::showCharacters(size_t newCaret) {
    textLabel->setStringWithoutTranslation(Utf8::encode(characters));
    moveCaret(newCaret);
}

// The index may run from 0 to the text's length, and callers keep it there. Noting the time
// restarts the blink, so a caret that has just moved is visible.
void TextEntry::moveCaret(size_t index) {
    caret = index;
    caretMovedAt = Clock::get().steadySeconds();
}

// Tries each position, the one behind the last character included. With positions at 0, 10 and 20,
// an x of 12 gives 1, and 15, a tie, gives the later one, 2.
size_t TextEntry::caretNearest(float x) const {
    const auto distanceTo = [&](size_t index) { return std::abs(textLabel->getCaretRect(index).origin.x - x); };
    size_t nearest = 0;
    for (size_t index = 1; index <= characters.size(); ++index) {
        if (distanceTo(index) <= distanceTo(nearest)) nearest = index;
    }
    return nearest;
}
