#pragma once

#include "platform/base/EngineRef.h"

class LuxLayer;

/// An entry of the menu queue: something that waits for its slot, starts, and is finished by a layer's exit.
/// GL thread only.
class ExecutionObject : public EngineRef {
public:
    virtual int getSlot() const = 0;
    /// Seconds between leaving the waiting list and starting.
    virtual float getDelay() const { return 0; }
    /// Whether `other` would be a duplicate of this entry.
    virtual bool isEqual(const ExecutionObject& other) const = 0;
    virtual void onStart() = 0;
    virtual bool shouldFinish(const LuxLayer& exitingLayer) const = 0;
    virtual void onFinish() = 0;

    bool allowDuplicate = false;
    /// Higher ones go first in the waiting list.
    int priority = 0;
};
