/*
 * Builds an edit box or a text field from a label's font, text and colour, then puts it where the
 * label was. Both builders end in `takePlaceOf`, which copies the geometry and hides the label,
 * and both hook `dropIllegalCharacters` to the widget's own change events. The label is read
 * without a null check, so it must exist.
 */
#include "ui/text/TextEntryFields.h"

#include <cmath>

#include "core/text/LegalCharacters.h"
#include "platform/text/EngineLabel.h"
#include "platform/text/entry/EngineEditBox.h"
#include "platform/text/entry/EngineTextField.h"
#include "platform/text/font/FontFileName.h"

namespace {

std::string fontNameOf(const EngineLabel& label) {
    return withoutFontExtension(label.getSystemFontName());
}

// Cuts off the fraction, so 23.8 becomes 23.
float fontSizeOf(const EngineLabel& label) {
    return std::trunc(label.getSystemFontSize());
}

void takePlaceOf(EngineLabel& label, TextEntry& entry, int maxLength) {
    entry.setContentSize(label.getContentSize());
    entry.setAnchorPoint(label.getAnchorPoint());
    entry.setPosition(label.getPosition());
    entry.setScale(label.getScaleX(), label.getScaleY());
    entry.setCascadeOpacityEnabled(label.isCascadeOpacityEnabled());
    entry.setTextHorizontalAlignment(label.getHorizontalAlignment());
    entry.setFontColor(EngineColor4B(label.getColor()));
    entry.setMaxLength(maxLength);

    label.setVisible(false);
    // The entry joins the label's parent at the same z-order. If the label has no parent, the
    // entry is returned without one.
    if (EngineNode* parent = label.getParent()) parent->addChild(&entry, label.getLocalZOrder());
}

// Filters after the text has changed and writes back only if something was dropped: with a
// digits-only filter "1a2" becomes "12". Legal text is left untouched, so a further change event
// caused by the write would find nothing more to do.
void dropIllegalCharacters(TextEntry& entry, const CharacterFilter& filter) {
    const std::string legal = getStringWithLegalCharacters(entry.getString(), filter);
    if (legal != entry.getString()) entry.setString(legal);
}

}  // namespace

EngineEditBox* replaceLabelWithEditBox(EngineLabel* label, CharacterFilter filter, int maxLength) {
    EngineEditBox* box = EngineEditBox::create(label->getContentSize());
    box->setFont(fontNameOf(*label), fontSizeOf(*label));
    box->setPlaceholderFont(fontNameOf(*label), fontSizeOf(*label));
    box->setPlaceholderFontColor(EngineColor4B(label->getColor()));
    box->setPlaceHolder(label->getString());
    // The handler owns the filter and works on the box passed to it, so it captures no pointer to
    // the widget.
    box->getDelegate().onTextChanged = [filter = std::move(filter)](EngineEditBox* changed, const std::string&) {
        dropIllegalCharacters(*changed, filter);
    };
    takePlaceOf(*label, *box, maxLength);
    return box;
}

EngineTextField* replaceLabelWithTextField(EngineLabel* label, CharacterFilter filter, std::function<void()> onAttach,
                                           std::function<void()> onDetach, int maxLength) {
    EngineTextField* field = EngineTextField::create(label->getString(), fontNameOf(*label), fontSizeOf(*label));
    field->setTextVerticalAlignment(label->getVerticalAlignment());
    field->setCursorEnabled(true);
    field->addEventListener([filter = std::move(filter), onAttach = std::move(onAttach),
                             onDetach = std::move(onDetach)](EngineTextField* sender, EngineTextField::Event event) {
        if (event == EngineTextField::Event::Attached && onAttach) onAttach();
        if (event == EngineTextField::Event::Detached && onDetach) onDetach();
        if (event == EngineTextField::Event::Inserted) dropIllegalCharacters(*sender, filter);
    });
    takePlaceOf(*label, *field, maxLength);
    return field;
}

// An untouched entry made here yields the label's original text, because that text is its
// placeholder. `entry` must not be null.
std::string getTextOrPlaceholder(const TextEntry* entry) {
    return entry->getString().empty() ? entry->getPlaceHolder() : entry->getString();
}
