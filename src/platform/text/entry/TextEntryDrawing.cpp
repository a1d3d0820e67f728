/*
 * Draws a text entry: first the text or its placeholder, then the caret on top, clipped to the box
 * when the text is wider. The text is placed before anything is drawn, since both label and caret
 * depend on its position. That position also serves as the scroll, kept from one draw to the next.
 */
#include <algorithm>
#include <cmath>

#include "platform/base/Clock.h"
#include "platform/render/EngineRenderer.h"
#include "platform/text/EngineLabel.h"
#include "platform/text/entry/TextEntry.h"

namespace {

constexpr double kCaretBlinkSeconds = 1;
constexpr float kCaretWidthPerFontSize = 0.07f;
constexpr float kCaretHeightPerLine = 0.8f;
/// A placeholder may have the text's colour; under the caret it must not look like something to delete.
constexpr float kPlaceholderFadeWhileEditing = 0.35f;

}  // namespace

void TextEntry::draw(EngineRenderer& renderer, const EngineTransform& world) {
    placeText();
    const bool overflows = textLabel->getContentSize().width > getContentSize().width;
    if (overflows) renderer.pushScissor(world.applyToRect({{}, getContentSize()}));

    if (characters.empty()) {
        drawLabel(*placeholderLabel, isEditing() ? kPlaceholderFadeWhileEditing : 1, renderer, world);
    } else {
        drawLabel(*textLabel, 1, renderer, world);
    }
    if (isEditing() && showsCaret) drawCaret(renderer, world);

    if (overflows) renderer.popScissor();
}

/// A text that fits is aligned. A longer one shows its start, or scrolls just enough to keep the caret in the box.
void TextEntry::placeText() {
    const float boxWidth = getContentSize().width;
    const float spare = boxWidth - textLabel->getContentSize().width;
    if (spare >= 0) return textLabel->setPositionX(spare * shareBefore(placeholderLabel->getHorizontalAlignment()));
    if (!isEditing()) return textLabel->setPositionX(0);

    const float caretX = textLabel->getCaretRect(caret).origin.x;
    const float caretWidth = getFontSize() * kCaretWidthPerFontSize;
    // With a box of 100, a text of 150 and a caret 2 wide at the text's end, a scroll of 0 becomes
    // 100 - 2 - 150 = -52, which shows the caret at 98. Moving it to 20 then gives -20, which
    // shows it at 0. A caret already in view changes nothing.
    const float showingCaret = std::min(std::max(textLabel->getPositionX(), -caretX), boxWidth - caretWidth - caretX);
    // After a deletion this takes back the gap behind the text, but leaves room for the caret.
    textLabel->setPositionX(std::clamp(showingCaret, spare - caretWidth, 0.f));
}

void TextEntry::drawLabel(EngineLabel& label, float fade, EngineRenderer& renderer,
                          const EngineTransform& world) const {
    label.setOpacity(static_cast<uint8_t>(getDisplayedOpacity() * fade));
    label.setGlobalZOrder(getGlobalZOrder());
    label.visit(renderer, world);
}

void TextEntry::drawCaret(EngineRenderer& renderer, const EngineTransform& world) const {
    // Visible for the first half second after a move and hidden for the next, so steady typing
    // keeps it lit.
    if (std::fmod(Clock::get().steadySeconds() - caretMovedAt, kCaretBlinkSeconds) > kCaretBlinkSeconds / 2) return;

    const EngineRect place = textLabel->getCaretRect(caret);
    const EngineSize size{getFontSize() * kCaretWidthPerFontSize, place.size.height * kCaretHeightPerLine};
    // Adding the label's position leads from its space to the entry's, scroll included.
    const EngineVec2 origin = textLabel->getPosition() + place.center() - size.center();
    const EngineColor4B caretColor(getFontColor().rgb(), getDisplayedOpacity());
    const EngineQuad quad = makeQuad({origin, size}, premultiply(caretColor));
    renderer.drawQuads({}, {&quad, 1}, world, getGlobalZOrder());
}
