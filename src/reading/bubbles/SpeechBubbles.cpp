/*
 * Dresses the base bubble for its two kinds: speech with a name tag, icon and tail, and narration
 * with dots. Both draw on one layout, and each init hides what its kind does not use once the base
 * has been set up. The header animations schedule the entry of these parts, and resetBubbleLook
 * cancels them and puts the final look in place, so a part added to the one needs its reset in the
 * other.
 */
#include "reading/bubbles/SpeechBubbles.h"

#include "model/cast/PlayerCastState.h"
#include "platform/actions/Actions.h"
#include "platform/render/EngineSprite.h"

namespace {

constexpr EngineColor3B kPlayerNameColour{208, 56, 140};

constexpr EngineVec2 kTailStartShare{0.5f, 0.5f};
constexpr EngineVec2 kNameTagStartShare{0.25f, 0.66f};
/// The name waits for the box to bounce.
constexpr float kNameDelaySeconds = 0.053333f;
constexpr float kNameFadeSeconds = 0.133333f;

}  // namespace

bool TalkBubble::init(int characterId, const std::string& name, std::optional<PersonalityType> personality,
                      const std::string& text, EngineColor3B nameColour, bool thinking, BubbleTailSide tailSide) {
    // Set ahead of the base set-up, because getFontName chooses italics by isThinking and would
    // otherwise answer for plain speech.
    speakerId = characterId;
    isThinking = thinking;
    if (!initBaseSpeechBubble(text)) return false;

    setTailSide(tailSide, thinking);
    setLabel("usernameLabel", name);
    layoutNode("usernameBg")->setColor(characterId == kPlayerId ? kPlayerNameColour : nameColour);
    layoutNode("narrationDots")->setVisible(false);

    auto* icon = layoutNode<EngineSprite>("personalityIcon");
    icon->setVisible(personality.has_value());
    // Image numbers start at 1: a type of value 0 takes name_icon_1.png.
    if (personality) icon->setTexture("name_icon_" + std::to_string(static_cast<int>(*personality) + 1) + ".png");
    return true;
}

// Meant to run once per bubble: the scales are negated in place, so a second call for the right
// would undo the mirroring.
void TalkBubble::setTailSide(BubbleTailSide side, bool thinking) {
    layoutNode<EngineSprite>("tail")->setTexture(thinking ? "think_left_left.png" : "talk_left_left.png");

    // The name lies in a mirrored holder, so mirroring it too makes it read forwards.
    if (side == BubbleTailSide::Right) {
        for (const char* name : {"tailNodeHolderFront", "tailNodeHolderBack", "usernameLabel", "usernameBgHolder"}) {
            layoutNode(name)->setScaleX(-layoutNode(name)->getScaleX());
        }
    }
    const float x = layoutNode("tailPosition_" + std::to_string(static_cast<int>(side)))->getPositionX();
    layoutNode("tailNodeHolderFront")->setPositionX(x);
    layoutNode("tailNodeHolderBack")->setPositionX(x);
}

// Tail image and name are set only in init, so another speaker, or a thought after speech, needs a
// new bubble.
bool TalkBubble::checkIfCompatible(SpeechBubbleType type, int characterId, bool thinking) const {
    return BaseSpeechBubble::checkIfCompatible(type, characterId, thinking) && characterId == speakerId &&
           thinking == isThinking;
}

void TalkBubble::animateHeader() {
    animateTail();
    animateNameBg(kOpeningSeconds);
    animateName(layoutNode("usernameLabel"), kOpeningSeconds);
    animateName(layoutNode("personalityIcon"), kOpeningSeconds);
}

void TalkBubble::animateTail() {
    popIn(layoutNode("tail"), kTailStartShare, kOpeningSeconds);
}

void TalkBubble::animateNameBg(float delay) {
    popIn(layoutNode("usernameBg"), kNameTagStartShare, delay + kNameDelaySeconds);
}

// With the opening time as delay, the node stays hidden for 0.04 + 0.053 = 0.093 seconds and is
// fully there at about 0.227.
void TalkBubble::animateName(EngineNode* node, float delay) {
    node->setOpacity(0);
    node->runAction(EngineSequence::create(EngineDelayTime::create(delay + kNameDelaySeconds),
                                           EngineFadeIn::create(kNameFadeSeconds)));
}

void TalkBubble::resetBubbleLook() {
    BaseSpeechBubble::resetBubbleLook();
    resetPoppedNode(layoutNode("tail"));
    resetPoppedNode(layoutNode("usernameBg"));
    for (const char* name : {"usernameLabel", "personalityIcon"}) {
        // The fade must stop first, or it would go on to overwrite the opacity set here.
        layoutNode(name)->stopAllActions();
        layoutNode(name)->setOpacity(kOpaque);
    }
}

bool NarrationBubble::init(const std::string& text) {
    if (!initBaseSpeechBubble(text)) return false;

    for (const char* name : {"tail", "usernameLabel", "personalityIcon", "usernameBgHolder"})
        layoutNode(name)->setVisible(false);
    return true;
}

void NarrationBubble::animateDots() {
    popIn(layoutNode("narrationDots"), kTailStartShare, kOpeningSeconds);
}

void NarrationBubble::resetBubbleLook() {
    BaseSpeechBubble::resetBubbleLook();
    resetPoppedNode(layoutNode("narrationDots"));
}
