#pragma once

#include <functional>
#include <string>

#include "platform/actions/CompositeActions.h"
#include "ui/screen/LuxLayer.h"

class AnimatedLabelTTF;

enum class SpeechBubbleType { Talk = 0, Narration = 1 };

/// The box in which a line is typed. It is reused for as long as lines of one speaker and kind follow one another, and
/// whatever its height does, its top edge stays in place. GL thread only.
class BaseSpeechBubble : public LuxLayer {
public:
    virtual SpeechBubbleType getBubbleType() const = 0;
    /// Whether this bubble can take such a line.
    virtual bool checkIfCompatible(SpeechBubbleType type, int characterId, bool thinking) const;

    /// Opens the first time and resizes afterwards, then types. The completion runs when all of the text shows.
    void animateBubble(std::function<void()> completion);
    /// `animateBubble` must follow.
    void changeAnimatedText(const std::string& text);
    /// Types only the new part.
    void appendText(const std::string& text, std::function<void()> completion);
    /// Takes every animation to its end, and shows the whole text.
    void finishBubbleAnimation();
    /// The same for all but the text.
    virtual void resetBubbleLook();

    const std::string& getText() const;

protected:
    static constexpr const char* kRegularFont = "NotoSans-Regular";
    /// How long the box takes to reach its size for the first time.
    static constexpr float kOpeningSeconds = 0.04f;

    bool initBaseSpeechBubble(const std::string& text);

    virtual void animateHeader() = 0;
    virtual std::string getFontName() const = 0;

    /// Fades in while growing from that share of its size.
    static void popIn(EngineNode* node, EngineVec2 startShare, float delay);
    static void resetPoppedNode(EngineNode* node);

private:
    void createTextLabel(const std::string& text);
    void placeTextLabel();
    EngineActionList createEnterAnimation();
    EngineActionList createResizeAnimation();

    EngineSize marginSize;
    EngineSize bubbleSize;
    bool entered = false;
    AutoManagedPtr<AnimatedLabelTTF> textLabel;
    EngineNode* background = nullptr;
};
