#pragma once

#include "platform/actions/EngineAction.h"

/// Runs an action a number of times, which may be none. GL thread only, like all of this file.
class EngineRepeat : public EngineActionInterval {
public:
    static EngineRepeat* create(EngineFiniteTimeAction* action, int count);
    bool init(EngineFiniteTimeAction* action, int count);
    bool initWithDict(EngineDictionary* description) override;
    EngineRepeat* clone() const override { return copyOfAction(*this); }
    void startWithTarget(EngineNode* node) override;
    void stop() override;
    void update(float progress) override;

private:
    InnerAction<EngineFiniteTimeAction> inner;
    int times = 0;
    int completed = 0;
};

/// Runs an action again and again until it is stopped. It has no length, so it cannot be a step of a sequence or a
/// spawn: see `DelayedRepeatForever`.
class EngineRepeatForever : public EngineActionInterval {
public:
    static EngineRepeatForever* create(EngineActionInterval* action);
    bool init(EngineActionInterval* action);
    bool initWithDict(EngineDictionary* description) override;
    EngineRepeatForever* clone() const override { return copyOfAction(*this); }
    void startWithTarget(EngineNode* node) override;
    void stop() override;
    void step(float dt) override;
    bool isDone() const override { return false; }

private:
    InnerAction<EngineActionInterval> inner;
};

/// Runs a lead-in, then an endless action. Its clones share the two.
class DelayedRepeatForever : public EngineActionInterval {
public:
    static DelayedRepeatForever* create(float seconds, EngineRepeatForever* forever);
    /// Null when either is missing.
    static DelayedRepeatForever* create(EngineActionInterval* first, EngineRepeatForever* forever);
    bool init(EngineActionInterval* first, EngineRepeatForever* forever);
    DelayedRepeatForever* clone() const override { return copyOfAction(*this); }
    void startWithTarget(EngineNode* node) override;
    void stop() override;
    void step(float dt) override;
    bool isDone() const override { return false; }

private:
    AutoManagedPtr<EngineActionInterval> leadIn;
    AutoManagedPtr<EngineRepeatForever> endless;
};
