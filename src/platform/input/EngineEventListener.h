#pragma once

#include <functional>

#include "platform/base/CreateObject.h"
#include "platform/input/EngineTouch.h"

class EngineNode;

enum class EngineKeyCode { Back };

/// One touch or key event on its way through the listeners.
class EngineEvent {
public:
    /// Keeps the event from the listeners that have not been asked yet.
    void stopPropagation() { stopped = true; }
    bool isStopped() const { return stopped; }

private:
    bool stopped = false;
};

/// A set of callbacks that the dispatcher calls on behalf of a node, while that node is in the scene. Callbacks may be
/// left empty. GL thread only.
class EngineEventListener : public EngineRef {
public:
    bool init() { return true; }
    /// Null while the listener is not registered.
    EngineNode* getNode() const { return node; }

private:
    friend class EngineEventDispatcher;

    EngineNode* node = nullptr;
};

/// Hears of each touch separately, and follows those that it claims by returning true from `onTouchBegan`.
class EngineTouchListenerOneByOne : public EngineEventListener {
public:
    using Callback = std::function<void(EngineTouch*, EngineEvent*)>;

    static EngineTouchListenerOneByOne* create() { return createObjectFunction<EngineTouchListenerOneByOne>(); }

    std::function<bool(EngineTouch*, EngineEvent*)> onTouchBegan;
    Callback onTouchMoved;
    Callback onTouchEnded;
    Callback onTouchCancelled;
    /// Whether a claimed touch is kept from all later listeners.
    bool swallowsTouches = true;
};

/// Hears of all the touches of an event together, but for those that a one-by-one listener swallowed.
class EngineTouchListenerAllAtOnce : public EngineEventListener {
public:
    using Callback = std::function<void(const EngineTouches&, EngineEvent*)>;

    static EngineTouchListenerAllAtOnce* create() { return createObjectFunction<EngineTouchListenerAllAtOnce>(); }

    Callback onTouchesBegan;
    Callback onTouchesMoved;
    Callback onTouchesEnded;
    Callback onTouchesCancelled;
};

class EngineKeyListener : public EngineEventListener {
public:
    static EngineKeyListener* create() { return createObjectFunction<EngineKeyListener>(); }

    std::function<void(EngineKeyCode, EngineEvent*)> onKeyReleased;
};
