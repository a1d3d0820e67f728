#pragma once

#include <functional>

#include "platform/actions/CompositeActions.h"
#include "platform/actions/FunctionActions.h"
#include "platform/scene/EngineNode.h"

/// Runs one sequence at a time and remembers by a tag what it is for. `Tag::None` is the tag of an idle one.
/// GL thread only.
template <class Tag>
class TaggedAction : public EngineNode {
public:
    /// `callback` runs when the node is idle again, so it may start the next sequence.
    void run(EngineActionList steps, Tag purpose, std::function<void()> callback = {}) {
        stop();
        steps.push_back(CallLambda::create([this] { finish(); }));
        if (callback) steps.push_back(CallLambda::create(std::move(callback)));
        currentAction = EngineSequence::create(steps);
        currentTag = purpose;
        runAction(currentAction);
    }

    void stop() {
        if (currentAction) stopAction(currentAction);
        finish();
    }

    bool isBusy() const { return currentAction != nullptr; }
    Tag getCurrentTag() const { return currentTag; }
    float getRemainingTime() const { return isBusy() ? currentAction->getDuration() - currentAction->getElapsed() : 0; }

    /// The scene that carried the sequence is gone, and the sequence with it.
    void cleanup() override {
        EngineNode::cleanup();
        finish();
    }

private:
    void finish() {
        currentAction = nullptr;
        currentTag = Tag::None;
    }

    AutoManagedPtr<EngineActionInterval> currentAction;
    Tag currentTag = Tag::None;
};
