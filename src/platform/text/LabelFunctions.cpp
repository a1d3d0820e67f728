/*
 * Makes and restyles labels through EngineLabel. A font name given by a caller goes through
 * withFontExtension first, while one read back from a label is passed on as it stands.
 */
#include "platform/text/LabelFunctions.h"

#include "platform/text/EngineLabel.h"
#include "platform/text/font/FontFileName.h"

EngineLabel* createLabelTTF(const std::string& text, const std::string& fontName, float fontSize,
                            const EngineSize& dimensions, TextHAlignment hAlignment, TextVAlignment vAlignment) {
    return EngineLabel::createWithSystemFont(text, withFontExtension(fontName), fontSize, dimensions, hAlignment,
                                             vAlignment);
}

EngineLabel* cloneLabelTTF(const EngineLabel* label, const std::string& text, const EngineSize& dimensions) {
    // Font, size and alignments are all that is handed over, so colours, effects, overflow and
    // wrapping have to be set again on the new label. `label` is read at once and must not be
    // null.
    return EngineLabel::createWithSystemFont(text, label->getSystemFontName(), label->getSystemFontSize(), dimensions,
                                             label->getHorizontalAlignment(), label->getVerticalAlignment());
}

void setLabelTTFFontNameAndSize(EngineLabel* label, const std::string& fontName, float size) {
    setLabelTTFFontName(label, fontName);
    label->setSystemFontSize(size);
}

void setLabelTTFFontName(EngineLabel* label, const std::string& fontName) {
    label->setSystemFontName(withFontExtension(fontName));
}
