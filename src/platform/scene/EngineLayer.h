#pragma once

#include "platform/input/EngineEventListener.h"
#include "platform/scene/EngineNode.h"

enum class EngineTouchMode { AllAtOnce = 0, OneByOne = 1 };

/// A window-sized node that can listen for touches and the back key. It hears of every touch, wherever it falls and
/// even while hidden: the handlers do their own hit tests. GL thread only.
class EngineLayer : public EngineNode {
public:
    static EngineLayer* create();
    EngineLayer();
    bool init() override;

    bool isTouchEnabled() const { return touchListener.get() != nullptr; }
    /// Registers or removes the listener that calls the handlers of the current touch mode.
    virtual void setTouchEnabled(bool enabled);
    virtual void setTouchMode(EngineTouchMode mode);
    void setSwallowsTouches(bool swallow);

    bool isKeypadEnabled() const { return keyListener.get() != nullptr; }
    void setKeypadEnabled(bool enabled);

    /// Returns whether the layer claims the touch; only then does it hear the rest of it.
    virtual bool onTouchBegan(EngineTouch* /*touch*/, EngineEvent* /*event*/) { return false; }
    virtual void onTouchMoved(EngineTouch* /*touch*/, EngineEvent* /*event*/) {}
    virtual void onTouchEnded(EngineTouch* /*touch*/, EngineEvent* /*event*/) {}
    virtual void onTouchCancelled(EngineTouch* /*touch*/, EngineEvent* /*event*/) {}

    virtual void onTouchesBegan(const EngineTouches& /*touches*/, EngineEvent* /*event*/) {}
    virtual void onTouchesMoved(const EngineTouches& /*touches*/, EngineEvent* /*event*/) {}
    virtual void onTouchesEnded(const EngineTouches& /*touches*/, EngineEvent* /*event*/) {}
    virtual void onTouchesCancelled(const EngineTouches& /*touches*/, EngineEvent* /*event*/) {}

    virtual void onKeyReleased(EngineKeyCode /*key*/, EngineEvent* /*event*/) {}

private:
    EngineEventListener* createTouchListener();
    EngineEventListener* createOneByOneListener();
    EngineEventListener* createAllAtOnceListener();
    EngineEventListener* createKeyListener();
    void replaceListener(AutoManagedPtr<EngineEventListener>& slot, EngineEventListener* listener);

    AutoManagedPtr<EngineEventListener> touchListener;
    AutoManagedPtr<EngineEventListener> keyListener;
    EngineTouchMode touchMode = EngineTouchMode::AllAtOnce;
    bool swallowsTouches = true;
};
