#pragma once

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "platform/base/AutoManagedPtr.h"
#include "platform/base/Geometry.h"

class EngineFiniteTimeAction;
class EngineMenuItem;
class EngineNode;
class EngineProgressTimer;
class EngineRepeatForever;
class EngineSprite;

enum class MoveDirection { Up = 0, Down = 1, Left = 2, Right = 3 };

/// The properties that one node can take over from another.
enum class AnimationActionType { Opacity = 0, Position = 1, ContentSize = 2, Scale = 3 };

/// The game's standard animations. An `animate...` runs one, and where it returns seconds, that is how long it lasts;
/// a `get...` only makes the action. Callbacks may be empty. GL thread only.
struct AnimationController {
    using Callback = std::function<void()>;

    /// How long every popup takes to rise.
    static constexpr float kPopupSeconds = 0.3f;
    /// For times that are counted in frames.
    static constexpr float kFrameSeconds = 1.0f / 60;

    // Popups and screens

    /// Rises from below the screen, overshoots and settles.
    static float animatePopupAppear(EngineNode* node, float duration);
    static float animatePopupDisappear(EngineNode* node, float duration, Callback callback);
    /// Swells, shrinks to nothing and fades; the owner removes it.
    static float animatePopupImplode(EngineNode* node);
    /// Slides up by its own height, with the screen's touches blocked meanwhile.
    static float animateMenuAppear(EngineNode* node, float duration);
    static float animateFooterMenuEnter(EngineNode* content, EngineNode* background);
    static float animateFooterMenuExit(EngineNode* content, EngineNode* background);

    // The screen's sides

    static void animateAppearFromSide(EngineNode* node, bool fromLeft, float duration, float delay);
    static EngineFiniteTimeAction* getAnimateDisappearToSide(EngineNode* node, bool toLeft, float duration,
                                                             float delay);
    /// Steps back by `backStep`, leaves by the nearer side, and hides.
    static EngineFiniteTimeAction* getAnimateDisappearFromSide(EngineNode* node, float backStep, float duration);

    // Fades

    /// Starts from clear, and has the children fade too.
    static void animateFadeIn(EngineNode* node, float duration, float delay);
    static EngineFiniteTimeAction* getFadeIn(float duration, float delay);
    /// Hides the node at the end.
    static void animateFadeOut(EngineNode* node, float duration, float delay);
    static EngineFiniteTimeAction* getFadeOut(float duration, float delay);
    static void animateFadeTo(EngineNode* node, int seconds, int fromOpacity, int toOpacity);

    /// A black sprite over the whole window.
    static EngineSprite* createBlackOverlay(EngineNode* parent, int zOrder);
    /// Makes the overlay only when `overlay` holds none yet.
    static void createAndFadeBlackOverlay(EngineNode* parent, AutoManagedPtr<EngineSprite>& overlay, int fromOpacity,
                                          int toOpacity, int zOrder, float duration);

    // Moves

    /// Fades in while coming from `offsetY` back to its place.
    static void animateAppearWithMoveY(EngineNode* node, float offsetY, float duration, float delay);
    static EngineFiniteTimeAction* getMoveWithFade(MoveDirection direction, float distance, int opacity, float duration,
                                                   float delay);
    static void moveWithFade(EngineNode* node, MoveDirection direction, float distance, int opacity, float duration,
                             float delay);
    /// Sets the node back first, so that it ends where it stood.
    static void prepareAndMoveWithFade(EngineNode* node, MoveDirection direction, float distance, int opacity,
                                       float duration, float delay);
    static EngineVec2 calculateMoveNodeOffset(EngineVec2 point, MoveDirection direction, float distance,
                                              bool backwards);
    static EngineFiniteTimeAction* getMoveNode(EngineVec2 target, float duration, float delay, Callback callback,
                                               int tag);

    // Bounces. They work from the scale that the node has at the call, overshoot it by `extra`, and put the node into
    // its starting state at once, also where they only make the action.

    static EngineFiniteTimeAction* getAnimateAppearWithBounce(EngineNode* node, float extra, float duration,
                                                              float delay);
    static void animateAppearWithBounce(EngineNode* node, float extra, float duration, float delay);
    static EngineFiniteTimeAction* getAnimateDissapearWithBounce(EngineNode* node, float extra, float duration,
                                                                 float delay);
    static void animateDissapearWithBounce(EngineNode* node, float extra, float duration, float delay);
    /// The fade takes the second half of the bounce.
    static EngineFiniteTimeAction* getFadeToWithBounce(EngineNode* node, bool appear, int fromOpacity, int toOpacity,
                                                       float extra, float duration, float delay);
    static EngineFiniteTimeAction* getFadeInWithBounce(EngineNode* node, float extra, float duration, float delay);
    static EngineFiniteTimeAction* getFadeOutWithBounce(EngineNode* node, float extra, float duration, float delay);
    static void implodeWithShiftAnimation(EngineNode* node, float extra, float duration, float delay, float shiftY,
                                          float shiftDelay, Callback callback);
    /// Ends at the overshoot, after four fifths of `duration`.
    static EngineFiniteTimeAction* getFadeInAndScaleUp(EngineNode* node, float duration, float extra, float delay,
                                                       float startScale);
    static void animateFadeInAndScaleUpDown(EngineNode* node, float duration, float extra, float delay,
                                            float startScale, float settleTime);
    /// Unfolds from no width.
    static void scaleBackHorizontally(EngineNode* node, float duration, float delay);
    static void animateMoveWithScaleUpAndDown(EngineNode* node, EngineVec2 target, float factor, float duration);
    /// Shows `item` selected from now until the action ends.
    static EngineFiniteTimeAction* getPressBounceAnimation(EngineNode* node, EngineMenuItem* item, float down, float up,
                                                           float duration);
    static EngineFiniteTimeAction* getBounceAction(float firstDuration, float secondDuration, float secondScale,
                                                   float firstScaleX, float firstScaleY, float delay);

    // Endless movements

    /// Grows from nothing, then breathes; the delay is part of every cycle.
    static void animateScaleUpForever(EngineNode* node, float duration, float delay);
    /// Pops up and vanishes, again and again.
    static void animateBounceForever(EngineNode* node, float duration, float pause, float delay);
    static void animateBounceYForever(EngineNode* node, float duration, float pause, float delay);
    /// Each step is (seconds, factor of `baseScale`).
    static EngineRepeatForever* getPulsateForeverAnimation(float baseScale,
                                                           const std::vector<std::pair<float, float>>& steps,
                                                           float pause);
    /// Shows and turns the node, or hides it and stops all its actions.
    static void animateRays(EngineNode* node, bool on);
    /// Sweeps `highlight` across the shape of `mask`, in a new clip with that tag under `container`.
    static void animateHighlight(EngineNode* container, EngineNode* mask, EngineNode* highlight, float delay,
                                 float moveTime, float pause, int tag);

    // Emphasis

    /// Does nothing while the node is shaking already.
    static void animateShake(EngineNode* node, float angle, float duration);
    static EngineFiniteTimeAction* getShakeRightLeftAnimation(EngineNode* node, float distance, float duration,
                                                              int times);
    static void animateShakeRightLeft(EngineNode* node, float distance, float duration, int times);
    /// Each step is (opacity from 0 to 1, seconds).
    static EngineFiniteTimeAction* getFlashAnimation(EngineNode* node,
                                                     const std::vector<std::pair<double, double>>& steps);
    /// Turns like a card twice, each time for `duration`, with a callback after each turn.
    static EngineFiniteTimeAction* getFlipAnimationWithCallbacks(float duration, int quarterTurns, Callback first,
                                                                 Callback second);

    // Meters and rewards. A particle file that is missing leaves the rest of the animation as it is.

    /// The optional marker rides on the bar's front. With nothing to animate, the callback is not called.
    static void updateProgress(EngineProgressTimer* bar, float percent, float duration, EngineNode* marker,
                               Callback callback, float markerFadeTime);
    /// Empties the dial backwards, then fills it forwards, each in `duration`.
    static void animateDoubleCircularProgress(EngineProgressTimer* timer, float duration, float delay);
    /// Flies an icon into a meter's icon, where it is removed with a burst and a sound.
    static void animateFlyingAndBarIcons(const std::string& burstFile, EngineNode* burstParent, EngineNode* barIcon,
                                         EngineNode* flyingIcon, float pulseFactor, float flightTime,
                                         const std::string& trailFile);
    /// Swings out away from the target, then arcs into it. Only an `endScale` below 1 is applied.
    static EngineFiniteTimeAction* createBezierMoveAction(EngineNode* node, EngineVec2 target, float duration,
                                                          float endScale, bool fade);
    static void animateBarHighlight(float startX, EngineNode* bar, float duration, EngineVec2 target);
    static void explodeParticlesOnce(EngineNode* parent, const std::string& fileName, float scale, float lifetime,
                                     float delay);
    /// Takes `node` from the look of `from`, which may be itself, to that of `to`; with `restore`, back at the end.
    static void animateMimicNode(EngineNode* node, EngineNode* from, EngineNode* to,
                                 const std::vector<AnimationActionType>& properties, float duration, float delay,
                                 bool restore);
};
