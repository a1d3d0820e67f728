#pragma once

#include <cstdint>
#include <vector>

#include "platform/actions/EngineAction.h"
#include "platform/base/Color.h"

class EngineSpriteFrame;

/// Takes a node's opacity from what it is at the start to a given value. GL thread only, like all of this file.
class EngineFadeTo : public EngineActionInterval {
public:
    static EngineFadeTo* create(float seconds, std::uint8_t opacity);
    bool init(float seconds, std::uint8_t opacity);
    bool initWithDict(EngineDictionary* description) override;
    EngineFadeTo* clone() const override { return copyOfAction(*this); }
    void startWithTarget(EngineNode* node) override;
    void update(float progress) override;

private:
    std::uint8_t from = 0;
    std::uint8_t to = 0;
};

class EngineFadeIn : public EngineFadeTo {
public:
    static EngineFadeIn* create(float seconds);
    EngineFadeIn* clone() const override { return copyOfAction(*this); }
};

class EngineFadeOut : public EngineFadeTo {
public:
    static EngineFadeOut* create(float seconds);
    EngineFadeOut* clone() const override { return copyOfAction(*this); }
};

class EngineTintTo : public EngineActionInterval {
public:
    static EngineTintTo* create(float seconds, const EngineColor3B& color);
    bool init(float seconds, const EngineColor3B& color);
    bool initWithDict(EngineDictionary* description) override;
    EngineTintTo* clone() const override { return copyOfAction(*this); }
    void startWithTarget(EngineNode* node) override;
    void update(float progress) override;

private:
    EngineColor3B from;
    EngineColor3B to;
};

/// Takes a progress timer from its percentage, also a full one, to another. Other nodes are left alone.
class EngineProgressTo : public EngineActionInterval {
public:
    static EngineProgressTo* create(float seconds, float percentage);
    bool init(float seconds, float percentage);
    EngineProgressTo* clone() const override { return copyOfAction(*this); }
    void startWithTarget(EngineNode* node) override;
    void update(float progress) override;

private:
    float from = 0;
    float to = 0;
};

/// Shows frames on a sprite one after another, and leaves the last. It has no description form.
class EngineAnimate : public EngineActionInterval {
public:
    using Frames = std::vector<AutoManagedPtr<EngineSpriteFrame>>;

    /// Null without frames.
    static EngineAnimate* create(Frames pictures, float secondsPerFrame);
    bool init(Frames pictures, float secondsPerFrame);
    EngineAnimate* clone() const override { return copyOfAction(*this); }
    void update(float progress) override;

private:
    Frames frames;
};
