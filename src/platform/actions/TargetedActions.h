#pragma once

#include "platform/actions/EngineAction.h"

/// Plays an action on another node than the one that runs it, and keeps that node alive. GL thread only.
class EngineTargetedAction : public EngineActionInterval {
public:
    static EngineTargetedAction* create(EngineNode* node, EngineFiniteTimeAction* action);
    bool init(EngineNode* node, EngineFiniteTimeAction* action);
    EngineTargetedAction* clone() const override { return copyOfAction(*this); }
    void startWithTarget(EngineNode* node) override;
    void stop() override;
    void update(float progress) override;

    /// While it is null the action takes its time and does nothing.
    void setForcedTarget(EngineNode* node);

protected:
    EngineFiniteTimeAction* getInnerAction() const { return inner; }

private:
    AutoManagedPtr<EngineNode> forcedTarget;
    InnerAction<EngineFiniteTimeAction> inner;
};

/// Plays an action on the normal image of the menu item that runs it; on any other node it only takes its time.
/// Its clones share the inner action.
class AnimateNormalImage : public EngineTargetedAction {
public:
    static AnimateNormalImage* create(EngineNode* node, EngineFiniteTimeAction* action);
    /// Fails for as long as a frame animation has no description form.
    bool initWithDict(EngineDictionary* description) override;
    AnimateNormalImage* clone() const override { return create(getTarget(), getInnerAction()); }
    void startWithTarget(EngineNode* node) override;
};
