/*
 * Carries touches and the back key to listeners, front node first. Each finger on the screen has a
 * `Finger` noting which one-by-one listeners claimed it; later phases go to those alone, and then
 * the all-at-once listeners get the changed fingers together. Callbacks may alter `listeners` and
 * `fingers` in the middle of a dispatch, so it walks separate lists of retained pointers and asks
 * `listeningNode` just before each call. Removing a listener clears its node, which is what that
 * check notices.
 */
#include "platform/input/EngineEventDispatcher.h"

#include <algorithm>

#include "platform/scene/EngineDirector.h"
#include "platform/scene/EngineNode.h"

/// A touch in progress, and who follows it.
struct EngineEventDispatcher::Finger {
    AutoManagedPtr<EngineTouch> touch;
    // In the order in which they claimed, front to back. A listener removed since stays alive here
    // but is passed over, its node being null.
    std::vector<AutoManagedPtr<EngineTouchListenerOneByOne>> claimants;
    // Lasts as long as the finger, so the all-at-once listeners miss its moves and its end as
    // well.
    bool swallowed = false;
};

namespace {

bool isInOverlay(const EngineNode& node) {
    const EngineNode* overlay = EngineDirector::get().getOverlay();
    return &node == overlay || node.isDescendantOf(overlay);
}

// The overlay beats everything outside it; the drawing order decides only between two nodes on the
// same side.
bool isInFrontOf(const EngineNode& node, const EngineNode& other) {
    return isInOverlay(node) != isInOverlay(other) ? isInOverlay(node) : node.isDrawnAfter(other);
}

/// The listener's node, kept alive for a call; null when an earlier callback took the listener or the node away.
AutoManagedPtr<EngineNode> listeningNode(const EngineEventListener& listener) {
    EngineNode* node = listener.getNode();
    return node && node->isRunning() ? node : nullptr;
}

// Not for `Began`, whose callback returns a bool and is called by `offerToOneByOne` directly. The
// reference points into the listener, which must outlive its use.
const EngineTouchListenerOneByOne::Callback& callbackFor(TouchPhase phase,
                                                         const EngineTouchListenerOneByOne& listener) {
    if (phase == TouchPhase::Moved) return listener.onTouchMoved;
    return phase == TouchPhase::Ended ? listener.onTouchEnded : listener.onTouchCancelled;
}

const EngineTouchListenerAllAtOnce::Callback& callbackFor(TouchPhase phase,
                                                          const EngineTouchListenerAllAtOnce& listener) {
    if (phase == TouchPhase::Began) return listener.onTouchesBegan;
    if (phase == TouchPhase::Moved) return listener.onTouchesMoved;
    return phase == TouchPhase::Ended ? listener.onTouchesEnded : listener.onTouchesCancelled;
}

}  // namespace

EngineEventDispatcher& EngineEventDispatcher::get() {
    return EngineDirector::get().getEventDispatcher();
}

EngineEventDispatcher::EngineEventDispatcher() = default;
EngineEventDispatcher::~EngineEventDispatcher() = default;

// A node that is set means the listener is already in the list, so adding it again only moves it
// to the new node. Every listed listener therefore has a node, which the other methods use without
// a check.
void EngineEventDispatcher::addListener(EngineEventListener* listener, EngineNode* node) {
    if (!listener || !node) return;
    if (!listener->node) listeners.emplace_back(listener);
    listener->node = node;
    node->hasListeners = true;
}

void EngineEventDispatcher::removeListener(EngineEventListener* listener) {
    if (listener) removeListenersIf([listener](const EngineEventListener& other) { return &other == listener; });
}

void EngineEventDispatcher::removeListenersForNode(EngineNode* node, bool withDescendants) {
    removeListenersIf([=](const EngineEventListener& listener) {
        return listener.node == node || (withDescendants && listener.node->isDescendantOf(node));
    });
}

// The fingers go first and without a cancel callback. Later moves and ends of those touches find
// no finger and are ignored.
void EngineEventDispatcher::removeAllListeners() {
    fingers.clear();
    removeListenersIf([](const EngineEventListener&) { return true; });
}

void EngineEventDispatcher::removeListenersIf(const std::function<bool(const EngineEventListener&)>& matches) {
    // What the callbacks hold may remove further listeners as it dies, so they are let go last.
    std::vector<AutoManagedPtr<EngineEventListener>> removed;
    for (auto& listener : listeners) {
        if (!matches(*listener)) continue;
        // Tells a dispatch in progress, which may still hold this listener in its own list, to
        // skip it.
        listener->node = nullptr;
        removed.push_back(std::move(listener));
    }
    // Drops the slots emptied by the moves above and keeps the others in their order of
    // registration.
    std::erase_if(listeners, [](const auto& listener) { return !listener; });
}

// A snapshot for one dispatch: listeners added by a callback wait for the next one. While a
// transition runs, only listeners in the overlay are included.
template <class Listener>
std::vector<AutoManagedPtr<Listener>> EngineEventDispatcher::frontToBack() const {
    const bool scenesAreDeaf = EngineDirector::get().isTransitionRunning();
    std::vector<AutoManagedPtr<Listener>> result;
    for (EngineEventListener* candidate : listeners) {
        auto* listener = dynamic_cast<Listener*>(candidate);
        if (!listener || !candidate->node->isRunning()) continue;
        if (!scenesAreDeaf || isInOverlay(*candidate->node)) result.emplace_back(listener);
    }
    // Stable, so listeners that neither precede nor follow each other, such as two on the same
    // node, keep their order of registration.
    std::ranges::stable_sort(result,
                             [](const auto& a, const auto& b) { return isInFrontOf(*a->getNode(), *b->getNode()); });
    return result;
}

void EngineEventDispatcher::dispatchTouches(TouchPhase phase, std::span<const TouchPoint> points) {
    const Fingers changed = phase == TouchPhase::Began ? landFingers(points) : moveFingers(points);
    if (phase == TouchPhase::Ended || phase == TouchPhase::Cancelled) {
        // Fingers that end leave the list before any callback runs, so a callback that dispatches
        // again, say through `cancelAllTouches`, cannot end them twice. `changed` keeps them alive
        // meanwhile.
        for (const auto& finger : changed) std::erase(fingers, finger);
    }

    // One event serves all the fingers and both kinds of listener. If two fingers land and a
    // listener stops the event at the first, the second is offered to nobody.
    EngineEvent event;
    for (const auto& finger : changed) {
        if (phase == TouchPhase::Began) {
            offerToOneByOne(*finger, event);
        } else {
            tellClaimants(phase, *finger, event);
        }
    }
    tellAllAtOnce(phase, changed, event);
}

// Collects the points first, because the dispatch removes fingers from the list being read here.
void EngineEventDispatcher::cancelAllTouches() {
    std::vector<TouchPoint> points;
    for (const auto& finger : fingers) points.push_back({finger->touch->getLocation(), finger->touch->getId()});
    dispatchTouches(TouchPhase::Cancelled, points);
}

// The cancelling dispatch goes through `moveFingers`, which skips unknown ids, so for fingers that
// are really new it does nothing, and it cannot lead back here.
EngineEventDispatcher::Fingers EngineEventDispatcher::landFingers(std::span<const TouchPoint> points) {
    // A finger that lands twice was lifted unnoticed, and its followers still wait for an end.
    dispatchTouches(TouchPhase::Cancelled, points);

    Fingers landed;
    for (const TouchPoint& point : points) {
        EngineTouch* touch = EngineTouch::create(point.location, point.id);
        // Brings in the force, for which `create` has no argument.
        touch->moveTo(point.location, point.force);
        landed.push_back(std::make_shared<Finger>(Finger{touch}));
        // Both lists share the same `Finger`, so the claims made while it is offered are there for
        // the later phases.
        fingers.push_back(landed.back());
    }
    return landed;
}

// Serves moves, ends and cancels alike, so a touch has its last location before its listeners hear
// of the end. Ids that never landed, or were dropped since, are skipped.
EngineEventDispatcher::Fingers EngineEventDispatcher::moveFingers(std::span<const TouchPoint> points) {
    Fingers moved;
    for (const TouchPoint& point : points) {
        const auto known =
            std::ranges::find(fingers, point.id, [](const auto& finger) { return finger->touch->getId(); });
        if (known == fingers.end()) continue;
        (*known)->touch->moveTo(point.location, point.force);
        moved.push_back(*known);
    }
    return moved;
}

void EngineEventDispatcher::offerToOneByOne(Finger& finger, EngineEvent& event) {
    for (const auto& listener : frontToBack<EngineTouchListenerOneByOne>()) {
        if (finger.swallowed || event.isStopped()) return;

        const auto node = listeningNode(*listener);
        // An earlier callback may have removed this listener or its node, hence the check on each
        // turn. `node` holds a reference, so the node survives a callback that takes it out of the
        // scene.
        if (!node || !listener->onTouchBegan || !listener->onTouchBegan(finger.touch, &event)) continue;
        finger.claimants.push_back(listener);
        // Nothing is lost by overwriting, since the loop returns once the flag is true.
        finger.swallowed = listener->swallowsTouches;
    }
}

// Follows the claims without sorting or asking about transitions, so a touch claimed before a
// transition began is still followed to its end, as long as the node runs.
void EngineEventDispatcher::tellClaimants(TouchPhase phase, const Finger& finger, EngineEvent& event) {
    for (const auto& listener : finger.claimants) {
        if (event.isStopped()) return;

        const auto node = listeningNode(*listener);
        const auto& callback = callbackFor(phase, *listener);
        if (node && callback) callback(finger.touch, &event);
    }
}

// Must come after the one-by-one listeners, whose claims decide which touches are left. With two
// fingers moving and one swallowed, the callbacks get a single touch.
void EngineEventDispatcher::tellAllAtOnce(TouchPhase phase, const Fingers& changed, EngineEvent& event) {
    EngineTouches touches;
    for (const auto& finger : changed) {
        if (!finger->swallowed) touches.push_back(finger->touch);
    }
    if (touches.empty()) return;

    // Gathered anew in each phase, so a listener added while a finger is down can hear of a move
    // without its beginning.
    for (const auto& listener : frontToBack<EngineTouchListenerAllAtOnce>()) {
        if (event.isStopped()) return;

        const auto node = listeningNode(*listener);
        const auto& callback = callbackFor(phase, *listener);
        if (node && callback) callback(touches, &event);
    }
}

// There is no claiming here: every listener in turn hears of the key until one stops the event.
void EngineEventDispatcher::dispatchBackKey() {
    EngineEvent event;
    for (const auto& listener : frontToBack<EngineKeyListener>()) {
        if (event.isStopped()) return;

        const auto node = listeningNode(*listener);
        if (node && listener->onKeyReleased) listener->onKeyReleased(EngineKeyCode::Back, &event);
    }
}
