#pragma once

#include <functional>

#include "platform/base/AutoManagedPtr.h"
#include "platform/base/Geometry.h"

class EngineFiniteTimeAction;
class EngineNode;
class EngineSprite;

enum class MoveDirection { Up = 0, Down = 1, Left = 2, Right = 3 };

/// The game's standard animations. An `animate...` runs one, and where it returns seconds, that is how long it lasts;
/// a `get...` only makes the action. Callbacks may be empty. GL thread only.
struct AnimationController {
    using Callback = std::function<void()>;

    /// How long every popup takes to rise.
    static constexpr float kPopupSeconds = 0.3f;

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
};
