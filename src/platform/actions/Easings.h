/*
 * Easing actions that wrap another interval action and change its pace but not its length. The
 * base class forwards the run to the inner action and asks the subclass's `ease` for the bent
 * progress. Subclasses either use a fixed curve or share a rate through the intermediate class. An
 * easing is itself an interval action, so it can be a step of a sequence or be wrapped in a
 * further easing.
 */
#pragma once

#include "platform/actions/EngineAction.h"

/// Runs an action with its progress bent by a curve from (0, 0) to (1, 1); docs/actions.md has the formulas.
/// GL thread only.
class EngineActionEase : public EngineActionInterval {
public:
    // Fails on a null action; otherwise the easing lasts as long as the action does.
    bool init(EngineActionInterval* action);
    void startWithTarget(EngineNode* node) override;
    void stop() override;
    void update(float progress) override;

protected:
    /// Asked only between 0 and 1, both left out.
    virtual float ease(float t) const = 0;

private:
    // Cloned along with the easing, so that a copy does not share the state of a run with its
    // original.
    InnerAction<EngineActionInterval> inner;
};

/// An easing by a power of the progress. The rate 1 is no easing at all.
class EngineEaseRateAction : public EngineActionEase {
public:
    // Also the rate of a description that has no "rate" entry.
    static constexpr float kDefaultRate = 2;

    bool init(EngineActionInterval* action, float exponent);
    bool initWithDict(EngineDictionary* description) override;
    float getRate() const { return rate; }

private:
    float rate = kDefaultRate;
};

// With a rate above 1 it starts slowly: at rate 2, half the time shows a quarter of the way. A
// rate between 0 and 1 does the reverse.
class EngineEaseIn : public EngineEaseRateAction {
public:
    static EngineEaseIn* create(EngineActionInterval* action, float exponent) {
        return createObjectFunction<EngineEaseIn>(action, exponent);
    }
    EngineEaseIn* clone() const override { return copyOfAction(*this); }

private:
    float ease(float t) const override;
};

// The ease-in curve turned around: at rate 2, half the time already shows three quarters of the
// way.
class EngineEaseOut : public EngineEaseRateAction {
public:
    static EngineEaseOut* create(EngineActionInterval* action, float exponent) {
        return createObjectFunction<EngineEaseOut>(action, exponent);
    }
    EngineEaseOut* clone() const override { return copyOfAction(*this); }

private:
    float ease(float t) const override;
};

// Slow at both ends for rates above 1, and exactly halfway at half the time.
class EngineEaseInOut : public EngineEaseRateAction {
public:
    static EngineEaseInOut* create(EngineActionInterval* action, float exponent) {
        return createObjectFunction<EngineEaseInOut>(action, exponent);
    }
    EngineEaseInOut* clone() const override { return copyOfAction(*this); }

private:
    float ease(float t) const override;
};

// A quarter of a sine wave: fast at first, about 0.71 at half the time.
class EngineEaseSineOut : public EngineActionEase {
public:
    static EngineEaseSineOut* create(EngineActionInterval* action) {
        return createObjectFunction<EngineEaseSineOut>(action);
    }
    EngineEaseSineOut* clone() const override { return copyOfAction(*this); }

private:
    float ease(float t) const override;
};

class EngineEaseSineInOut : public EngineActionEase {
public:
    static EngineEaseSineInOut* create(EngineActionInterval* action) {
        return createObjectFunction<EngineEaseSineInOut>(action);
    }
    EngineEaseSineInOut* clone() const override { return copyOfAction(*this); }

private:
    float ease(float t) const override;
};

// Barely moves at first, with nearly all of the change in the last part.
class EngineEaseExponentialIn : public EngineActionEase {
public:
    static EngineEaseExponentialIn* create(EngineActionInterval* action) {
        return createObjectFunction<EngineEaseExponentialIn>(action);
    }
    EngineEaseExponentialIn* clone() const override { return copyOfAction(*this); }

private:
    float ease(float t) const override;
};

class EngineEaseExponentialOut : public EngineActionEase {
public:
    static EngineEaseExponentialOut* create(EngineActionInterval* action) {
        return createObjectFunction<EngineEaseExponentialOut>(action);
    }
    EngineEaseExponentialOut* clone() const override { return copyOfAction(*this); }

private:
    float ease(float t) const override;
};
