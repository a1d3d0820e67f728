/*
 * Instant actions for visibility, removal and mirroring. They inherit the run from the instant
 * base class, whose one step calls `update`, and add only the change itself. Those without options
 * skip `init`; the others store theirs there, so a clone carries the same setting and can run on
 * another node.
 */
#pragma once

#include "platform/actions/EngineAction.h"

/// Actions that change a node in one step. GL thread only.

class EngineShow : public EngineActionInstant {
public:
    static EngineShow* create() { return makeAutoreleased<EngineShow>(); }
    // The base version returns false, which means failure; there is nothing to read here, so this
    // one succeeds.
    bool initWithDict(EngineDictionary* /*description*/) override { return true; }
    EngineShow* clone() const override { return copyOfAction(*this); }
    void update(float progress) override;
};

class EngineHide : public EngineActionInstant {
public:
    static EngineHide* create() { return makeAutoreleased<EngineHide>(); }
    bool initWithDict(EngineDictionary* /*description*/) override { return true; }
    EngineHide* clone() const override { return copyOfAction(*this); }
    void update(float progress) override;
};

// Running it twice brings the old visibility back, unlike show and hide, which can be repeated
// without further effect.
class EngineToggleVisibility : public EngineActionInstant {
public:
    static EngineToggleVisibility* create() { return makeAutoreleased<EngineToggleVisibility>(); }
    bool initWithDict(EngineDictionary* /*description*/) override { return true; }
    EngineToggleVisibility* clone() const override { return copyOfAction(*this); }
    void update(float progress) override;
};

// Takes the node out of its parent, so steps that follow it in a sequence should not count on the
// node still having one.
class EngineRemoveSelf : public EngineActionInstant {
public:
    static EngineRemoveSelf* create(bool withCleanup = true) {
        return createObjectFunction<EngineRemoveSelf>(withCleanup);
    }
    bool init(bool withCleanup);
    bool initWithDict(EngineDictionary* description) override;
    EngineRemoveSelf* clone() const override { return copyOfAction(*this); }
    void update(float progress) override;

private:
    bool cleanup = true;
};

/// Mirrors a sprite, or clears its mirroring. Other nodes are left alone.
class EngineFlipAction : public EngineActionInstant {
public:
    bool init(bool flip);
    bool initWithDict(EngineDictionary* description) override;

protected:
    bool isFlipped() const { return flipped; }

private:
    // The state to set, not a change to make: running a flip with true twice leaves the sprite
    // mirrored.
    bool flipped = false;
};

class EngineFlipX : public EngineFlipAction {
public:
    static EngineFlipX* create(bool flip) { return createObjectFunction<EngineFlipX>(flip); }
    EngineFlipX* clone() const override { return copyOfAction(*this); }
    void update(float progress) override;
};

class EngineFlipY : public EngineFlipAction {
public:
    static EngineFlipY* create(bool flip) { return createObjectFunction<EngineFlipY>(flip); }
    EngineFlipY* clone() const override { return copyOfAction(*this); }
    void update(float progress) override;
};
