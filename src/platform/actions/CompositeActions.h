#pragma once

#include <concepts>
#include <vector>

#include "platform/actions/EngineAction.h"

using EngineActionList = std::vector<EngineFiniteTimeAction*>;

/// Waits. GL thread only, like all of this file.
class EngineDelayTime : public EngineActionInterval {
public:
    static EngineDelayTime* create(float seconds) { return createObjectFunction<EngineDelayTime>(seconds); }
    bool init(float seconds) { return initWithDuration(seconds); }
    bool initWithDict(EngineDictionary* description) override;
    EngineDelayTime* clone() const override { return copyOfAction(*this); }
};

/// An action made of others, each of which has its own stretch of the whole's time.
class EngineActionGroup : public EngineActionInterval {
public:
    /// Null actions are left out; it fails when none is left.
    bool init(const EngineActionList& actions);
    bool initWithDict(EngineDictionary* description) override;
    void stop() override;

protected:
    struct Member {
        InnerAction<EngineFiniteTimeAction> action;
        float begin = 0;
        bool active = false;

        void start(EngineNode* node);
        void stop();
    };

    /// When a member that is added now begins.
    virtual float nextBegin() const = 0;
    /// How far a member is when the whole is at `progress`.
    float progressOf(const Member& member, float progress) const;

    std::vector<Member> members;
};

/// Runs actions one after another, with no frame lost between them and none skipped in a long frame. When it is stopped
/// by one of the instant steps that it ends with, the rest of those still run.
class EngineSequence : public EngineActionGroup {
public:
    static EngineSequence* create(const EngineActionList& steps) { return createObjectFunction<EngineSequence>(steps); }
    template <std::convertible_to<EngineFiniteTimeAction*>... Steps>
    static EngineSequence* create(const Steps&... steps) {
        return create(EngineActionList{steps...});
    }
    EngineSequence* clone() const override { return copyOfAction(*this); }
    void startWithTarget(EngineNode* node) override;
    void update(float progress) override;

private:
    float nextBegin() const override { return getDuration(); }

    std::size_t currentStep = 0;
};

/// Runs actions side by side, for as long as the longest takes.
class EngineSpawn : public EngineActionGroup {
public:
    static EngineSpawn* create(const EngineActionList& actions) { return createObjectFunction<EngineSpawn>(actions); }
    template <std::convertible_to<EngineFiniteTimeAction*>... Actions>
    static EngineSpawn* create(const Actions&... actions) {
        return create(EngineActionList{actions...});
    }
    EngineSpawn* clone() const override { return copyOfAction(*this); }
    void startWithTarget(EngineNode* node) override;
    void update(float progress) override;

private:
    float nextBegin() const override { return 0; }
};
