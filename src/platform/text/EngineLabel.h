#pragma once

#include <memory>
#include <string>

#include "platform/base/Color.h"
#include "platform/base/Geometry.h"
#include "platform/scene/EngineNode.h"
#include "platform/text/TextAlignment.h"

/// Every text on screen, in a TrueType ("system") font or a bitmap font. `setString` translates its text.
/// The content size is right at once after any setter; glyphs are rasterised only when drawn. GL thread only.
class EngineLabel : public EngineNode {
public:
    static constexpr size_t kMaxCharacters = 16384;
    static constexpr float kDefaultFontSize = 12;

    /// An empty label in the default font.
    static EngineLabel* create();
    /// `fontName` is a font file, with or without ".ttf"; one that cannot be loaded gives the default font.
    static EngineLabel* createWithSystemFont(const std::string& text, const std::string& fontName, float fontSize,
                                             const EngineSize& dimensions = {},
                                             TextHAlignment hAlignment = TextHAlignment::Left,
                                             TextVAlignment vAlignment = TextVAlignment::Top);
    /// Null when the font file or its image cannot be loaded.
    static EngineLabel* createWithBMFont(const std::string& fontFile, const std::string& text);

    EngineLabel();
    ~EngineLabel() override;

    /// Shows the translation of `text`, or `text` itself when it is no key.
    virtual void setString(const std::string& text);
    /// For texts that are final already: numbers, names, texts put together from translated parts.
    virtual void setStringWithoutTranslation(const std::string& text);
    const std::string& getString() const;
    /// For a text that is shown from its start a part at a time, such as one being typed: it is shaped once, and the
    /// starts of it that are shown take its glyphs. An empty text forgets them.
    void shapeAhead(const std::string& text);

    virtual void setValue(int number);
    virtual void setValue(long number);
    virtual void setValue(long long number);
    virtual void setValue(unsigned int number);
    virtual void setValue(unsigned long number);
    virtual void setValue(unsigned long long number);
    virtual void setValue(float number);
    virtual void setValue(double number);
    virtual void setValue(long double number);

    /// Shows `text`, or as much of it as fits followed by "...", cut before a blank or punctuation.
    virtual void setShortString(std::string text);
    /// Whether `text`, wrapped at this label's width, is lower than this label is now.
    virtual bool textFitToLabel(std::string text);

    void setSystemFontName(const std::string& name);
    const std::string& getSystemFontName() const;
    void setSystemFontSize(float size);
    float getSystemFontSize() const;
    /// Switches to a bitmap font at its own size. When it cannot be loaded the label stays as it is: false.
    bool setBMFontFilePath(const std::string& fontFile);

    /// The box that the text is laid out in. An axis of 0 or less is free and follows the text.
    void setDimensions(float width, float height);
    const EngineSize& getDimensions() const;
    void setHorizontalAlignment(TextHAlignment alignment);
    TextHAlignment getHorizontalAlignment() const;
    void setVerticalAlignment(TextVAlignment alignment);
    TextVAlignment getVerticalAlignment() const;
    void setOverflow(TextOverflow overflow);
    /// Without wrapping, only line feeds start a new line.
    void enableWrap(bool enabled);

    /// The letters' colour, which the node's colour tints. Shadow and outline keep their own.
    void setTextColor(const EngineColor4B& color);
    const EngineColor4B& getTextColor() const;
    void enableShadow(const EngineColor4B& color, const EngineSize& offset, int blurRadius = 0);
    bool isShadowEnabled() const;
    /// TrueType fonts only. The outline does not add to the content size.
    void enableOutline(const EngineColor4B& color, float width);

    int getLineCount() const;
    /// The font size after shrinking to fit.
    float getRenderedFontSize() const;
    /// How much room the text takes: its widest line, and its lines' height. It may exceed the dimensions.
    EngineSize getTextSize() const;
    /// The place of a caret before the character with this index, in the node's space: no width, one line high.
    EngineRect getCaretRect(size_t characterIndex) const;

    void draw(EngineRenderer& renderer, const EngineTransform& world) override;

private:
    struct State;

    void reshape();
    void layOut();

    std::unique_ptr<State> state;
};
