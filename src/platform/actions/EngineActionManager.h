#pragma once

#include <vector>

#include "platform/base/AutoManagedPtr.h"

class EngineAction;
class EngineNode;

/// Steps the actions of running nodes once a frame, in the order they were started. It owns the actions but not their
/// nodes: a node that dies takes its actions with it. Nodes call it for `runAction` and the like. GL thread only.
class EngineActionManager {
public:
    /// The director's action manager.
    static EngineActionManager& get();

    /// An action that is running, on whichever node, starts afresh.
    void start(EngineAction& action, EngineNode& node);
    void stop(EngineAction& action);
    void stopAll();

    /// What a callback starts takes its first step in the next update.
    void update(float dt);

private:
    struct Slot {
        AutoManagedPtr<EngineAction> action;  ///< Null once it is stopped.
        /// It was started in the course of a frame whose time it must not count: that frame may have been long.
        bool skipsNextTime = false;
    };

    void step(std::size_t index, float dt);
    void closeGaps();

    std::vector<Slot> slots;
    bool hasGaps = false;
    bool updating = false;
};
