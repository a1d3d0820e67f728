#pragma once

#include <functional>
#include <string>

#include "platform/text/EngineLabel.h"

/// A label that types its text out, as the speech bubbles do. It freezes the wrap of the whole text first, so that no
/// word jumps to the next line while it is typed. It does not translate. GL thread only.
class AnimatedLabelTTF : public EngineLabel {
public:
    static constexpr double kCharactersPerSecond = 80;

    static AnimatedLabelTTF* create(const std::string& text, const std::string& fontName, float fontSize,
                                    const EngineSize& dimensions, TextHAlignment hAlignment, TextVAlignment vAlignment,
                                    bool animated = true);
    void setLabel(const std::string& newText, const std::string& fontName, float fontSize, const EngineSize& dimensions,
                  TextHAlignment hAlignment, TextVAlignment vAlignment, bool isAnimated);

    /// Sets the text to be typed. What the label shows (`getString`) changes only with a run.
    void setString(const std::string& newText) override;
    const std::string& getText() const { return text; }
    /// The content size once all of the text shows.
    const EngineSize& getFullTextSize() const { return fullTextSize; }

    /// Without `restart`, what an earlier run has typed shows at once and the rest is typed.
    void runText(bool restart);
    void run(std::function<void()> onCompleted, bool restart);
    /// Called once, when the whole text shows.
    void setAnimationCompletedFunc(std::function<void()> onCompleted) { completion = std::move(onCompleted); }
    /// Shows the whole text at once.
    void finish();

private:
    /// How far the typing has got.
    struct DisplayedText {
        size_t characters = 0;
        size_t bytes = 0;
    };

    void prepareText();
    void freezeWordWrap();
    float heightUpTo(size_t end);
    void updateText(float delta);

    bool animated = true;
    double elapsed = 0;
    std::string text;
    /// The text with a line feed wherever it wraps.
    std::string preparedText;
    std::function<void()> completion;
    DisplayedText displayed;
    EngineSize fullTextSize;
};
