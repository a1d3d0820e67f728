#pragma once

#include "platform/actions/EngineAction.h"
#include "platform/base/Geometry.h"

/// Takes two numbers of a node from what they are at the start to given values. GL thread only.
class EnginePairTween : public EngineActionInterval {
public:
    bool init(float seconds, const EngineVec2& endValues);
    void startWithTarget(EngineNode* node) override;
    void update(float progress) override;

protected:
    const EngineVec2& getEnd() const { return to; }
    virtual EngineVec2 read(const EngineNode& node) const = 0;
    virtual void write(EngineNode& node, const EngineVec2& values) const = 0;

private:
    EngineVec2 from;
    EngineVec2 to;
};

class EngineScaleTo : public EnginePairTween {
public:
    static EngineScaleTo* create(float seconds, float scale) { return create(seconds, scale, scale); }
    static EngineScaleTo* create(float seconds, float scaleX, float scaleY);
    bool initWithDict(EngineDictionary* description) override;
    EngineScaleTo* clone() const override { return copyOfAction(*this); }

private:
    EngineVec2 read(const EngineNode& node) const override;
    void write(EngineNode& node, const EngineVec2& values) const override;
};

class EngineSkewTo : public EnginePairTween {
public:
    static EngineSkewTo* create(float seconds, float skewX, float skewY);
    bool initWithDict(EngineDictionary* description) override;
    EngineSkewTo* clone() const override { return copyOfAction(*this); }

private:
    EngineVec2 read(const EngineNode& node) const override;
    void write(EngineNode& node, const EngineVec2& values) const override;
};

/// Turns to an angle the shorter way round.
class EngineRotateTo : public EnginePairTween {
public:
    static EngineRotateTo* create(float seconds, float degrees);
    bool initWithDict(EngineDictionary* description) override;
    EngineRotateTo* clone() const override { return copyOfAction(*this); }

private:
    EngineVec2 read(const EngineNode& node) const override;
    void write(EngineNode& node, const EngineVec2& values) const override;
};

/// Changes the content size.
class EngineResizeTo : public EnginePairTween {
public:
    static EngineResizeTo* create(float seconds, const EngineSize& size);
    EngineResizeTo* clone() const override { return copyOfAction(*this); }

private:
    EngineVec2 read(const EngineNode& node) const override;
    void write(EngineNode& node, const EngineVec2& values) const override;
};

/// The game's own name for a change of the content size.
using ExtendContentTo = EngineResizeTo;

/// Turns by an angle, in the plane of the screen or like a card.
class EngineRotateBy : public EngineActionInterval {
public:
    enum class Axis { Z, Y };

    static EngineRotateBy* create(float seconds, float degrees, Axis about = Axis::Z);
    bool init(float seconds, float degrees, Axis about = Axis::Z);
    EngineRotateBy* clone() const override { return copyOfAction(*this); }
    void startWithTarget(EngineNode* node) override;
    void update(float progress) override;

private:
    Axis axis = Axis::Z;
    float angle = 0;
    EngineVec2 startComponents;
    float startAboutY = 0;
};

/// Holds a node in its rest pose: at the origin, unscaled, unturned and visible.
class KeyframeAnimation : public EngineActionInterval {
public:
    static KeyframeAnimation* create(float seconds);
    bool init(float seconds) { return initWithDuration(seconds); }
    KeyframeAnimation* clone() const override { return copyOfAction(*this); }
    void update(float progress) override;
};
