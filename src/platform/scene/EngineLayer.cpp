/*
 * Turns the touch and keypad switches into listeners that are registered with the event dispatcher
 * for this layer. The listener slots are themselves the on/off state, while the touch mode and the
 * swallow setting are stored apart and read when a listener is built. Each listener forwards to
 * the layer's virtual handlers, so a subclass takes part by overriding them.
 */
#include "platform/scene/EngineLayer.h"

#include <functional>

#include "platform/input/EngineEventDispatcher.h"
#include "platform/scene/EngineDirector.h"

EngineLayer* EngineLayer::create() {
    return createObjectFunction<EngineLayer>();
}

EngineLayer::EngineLayer() {
    setIgnoreAnchorPointForPosition(true);
    EngineNode::setAnchorPoint(EngineVec2::CENTER);
}

bool EngineLayer::init() {
    // The qualified call goes past an override of `setContentSize`, so a subclass does not hear of
    // this size.
    EngineNode::setContentSize(EngineDirector::get().getWinSize());
    return true;
}

void EngineLayer::setTouchEnabled(bool enabled) {
    if (enabled == isTouchEnabled()) return;
    replaceListener(touchListener, enabled ? createTouchListener() : nullptr);
}

void EngineLayer::setTouchMode(EngineTouchMode mode) {
    // The mode is stored even while touch is off, and the next enabling uses it.
    if (std::exchange(touchMode, mode) == mode || !isTouchEnabled()) return;
    // The mode decides the listener's class, so changing it takes a new listener.
    setTouchEnabled(false);
    setTouchEnabled(true);
}

void EngineLayer::setSwallowsTouches(bool swallow) {
    swallowsTouches = swallow;
    // The cast gives null without a listener or with an all-at-once one; the stored flag then
    // waits for the next one-by-one listener.
    if (auto* oneByOne = dynamic_cast<EngineTouchListenerOneByOne*>(touchListener.get())) {
        oneByOne->swallowsTouches = swallow;
    }
}

void EngineLayer::setKeypadEnabled(bool enabled) {
    if (enabled == isKeypadEnabled()) return;
    replaceListener(keyListener, enabled ? createKeyListener() : nullptr);
}

EngineEventListener* EngineLayer::createTouchListener() {
    return touchMode == EngineTouchMode::OneByOne ? createOneByOneListener() : createAllAtOnceListener();
}

EngineEventListener* EngineLayer::createOneByOneListener() {
    auto* listener = EngineTouchListenerOneByOne::create();
    listener->swallowsTouches = swallowsTouches;
    // The bound `this` does not keep the layer alive; the node's destructor unregisters what is
    // left.
    listener->onTouchBegan = std::bind_front(&EngineLayer::onTouchBegan, this);
    listener->onTouchMoved = std::bind_front(&EngineLayer::onTouchMoved, this);
    listener->onTouchEnded = std::bind_front(&EngineLayer::onTouchEnded, this);
    listener->onTouchCancelled = std::bind_front(&EngineLayer::onTouchCancelled, this);
    return listener;
}

EngineEventListener* EngineLayer::createAllAtOnceListener() {
    auto* listener = EngineTouchListenerAllAtOnce::create();
    listener->onTouchesBegan = std::bind_front(&EngineLayer::onTouchesBegan, this);
    listener->onTouchesMoved = std::bind_front(&EngineLayer::onTouchesMoved, this);
    listener->onTouchesEnded = std::bind_front(&EngineLayer::onTouchesEnded, this);
    listener->onTouchesCancelled = std::bind_front(&EngineLayer::onTouchesCancelled, this);
    return listener;
}

EngineEventListener* EngineLayer::createKeyListener() {
    auto* listener = EngineKeyListener::create();
    listener->onKeyReleased = std::bind_front(&EngineLayer::onKeyReleased, this);
    return listener;
}

void EngineLayer::replaceListener(AutoManagedPtr<EngineEventListener>& slot, EngineEventListener* listener) {
    // Removal comes first, while the slot still holds the old listener: after the assignment there
    // would be no pointer left to unregister it by.
    EngineEventDispatcher::get().removeListener(slot);
    slot = listener;
    EngineEventDispatcher::get().addListener(listener, this);
}
