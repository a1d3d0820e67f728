/*
 * Plays the card from its entrance to its end as many independent sequences that start together
 * and are kept in step by their frame counts alone. Two black bands clap shut and open at the
 * start and again at the end, and the content appears and disappears while they are shut. Between
 * the claps come the picture with the big name, then the figure with its facts. Several steps read
 * a node's present state as their goal and then move or recolour the node, so that order matters
 * throughout.
 */
#include <cstdlib>

#include "platform/actions/Actions.h"
#include "platform/render/EngineSprite.h"
#include "reading/overlays/CastIntroductionOverlay.h"
#include "story/characters/Model.h"

namespace {

/// The card is cut like a film, so its times are in frames of a twenty-fourth of a second.
constexpr float frames(int count) {
    return static_cast<float>(count) / 24;
}

constexpr float kClapSeconds = frames(8);
constexpr float kSecondClap = frames(163);
constexpr float kFigureEnters = frames(68);
constexpr float kFigureSmiles = frames(81);
constexpr float kEaseRate = 2;

constexpr int kLightCount = 29;
constexpr EngineVec2 kScrollPerFrame{-4, 0};
constexpr EngineColor3B kSilhouette{30, 30, 30};
constexpr float kPictureZoom = 1.5f;
constexpr float kPictureLastZoom = 1.85f;

// Fractions of the screen
constexpr float kPictureStartX = 1.148f;
constexpr float kPictureEndX = -0.844f;
constexpr float kPictureZoomedY = -0.34f;
constexpr float kFigureStartX = 1.5f;

EngineFiniteTimeAction* wait(float seconds) {
    return EngineDelayTime::create(seconds);
}

// Each call adds a sequence of its own, which runs beside those already on the node.
template <class... Steps>
void play(EngineNode* node, Steps... steps) {
    node->runAction(EngineSequence::create(steps...));
}

}  // namespace

void CastIntroductionOverlay::animateEnter() {
    for (const char* band : {"blackOverlayBottom", "blackOverlayTop"}) {
        animateScreenClap(layoutNode(band), 0);
        animateScreenClap(layoutNode(band), kSecondClap);
    }
    // The scroll runs on until the card closes: 4 units a frame make 716 over the card's 179
    // frames.
    layoutNode("bg")->runAction(EngineRepeatForever::create(EngineMoveBy::create(frames(1), kScrollPerFrame)));
    animateLights();
    animateContentShowing();
    animateCharacterNameBig();
    animateColorOverlay();
    animateCastImage();
    animateModelSmile();

    EngineNode* info = layoutNode("characterInfo");
    const float infoWidth = info->getContentSize().width;
    // Starts the block one full width outside its parent, on the side at which it is anchored, so
    // nothing of it shows at the edge.
    animateMoveFromSide(info, rightDirection ? info->getParent()->getContentSize().width + infoWidth : -infoWidth);

    animateContentHiding();
    // The second clap opens again at frame 163 + 16 = 179, about 7.5 seconds in, and the card ends
    // there.
    play(this, wait(kSecondClap + 2 * kClapSeconds), CallLambda::create([this] { finish(); }));
}

// Both claps of a band are made before it first moves, so getPosition gives its open place for
// each. The easing spans shutting and opening together; being symmetrical, it still has the bands
// meet after 8 frames, when the content is switched.
void CastIntroductionOverlay::animateScreenClap(EngineNode* band, float delay) {
    auto* shut = EngineMoveTo::create(kClapSeconds, {band->getPositionX(), getContentSize().height / 2});
    auto* open = EngineMoveTo::create(kClapSeconds, band->getPosition());
    play(band, wait(delay), EngineEaseInOut::create(EngineSequence::create(shut, open), kEaseRate));
}

void CastIntroductionOverlay::animateLights() {
    for (int index = 0; index < kLightCount; ++index) {
        EngineNode* light = layoutNode("light_" + std::to_string(index));
        light->setOpacity(0);
        // One blink lasts 8 + 8 + 18 + 24 = 58 frames. The random delay of up to a second keeps
        // the lights from blinking together.
        auto* blink = EngineSequence::create(EngineFadeIn::create(frames(8)), wait(frames(8)),
                                             EngineFadeOut::create(frames(18)), wait(frames(24)));
        // The 1.0 makes the sum a double; adding an integer 1 to RAND_MAX could overflow.
        const auto delay = static_cast<float>(std::rand() / (RAND_MAX + 1.0));
        light->runAction(DelayedRepeatForever::create(delay, EngineRepeatForever::create(blink)));
    }
}

void CastIntroductionOverlay::animateContentShowing() {
    play(layoutNode("contentNode"), wait(kClapSeconds), EngineShow::create());
}

void CastIntroductionOverlay::animateContentHiding() {
    play(layoutNode("contentNode"), wait(kSecondClap + kClapSeconds), EngineHide::create());
}

// White from frame 15 to 39, back in its own colour at 40, and gone at 49. The colour to return to
// is read here, before the flash.
void CastIntroductionOverlay::animateCharacterNameBig() {
    EngineNode* bigName = layoutNode("characterNameBig");
    play(bigName, wait(frames(14)), EngineTintTo::create(frames(1), EngineColor3B::WHITE), wait(frames(24)),
         EngineTintTo::create(frames(1), bigName->getColor()), wait(frames(4)), EngineFadeOut::create(frames(5)));
}

void CastIntroductionOverlay::animateColorOverlay() {
    EngineNode* wash = layoutNode("colorOverlay");
    play(wash, wait(frames(13)), EngineShow::create(), EngineFadeTo::create(frames(9), wash->getOpacity()),
         wait(frames(17)), EngineFadeOut::create(frames(1)));
    // Cleared last, because the fade above takes the layout's opacity as its goal. The wash is
    // full at frame 22 and gone at 40, just as the big name has its colour back.
    wash->setOpacity(0);
}

void CastIntroductionOverlay::animateCastImage() {
    if (!castImage) return;

    const float scale = castImage->getScale();
    // The silhouette takes on the picture's own colours from frame 12 to 25. They are read here,
    // before kSilhouette replaces them below.
    play(castImage, wait(frames(12)), EngineTintTo::create(frames(13), castImage->getColor()));
    play(castImage, wait(frames(32)), EngineScaleTo::create(frames(17), kPictureZoom * scale), wait(frames(8)),
         EngineScaleTo::create(frames(6), kPictureLastZoom * scale));
    castImage->setColor(kSilhouette);

    EngineNode* holder = layoutNode("castImageHolder");
    const EngineVec2 place = holder->getPosition();
    const float zoomedY = kPictureZoomedY * getContentSize().height;
    holder->setPositionX(across(kPictureStartX));
    // The holder is in place at frame 12, moves with the first zoom from 32 to 49, and leaves from
    // 62 to 68, which is when the figure enters.
    play(holder, wait(frames(7)), EngineMoveTo::create(frames(5), place), wait(frames(20)),
         EngineMoveTo::create(frames(17), {place.x, zoomedY}), wait(frames(13)),
         EngineMoveTo::create(frames(6), {across(kPictureEndX), zoomedY}), EngineHide::create());
}

void CastIntroductionOverlay::animateModelSmile() {
    if (!model) return;
    animateMoveFromSide(model, across(kFigureStartX));
    play(this, wait(kFigureSmiles), CallLambda::create([this] { model->runAnimation("smile", false); }));
}

// The node must already stand at its final place, which is read before it is put at startX.
void CastIntroductionOverlay::animateMoveFromSide(EngineNode* node, float startX) {
    auto* slideIn = EngineEaseIn::create(EngineMoveTo::create(frames(5), node->getPosition()), kEaseRate);
    node->setPositionX(startX);
    play(node, wait(kFigureEnters), EngineShow::create(), slideIn);
}

// With a width of 1000, 1.148 gives 1148, just off the right edge; mirrored it gives -148, as far
// off the left.
float CastIntroductionOverlay::across(float fraction) const {
    return (rightDirection ? 1 - fraction : fraction) * getContentSize().width;
}
