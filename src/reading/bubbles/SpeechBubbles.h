#pragma once

#include <optional>

#include "model/records/CharacterTypes.h"
#include "reading/bubbles/BaseSpeechBubble.h"

/// Where the speaker stands. The layout is drawn for the left, and mirrored for the right.
enum class BubbleTailSide { Left = 0, Right = 1 };

/// A character's line: a name tag, a tail that points at them, and italics for a thought.
class TalkBubble : public BaseSpeechBubble {
public:
    static TalkBubble* create(int characterId, const std::string& name, std::optional<PersonalityType> personality,
                              const std::string& text, EngineColor3B nameColour, bool thinking,
                              BubbleTailSide tailSide) {
        return createObjectFunction<TalkBubble>(characterId, name, personality, text, nameColour, thinking, tailSide);
    }
    using BaseSpeechBubble::init;
    bool init(int characterId, const std::string& name, std::optional<PersonalityType> personality,
              const std::string& text, EngineColor3B nameColour, bool thinking, BubbleTailSide tailSide);

    SpeechBubbleType getBubbleType() const override { return SpeechBubbleType::Talk; }
    bool checkIfCompatible(SpeechBubbleType type, int characterId, bool thinking) const override;

private:
    void resetBubbleLook() override;
    void animateHeader() override;
    std::string getFontName() const override { return isThinking ? "NotoSans-Italic" : kRegularFont; }

    void setTailSide(BubbleTailSide side, bool thinking);
    void animateTail();
    void animateNameBg(float delay);
    static void animateName(EngineNode* node, float delay);

    int speakerId = 0;
    bool isThinking = false;
};

/// A line that nobody speaks: dots take the place of the name and the tail.
class NarrationBubble : public BaseSpeechBubble {
public:
    static NarrationBubble* create(const std::string& text) { return createObjectFunction<NarrationBubble>(text); }
    using BaseSpeechBubble::init;
    bool init(const std::string& text);

    SpeechBubbleType getBubbleType() const override { return SpeechBubbleType::Narration; }

private:
    void resetBubbleLook() override;
    void animateHeader() override { animateDots(); }
    std::string getFontName() const override { return kRegularFont; }

    void animateDots();
};
