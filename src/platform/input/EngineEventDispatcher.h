#pragma once

#include <memory>
#include <span>
#include <vector>

#include "platform/base/AutoManagedPtr.h"
#include "platform/input/EngineEventListener.h"

enum class TouchPhase { Began, Moved, Ended, Cancelled };

/// What the platform reports of one finger. The location is in world points (see `EngineGLView::convertToWorld`).
struct TouchPoint {
    EngineVec2 location;
    int id = 0;
    float force = 0;
};

/// Hands touches and the back key to the listeners of running nodes, the node drawn last first. It tests neither bounds
/// nor visibility, and callbacks may add and remove listeners and nodes freely. GL thread only.
class EngineEventDispatcher {
public:
    /// The director's dispatcher.
    static EngineEventDispatcher& get();

    EngineEventDispatcher();
    ~EngineEventDispatcher();

    /// The listener stays until it is removed or its node dies.
    void addListener(EngineEventListener* listener, EngineNode* node);
    void removeListener(EngineEventListener* listener);
    void removeListenersForNode(EngineNode* node, bool withDescendants = false);
    void removeAllListeners();

    // What the platform calls

    void dispatchTouches(TouchPhase phase, std::span<const TouchPoint> points);
    void dispatchTouch(TouchPhase phase, const TouchPoint& point) { dispatchTouches(phase, {&point, 1}); }
    void cancelAllTouches();
    void dispatchBackKey();

private:
    struct Finger;
    using Fingers = std::vector<std::shared_ptr<Finger>>;

    void removeListenersIf(const std::function<bool(const EngineEventListener&)>& matches);
    Fingers landFingers(std::span<const TouchPoint> points);
    Fingers moveFingers(std::span<const TouchPoint> points);
    void offerToOneByOne(Finger& finger, EngineEvent& event);
    static void tellClaimants(TouchPhase phase, const Finger& finger, EngineEvent& event);
    void tellAllAtOnce(TouchPhase phase, const Fingers& changed, EngineEvent& event);
    template <class Listener>
    std::vector<AutoManagedPtr<Listener>> frontToBack() const;

    std::vector<AutoManagedPtr<EngineEventListener>> listeners;
    Fingers fingers;
};
