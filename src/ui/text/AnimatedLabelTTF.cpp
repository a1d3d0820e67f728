/*
 * Measures a text once in full, writes the places where it wraps into it as line feeds, and then
 * shows a growing prefix of it on a per-frame update. `setString` does the measuring and leaves
 * the shown string as it was; `runText` schedules `updateText`, which turns elapsed time into a
 * number of characters and ends in `finish`. The font, the dimensions and the alignment must be in
 * place before the text is set, because the wrap depends on them.
 */
#include "ui/text/AnimatedLabelTTF.h"

#include <algorithm>
#include <utility>

#include "platform/base/Utf8.h"
#include "platform/text/LabelFunctions.h"

namespace {

/// A label that grows by more than this, in font sizes, has begun a new line.
constexpr float kNewLineGrowth = 0.9f;
/// Frame times are rounded, and must not make a character that is due wait for another frame.
constexpr double kRoundingAllowance = 1e-4;

}  // namespace

AnimatedLabelTTF* AnimatedLabelTTF::create(const std::string& text, const std::string& fontName, float fontSize,
                                           const EngineSize& dimensions, TextHAlignment hAlignment,
                                           TextVAlignment vAlignment, bool animated) {
    auto* label = createObjectFunction<AnimatedLabelTTF>();
    label->setLabel(text, fontName, fontSize, dimensions, hAlignment, vAlignment, animated);
    return label;
}

void AnimatedLabelTTF::setLabel(const std::string& newText, const std::string& fontName, float fontSize,
                                const EngineSize& dimensions, TextHAlignment hAlignment, TextVAlignment vAlignment,
                                bool isAnimated) {
    setDimensions(dimensions.width, dimensions.height);
    setHorizontalAlignment(hAlignment);
    setVerticalAlignment(vAlignment);
    setLabelTTFFontNameAndSize(this, fontName, fontSize);
    setString(newText);
    animated = isAnimated;
}

void AnimatedLabelTTF::setString(const std::string& newText) {
    text = newText;
    preparedText = text;
    displayed = {};
    prepareText();
}

void AnimatedLabelTTF::prepareText() {
    const std::string shown = getString();
    // Line feeds shape like blanks, so the wrap changes nothing in the glyphs of the text.
    shapeAhead(preparedText);
    freezeWordWrap();
    setStringWithoutTranslation(preparedText);
    fullTextSize = getContentSize();
    setStringWithoutTranslation(shown);
}

// Tries each blank in turn by measuring the text up to the end of the word after it. At font size
// 20 the threshold is 18, so a height going from 24 to 48 marks a wrap and the blank becomes a
// line feed. One byte replaces one byte, so the offsets found stay valid.
void AnimatedLabelTTF::freezeWordWrap() {
    size_t blank = preparedText.find(' ', 1);
    if (blank == std::string::npos) return;

    float height = heightUpTo(blank);
    while (blank < preparedText.size()) {
        const size_t wordEnd = std::min(preparedText.find(' ', blank + 1), preparedText.size());
        // A line feed of the text's own adds height too, but is no wrap.
        const size_t lineEnd = std::min(preparedText.find('\n', blank), wordEnd);
        const bool hasWrapped = heightUpTo(lineEnd) > height + kNewLineGrowth * getSystemFontSize();
        if (hasWrapped) preparedText[blank] = '\n';
        if (hasWrapped || lineEnd < wordEnd) height = heightUpTo(wordEnd);
        blank = wordEnd;
    }
}

float AnimatedLabelTTF::heightUpTo(size_t end) {
    setStringWithoutTranslation(preparedText.substr(0, end));
    return getContentSize().height;
}

// The callback goes in first, because `runText` finishes at once when the label is not animated or
// the text is empty.
void AnimatedLabelTTF::run(std::function<void()> onCompleted, bool restart) {
    setAnimationCompletedFunc(std::move(onCompleted));
    runText(restart);
}

void AnimatedLabelTTF::runText(bool restart) {
    if (restart) {
        elapsed = 0;
        setStringWithoutTranslation("");
    }
    if (!animated || preparedText.empty()) return finish();

    // Only the count of shown characters restarts; the next update catches up from `elapsed`.
    displayed = {};
    shapeAhead(preparedText);
    schedule(&AnimatedLabelTTF::updateText);
}

void AnimatedLabelTTF::updateText(float delta) {
    elapsed += delta;
    const auto due = static_cast<size_t>(elapsed * kCharactersPerSecond + kRoundingAllowance);
    // Steps by whole UTF-8 characters, so the prefix never ends inside one. After 0.05 s, 4
    // characters are due, however many bytes they take.
    for (; displayed.characters < due && displayed.bytes < preparedText.size(); ++displayed.characters) {
        Utf8::next(preparedText, displayed.bytes);
    }

    if (displayed.bytes == preparedText.size()) return finish();
    setStringWithoutTranslation(preparedText.substr(0, displayed.bytes));
}

void AnimatedLabelTTF::finish() {
    // Puts the clock at the end of the text, 0.5 s for 40 bytes, so a later run without restart
    // does not type it again.
    elapsed = static_cast<double>(preparedText.size()) / kCharactersPerSecond;
    setStringWithoutTranslation(preparedText);
    shapeAhead("");
    unschedule(&AnimatedLabelTTF::updateText);
    // The callback is taken out before it is called, so it runs once and may itself set another or
    // start a new run.
    if (const auto onCompleted = std::exchange(completion, nullptr)) onCompleted();
}
