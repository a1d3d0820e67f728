#pragma once

#include <cstddef>

#include "platform/base/AutoManagedPtr.h"
#include "platform/base/CreateObject.h"

class EngineDictionary;
class EngineNode;

/// Something that a node does over time (docs/actions.md). An action holds the state of one run, so two nodes at once
/// need a clone each. GL thread only.
class EngineAction : public EngineRef, public EngineClonable {
public:
    static constexpr int kNoTag = -1;

    /// Builds the action that a description names under "className"; null when anything in it does not build.
    /// Defined beside the object factory, in core/codec/DescribedActions.cpp.
    static EngineAction* createWithDict(EngineDictionary* description);
    virtual bool initWithDict(EngineDictionary* /*description*/) { return false; }

    /// An autoreleased action that does the same and is not running. Null for a class that does not override it.
    EngineAction* clone() const override { return nullptr; }

    int getTag() const { return tag; }
    void setTag(int newTag) { tag = newTag; }
    /// Null before the start and after the stop.
    EngineNode* getTarget() const { return current.target; }

    /// Begins a run from the start. Overrides call the base and note the values that they start from.
    virtual void startWithTarget(EngineNode* node);
    virtual void stop() { current.target = nullptr; }
    /// Moves the action on by `dt` seconds.
    virtual void step(float dt) = 0;
    /// Shows the state at a progress from 0 to 1.
    virtual void update(float /*progress*/) {}
    virtual bool isDone() const = 0;

protected:
    /// Changes with every start, which tells an action that a callback has restarted it.
    unsigned getRunNumber() const { return current.number; }
    /// Whether that run goes on: no callback has stopped or restarted the action.
    bool isStillInRun(unsigned run) const { return current.target && current.number == run; }

private:
    friend class EngineActionManager;

    /// A copy of an action takes no part in its run.
    struct Run {
        Run() = default;
        Run(const Run&) {}
        Run& operator=(const Run&) = delete;

        EngineNode* target = nullptr;
        EngineNode* runner = nullptr;  ///< The node in whose list the action manager has put it.
        std::size_t slot = 0;          ///< Its place in the action manager, while it has a runner.
        unsigned number = 0;
    };

    Run current;
    int tag = kNoTag;
};

/// An action with a length, which can therefore be part of a sequence or a spawn.
class EngineFiniteTimeAction : public EngineAction {
public:
    EngineFiniteTimeAction* clone() const override { return nullptr; }
    float getDuration() const { return duration; }

protected:
    /// A negative length counts as none.
    void setDuration(float seconds) { duration = seconds > 0 ? seconds : 0; }

private:
    float duration = 0;
};

/// An action whose `update` goes from 0 to 1 over its duration. One of no length gets the progress 1, once.
class EngineActionInterval : public EngineFiniteTimeAction {
public:
    EngineActionInterval* clone() const override { return nullptr; }
    bool initWithDuration(float seconds);
    float getElapsed() const { return static_cast<float>(elapsed); }

    void startWithTarget(EngineNode* node) override;
    void step(float dt) override;
    bool isDone() const override { return done; }

private:
    double elapsed = 0;
    bool done = false;
};

/// An action that does its work in one step.
class EngineActionInstant : public EngineFiniteTimeAction {
public:
    EngineActionInstant* clone() const override { return nullptr; }

    void startWithTarget(EngineNode* node) override;
    void step(float dt) override;
    bool isDone() const override { return done; }

private:
    bool done = false;
};

/// Holds an action inside another. Copying it clones the action, so a copied sequence has steps of its own.
template <class Action>
class InnerAction : public AutoManagedPtr<Action> {
public:
    using AutoManagedPtr<Action>::AutoManagedPtr;
    InnerAction(const InnerAction& other) : AutoManagedPtr<Action>(cloneOrShare(other.get())) {}
    InnerAction(InnerAction&&) noexcept = default;
    InnerAction& operator=(InnerAction&&) noexcept = default;

private:
    static Action* cloneOrShare(Action* action) {
        Action* copy = action ? action->clone() : nullptr;
        return copy ? copy : action;
    }
};

/// What a `clone` override returns: an autoreleased copy.
template <class Action>
Action* copyOfAction(const Action& action) {
    return makeAutoreleased<Action>(action);
}
