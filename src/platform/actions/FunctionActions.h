#pragma once

#include <functional>
#include <string>

#include "platform/actions/EngineAction.h"

/// Actions that call code of the game. Each keeps a copy of its function, and an empty one does nothing.
/// GL thread only.

/// Calls a function once.
class CallLambda : public EngineActionInstant {
public:
    using Function = std::function<void()>;

    static CallLambda* create(Function body) { return createObjectFunction<CallLambda>(std::move(body)); }
    bool initWithFunc(Function body);
    bool init(Function body) { return initWithFunc(std::move(body)); }
    CallLambda* clone() const override { return copyOfAction(*this); }
    void update(float /*progress*/) override { execute(); }
    virtual void execute();

private:
    Function function;
};

using EngineCallFunc = CallLambda;

/// Calls a function once, with the node that runs the action.
class EngineCallFuncN : public EngineActionInstant {
public:
    using Function = std::function<void(EngineNode*)>;

    static EngineCallFuncN* create(Function body) { return createObjectFunction<EngineCallFuncN>(std::move(body)); }
    bool init(Function body);
    EngineCallFuncN* clone() const override { return copyOfAction(*this); }
    void update(float progress) override;

private:
    Function function;
};

/// Calls a member function, with an engine object as its argument or with none. The action keeps both alive.
template <class Target, class Method, class... Argument>
EngineCallFunc* createCallFunc(Target* target, Method method, Argument*... argument) {
    return EngineCallFunc::create(
        std::bind_front(method, AutoManagedPtr<Target>(target), AutoManagedPtr<Argument>(argument)...));
}

/// Calls a member function with the node that runs the action, and then with `data`. The action keeps the target alive.
template <class Target, class Method, class... Data>
EngineCallFuncN* createCallFuncN(Target* target, Method method, Data... data) {
    return EngineCallFuncN::create(
        [=, held = AutoManagedPtr<Target>(target)](EngineNode* node) { std::invoke(method, *held, node, data...); });
}

/// Calls a function in every frame, until it is stopped.
class UpdateWithLambda : public EngineActionInterval {
public:
    using Function = std::function<void()>;

    /// Null for an empty function.
    static UpdateWithLambda* create(Function body) { return createObjectFunction<UpdateWithLambda>(std::move(body)); }
    bool initWithFunc(Function body);
    bool init(Function body) { return initWithFunc(std::move(body)); }
    UpdateWithLambda* clone() const override { return copyOfAction(*this); }
    void update(float progress) override;
    bool isDone() const override { return false; }

private:
    Function function;
};

/// Counts from one number to another and hands out the whole part, whenever it has moved by at least a minimum step.
class TweenWithFunction : public EngineActionInterval {
public:
    using Function = std::function<void(int value)>;

    static TweenWithFunction* create(double seconds, double start, double end, Function receiver, int leastStep = 0);
    bool init(double seconds, double start, double end, Function receiver, int leastStep = 0);
    TweenWithFunction* clone() const override { return copyOfAction(*this); }
    void startWithTarget(EngineNode* node) override;
    void update(float progress) override;

private:
    Function function;
    double from = 0;
    double to = 0;
    double minimumStep = 0;
    double lastReported = 0;
};

/// Sets a label's text, which the label translates, from a function of the progress. Other nodes are left alone.
class SetStringWithFunc : public EngineActionInterval {
public:
    using Function = std::function<std::string(float progress)>;

    static SetStringWithFunc* create(float seconds, Function textAt);
    bool init(float seconds, Function textAt);
    SetStringWithFunc* clone() const override { return copyOfAction(*this); }
    void update(float progress) override;

private:
    Function function;
};
