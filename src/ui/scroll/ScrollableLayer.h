#pragma once

#include "platform/input/EngineMenuItem.h"
#include "ui/touch/TouchableLayer.h"

/// Posted without an object when a glide comes to rest, a programmed scroll starts or a pressed item is let go.
inline constexpr char kNotificationScrollableLayerRested[] = "ce91289d-8375-4cbe-9da6-0bdb57baad8a";

/// A layer that follows the finger smoothly, glides on after it and stays within bounds. Menu items among its children
/// can be tapped, and children are drawn with parallax by their z position. It claims every touch, so a screen usually
/// turns its touches off and calls the four handlers itself. GL thread only.
class ScrollableLayer : public TouchableLayer {
public:
    /// The bits of `axes`.
    static constexpr int kVertical = 1;
    static constexpr int kHorizontal = 2;
    static constexpr int kBothAxes = kVertical | kHorizontal;
    static constexpr int kScrollActionTag = 7000;

    static ScrollableLayer* create(int axes) { return createObjectFunction<ScrollableLayer>(axes); }
    using TouchableLayer::init;
    virtual bool init(int axes);

    // Bounds: x lies between the view's width less the content's and 0, y between the same of heights and the maximum.

    int getScrollAxes() const { return scrollAxes; }
    void setScrollAxes(int axes) { scrollAxes = axes; }
    /// While (0, 0), it becomes the window's size at the first adjustment.
    const EngineSize& getViewSize() const { return viewSize; }
    void setViewSize(const EngineSize& size) { viewSize = size; }
    /// Only its y counts.
    const EngineVec2& getMaxPosition() const { return maxPosition; }
    void setMaxPosition(const EngineVec2& limit) { maxPosition = limit; }

    /// With `center`, `point` is a point of the layer that is to show at the window's centre.
    virtual EngineVec2 adjustPositionForLayer(EngineVec2 point, bool center, bool clamp);
    virtual void scrollToPosition(float x, float y, float duration, bool center, bool clamp);
    virtual void scrollToTop(float duration);
    virtual void scrollToBottom(float duration);

    // Touches

    bool onTouchBegan(EngineTouch* touch, EngineEvent* event) override;
    void onTouchMoved(EngineTouch* touch, EngineEvent* event) override;
    void onTouchEnded(EngineTouch* touch, EngineEvent* event) override;
    void onTouchCancelled(EngineTouch* touch, EngineEvent* event) override;

    bool isTouching() const { return touching; }
    const EngineVec2& getVelocity() const { return velocity; }

    /// Stops the finger from dragging the layer, and from pressing any item but those with this tag.
    virtual void disableAllExcept(int itemTag);
    virtual void enableAll() { scrollEnabled = true; }

protected:
    virtual void dragUpdate(float dt);
    virtual void checkLongTap(float dt);
    virtual void activateLongTap() { unselectItem(); }

    virtual EngineMenuItem* itemForTouch(EngineTouch* touch);
    virtual void selectItem(EngineMenuItem* item);
    virtual void unselectItem();
    /// The pressed item is about to be dropped.
    virtual void deactivateItem() {}
    virtual void activateItem();

    void visitChild(EngineNode& child, EngineRenderer& renderer, const EngineTransform& world) override;

    // Tuning and the last step, for layers built on this one.

    /// The share of its way to the finger that the layer covers in a frame.
    float dragSmoothing = 0.2f;
    /// Seconds of a still press before the item is highlighted, and before the long tap; or a force that is enough.
    float selectDelay = 0.15f;
    float longTapDelay = 1;
    float longTapForce = 5;
    /// What the finger last moved by, and the frame time of the last step.
    EngineVec2 lastDelta;
    float lastDt = 0;

private:
    void followFinger(float dt);
    void glide(float dt);
    void comeToRest();
    bool mayUse(const EngineMenuItem& item) const { return scrollEnabled || item.getTag() == exceptTag; }
    EngineVec2 parallaxShiftOf(const EngineNode& child) const;

    int scrollAxes = kHorizontal;
    EngineSize viewSize;
    EngineVec2 maxPosition;
    bool scrollEnabled = true;
    int exceptTag = kNoTag;

    bool touching = false;
    bool tapPossible = false;
    float dragThreshold = 0;
    float touchTime = 0;
    float touchForce = 0;
    EngineVec2 targetPosition;  ///< Where the finger has dragged the layer to; the layer trails it.
    EngineVec2 velocity;        ///< Points a second.

    AutoManagedPtr<EngineMenuItem> currentItem;  ///< Held, since its callback may remove it and it stays current.
    bool itemWasSelected = false;
};
