/*
 * Implements a text label as a chain of stages: the text is shaped into glyphs with the font, the
 * glyphs are laid out in a box, and a mesh is drawn from the layout. A setter restarts the chain
 * at the first stage that it affects: text and font reshape, size and box settings only lay out
 * again, and effects only invalidate the mesh. Colours touch no stage, since they are handed over
 * at each drawing. All stages live in one state object, and the content size of the node follows
 * the layout.
 */
#include "platform/text/EngineLabel.h"

#include <algorithm>

#include "platform/base/EngineHooks.h"
#include "platform/base/Numbers.h"
#include "platform/base/Utf8.h"
#include "platform/text/LabelFunctions.h"
#include "platform/text/LabelMesh.h"
#include "platform/text/ShapedText.h"
#include "platform/text/TextLayout.h"
#include "platform/text/font/Font.h"

struct EngineLabel::State {
    std::string text;
    std::string fontName;
    /// Looked up when the first text needs it.
    std::shared_ptr<Font> font;
    TextBox box{.dimensions = {}, .fontSize = kDefaultFontSize};
    LabelMesh::Effects effects;
    LabelMesh::Colors colors{.shadow = {}, .outline = {}, .letters = EngineColor4B::WHITE};

    TextShaper shaper;
    ShapedText shaped;
    TextLayout layout;
    LabelMesh mesh;

    // A failed look-up leaves the pointer null, so it is tried again at the next call.
    Font* findFont() {
        if (!font) font = Font::findTrueType(fontName);
        return font.get();
    }
};

namespace {

bool isAsciiLetterOrDigit(char32_t character) {
    return (character >= U'0' && character <= U'9') || (character >= U'a' && character <= U'z') ||
           (character >= U'A' && character <= U'Z');
}

// Opacity scales alpha alone, while the tint scales the three colour channels.
EngineColor4B tinted(const EngineColor4B& color, const EngineColor3B& tint, uint8_t opacity) {
    return {scaleChannel(color.r, tint.r), scaleChannel(color.g, tint.g), scaleChannel(color.b, tint.b),
            scaleChannel(color.a, opacity)};
}

}  // namespace

EngineLabel* EngineLabel::create() {
    return createObjectFunction<EngineLabel>();
}

// The text is set last. Until then there is nothing to shape, so the earlier setters cost no font
// look-up and the text is shaped once, with its final settings.
EngineLabel* EngineLabel::createWithSystemFont(const std::string& text, const std::string& fontName, float fontSize,
                                               const EngineSize& dimensions, TextHAlignment hAlignment,
                                               TextVAlignment vAlignment) {
    EngineLabel* label = create();
    label->setSystemFontName(fontName);
    label->setSystemFontSize(fontSize);
    label->setDimensions(dimensions.width, dimensions.height);
    label->setHorizontalAlignment(hAlignment);
    label->setVerticalAlignment(vAlignment);
    label->setString(text);
    return label;
}

EngineLabel* EngineLabel::createWithBMFont(const std::string& fontFile, const std::string& text) {
    EngineLabel* label = create();
    // The font is tested before the text is set, so a missing file gives null instead of a label
    // that shows nothing.
    if (!label->setBMFontFilePath(fontFile)) return nullptr;
    label->setString(text);
    return label;
}

EngineLabel::EngineLabel() : state(std::make_unique<State>()) {
    EngineNode::setAnchorPoint(EngineVec2::CENTER);
}

EngineLabel::~EngineLabel() = default;

// The text

void EngineLabel::setString(const std::string& text) {
    setStringWithoutTranslation(EngineHooks::get().translate(text));
}

void EngineLabel::setStringWithoutTranslation(const std::string& text) {
    // The size in bytes is never smaller than the number of characters, so a text within the limit
    // by bytes needs no cutting.
    const std::string_view kept = text.size() > kMaxCharacters ? Utf8::prefix(text, kMaxCharacters) : text;
    // Setting the same text again costs no shaping or layout. The comparison uses the cut text,
    // because that is what was stored.
    if (kept == state->text) return;
    state->text = kept;
    reshape();
}

// Only the shaper is touched: the label's text, layout and mesh stay as they are.
void EngineLabel::shapeAhead(const std::string& text) {
    state->shaper.keep(Utf8::decode(text));
}

const std::string& EngineLabel::getString() const {
    return state->text;
}

// Numbers skip the translation that `setString` applies.
void EngineLabel::setValue(int number) {
    setStringWithoutTranslation(std::to_string(number));
}
void EngineLabel::setValue(long number) {
    setStringWithoutTranslation(std::to_string(number));
}
void EngineLabel::setValue(long long number) {
    setStringWithoutTranslation(std::to_string(number));
}
void EngineLabel::setValue(unsigned int number) {
    setStringWithoutTranslation(std::to_string(number));
}
void EngineLabel::setValue(unsigned long number) {
    setStringWithoutTranslation(std::to_string(number));
}
void EngineLabel::setValue(unsigned long long number) {
    setStringWithoutTranslation(std::to_string(number));
}
void EngineLabel::setValue(float number) {
    setValue(static_cast<double>(number));
}
void EngineLabel::setValue(double number) {
    setStringWithoutTranslation(formatFixed(number));
}
// Narrowed to double, so digits beyond its precision are lost.
void EngineLabel::setValue(long double number) {
    setValue(static_cast<double>(number));
}

// Shortens the text at a character that is not an ASCII letter or digit, and appends dots. "Hello,
// big world" tries "Hello...", then "Hello,...", then "Hello, big...", and keeps the last one
// before the first that does not fit. If none fits, the label becomes empty. Its own text changes
// only at the end, so all the trials are measured against the same box.
void EngineLabel::setShortString(std::string text) {
    if (textFitToLabel(text)) return setStringWithoutTranslation(text);

    std::string longestFitting;
    for (size_t offset = 0; offset < text.size();) {
        // `offset` moves on past the character, so its start is kept for the cut; this way no
        // character of several bytes is split.
        const size_t cut = offset;
        if (isAsciiLetterOrDigit(Utf8::next(text, offset))) continue;
        std::string candidate = text.substr(0, cut) + "...";
        if (!textFitToLabel(candidate)) break;
        longestFitting = std::move(candidate);
    }
    setStringWithoutTranslation(longestFitting);
}

bool EngineLabel::textFitToLabel(std::string text) {
    // The trial has this label's width but a height of 0. Its bounding box must be strictly lower
    // than this label's, so an equal height counts as not fitting.
    const EngineLabel* trial = cloneLabelTTF(this, text, {getDimensions().width, 0});
    return trial->getBoundingBox().size.height < getBoundingBox().size.height;
}

// The font

void EngineLabel::setSystemFontName(const std::string& name) {
    // A bitmap font leaves `fontName` unchanged, so comparing names is not enough: after switching
    // to a bitmap font, setting the earlier name again must still bring that font back.
    const bool usesBitmapFont = state->font && state->font->fixedSize() > 0;
    if (name == state->fontName && !usesBitmapFont) return;
    state->fontName = name;
    // Null makes `findFont` look the new name up when a text needs it.
    state->font = nullptr;
    reshape();
}

const std::string& EngineLabel::getSystemFontName() const {
    return state->fontName;
}

void EngineLabel::setSystemFontSize(float size) {
    // The shaped glyphs do not depend on the size, so a new layout is enough. Negative sizes
    // become 0.
    state->box.fontSize = std::max(0.f, size);
    layOut();
}

float EngineLabel::getSystemFontSize() const {
    return state->box.fontSize;
}

// On failure the label keeps its previous font, size and text.
bool EngineLabel::setBMFontFilePath(const std::string& fontFile) {
    std::shared_ptr<Font> font = Font::findBitmap(fontFile);
    if (!font) return false;
    // The label takes over the font's fixed size. This has to be read before the pointer is moved
    // away in the next step.
    state->box.fontSize = font->fixedSize();
    state->font = std::move(font);
    reshape();
    return true;
}

// The box

void EngineLabel::setDimensions(float width, float height) {
    state->box.dimensions = {std::max(0.f, width), std::max(0.f, height)};
    layOut();
}

const EngineSize& EngineLabel::getDimensions() const {
    return state->box.dimensions;
}

void EngineLabel::setHorizontalAlignment(TextHAlignment alignment) {
    state->box.hAlignment = alignment;
    layOut();
}

TextHAlignment EngineLabel::getHorizontalAlignment() const {
    return state->box.hAlignment;
}

void EngineLabel::setVerticalAlignment(TextVAlignment alignment) {
    state->box.vAlignment = alignment;
    layOut();
}

TextVAlignment EngineLabel::getVerticalAlignment() const {
    return state->box.vAlignment;
}

void EngineLabel::setOverflow(TextOverflow overflow) {
    state->box.overflow = overflow;
    layOut();
}

void EngineLabel::enableWrap(bool enabled) {
    state->box.wraps = enabled;
    layOut();
}

// Colours and effects

void EngineLabel::setTextColor(const EngineColor4B& color) {
    // No invalidation is needed, since `draw` passes the current colours to the mesh each time.
    state->colors.letters = color;
}

const EngineColor4B& EngineLabel::getTextColor() const {
    return state->colors.letters;
}

void EngineLabel::enableShadow(const EngineColor4B& color, const EngineSize& offset, int blurRadius) {
    state->colors.shadow = color;
    state->effects.shadow = {offset.toVec2(), std::max(0, blurRadius)};
    // The offset and the blur are part of the mesh's effects, unlike the colour, so the mesh has
    // to be built anew.
    state->mesh.invalidate();
}

bool EngineLabel::isShadowEnabled() const {
    return state->effects.shadow.has_value();
}

void EngineLabel::enableOutline(const EngineColor4B& color, float width) {
    state->colors.outline = color;
    state->effects.outlineWidth = std::max(0.f, width);
    state->mesh.invalidate();
}

// Layout and drawing

void EngineLabel::reshape() {
    state->shaped.glyphs.clear();
    if (!state->text.empty() && state->findFont())
        state->shaper.shape(Utf8::decode(state->text), state->font, state->shaped);
    layOut();
}

// Reuses the glyphs that are already shaped. The mesh follows the layout, so it is invalidated
// with every change here.
void EngineLabel::layOut() {
    state->layout.layOut(state->shaped, state->box);
    state->mesh.invalidate();
    setContentSize(state->layout.getSize());
}

int EngineLabel::getLineCount() const {
    return static_cast<int>(state->layout.getLines().size());
}

float EngineLabel::getRenderedFontSize() const {
    return state->layout.getFontSize();
}

EngineSize EngineLabel::getTextSize() const {
    return state->layout.getTextSize(state->shaped);
}

EngineRect EngineLabel::getCaretRect(size_t characterIndex) const {
    // An empty label has not shaped anything, but its caret has a height.
    if (const Font* font = state->findFont()) state->shaped.lineHeight = font->lineHeight();
    return state->layout.caretRect(state->shaped, state->box, characterIndex);
}

void EngineLabel::draw(EngineRenderer& renderer, const EngineTransform& world) {
    const uint8_t opacity = getDisplayedOpacity();
    // Glyphs exist only when a font was found, so this test also protects the dereference of
    // `state->font` below.
    if (state->shaped.glyphs.empty() || opacity == 0) return;

    // Only the letters take the node's displayed colour. The shadow and the outline are multiplied
    // by white and keep their own, but all three fade with the opacity.
    const LabelMesh::Colors colors{.shadow = tinted(state->colors.shadow, EngineColor3B::WHITE, opacity),
                                   .outline = tinted(state->colors.outline, EngineColor3B::WHITE, opacity),
                                   .letters = tinted(state->colors.letters, getDisplayedColor(), opacity)};
    state->mesh.draw({*state->font, state->shaped, state->layout, state->effects}, colors, renderer, world,
                     getGlobalZOrder());
}
