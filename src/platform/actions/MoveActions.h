#pragma once

#include <functional>

#include "platform/actions/EngineAction.h"
#include "platform/base/Geometry.h"

/// Moves a node along a path. Whatever else moves the node meanwhile is added, so moves can run side by side.
/// GL thread only.
class EnginePathAction : public EngineActionInterval {
public:
    void startWithTarget(EngineNode* node) override;
    void update(float progress) override;

protected:
    /// Where the node would be if nothing else moved it.
    virtual EngineVec2 pointAt(const EngineVec2& start, float progress) const = 0;

private:
    EngineVec2 origin;
    EngineVec2 lastShown;
    EngineVec2 drift;
};

class EngineMoveTo : public EnginePathAction {
public:
    static EngineMoveTo* create(float seconds, const EngineVec2& position);
    bool init(float seconds, const EngineVec2& position);
    bool initWithDict(EngineDictionary* description) override;
    EngineMoveTo* clone() const override { return copyOfAction(*this); }

private:
    EngineVec2 pointAt(const EngineVec2& start, float progress) const override;

    EngineVec2 end;
};

class EngineMoveBy : public EnginePathAction {
public:
    static EngineMoveBy* create(float seconds, const EngineVec2& distance);
    bool init(float seconds, const EngineVec2& distance);
    EngineMoveBy* clone() const override { return copyOfAction(*this); }

private:
    EngineVec2 pointAt(const EngineVec2& start, float progress) const override;

    EngineVec2 offset;
};

/// A cubic curve from where the node stands. All three points are in the parent's space.
struct EngineBezierCurve {
    EngineVec2 firstControl;
    EngineVec2 secondControl;
    EngineVec2 end;
};

class EngineBezierTo : public EnginePathAction {
public:
    static EngineBezierTo* create(float seconds, const EngineBezierCurve& path);
    bool init(float seconds, const EngineBezierCurve& path);
    EngineBezierTo* clone() const override { return copyOfAction(*this); }

private:
    EngineVec2 pointAt(const EngineVec2& start, float progress) const override;

    EngineBezierCurve curve;
};

/// Follows a function of the progress, shifted so that it begins where the node stands.
class MoveWithFunc : public EnginePathAction {
public:
    using Path = std::function<EngineVec2(float progress)>;

    static MoveWithFunc* create(float seconds, Path function);
    bool initWithDuration(float seconds, Path function);
    bool init(float seconds, Path function) { return initWithDuration(seconds, std::move(function)); }
    MoveWithFunc* clone() const override { return copyOfAction(*this); }
    void startWithTarget(EngineNode* node) override;

private:
    EngineVec2 pointAt(const EngineVec2& start, float progress) const override;

    Path path;
    EngineVec2 pathStart;
};
