#pragma once

#include <functional>
#include <memory>

#include "model/script/StoryInstructionProfile.h"

class ConversationMenu;
class SeasonState;
class StoryEngine;

/// What an instruction does while the player skips.
enum class WhenSkipping {
    Plays,
    /// Reaches its end state without animation or sound.
    PlaysAtOnce,
    IsPassedOver,
    /// These two end the skip and then play. The second also lets out the notifications held back meanwhile.
    Stops,
    StopsAndNotifies,
};

/// One step of the story while it runs. It does its work on the screen, the stage or the saved state, and sees to it
/// that the engine goes on, exactly once. The engine makes one for each step. GL thread only.
class StoryInstruction {
public:
    using Callback = std::function<void()>;

    virtual ~StoryInstruction() = default;
    StoryInstruction(const StoryInstruction&) = delete;
    StoryInstruction& operator=(const StoryInstruction&) = delete;

    virtual void execute(bool animated) = 0;
    /// While the engine replays its trace.
    virtual void instantExecute() { execute(true); }
    virtual void skipExecute();

protected:
    StoryInstruction(StoryEngine& engine, WhenSkipping whenSkipping) : engine(engine), whenSkipping(whenSkipping) {}

    ConversationMenu& menu() const;
    /// Null while no chapter is open.
    static SeasonState* activeSeason();

    /// Continuations, which do nothing once the step is over: one goes on, the other waits for a tap first.
    Callback thenNext() const;
    Callback thenWait() const;

    StoryEngine& engine;

private:
    WhenSkipping whenSkipping;
};

/// The base of the instruction that runs a `ProfileT`.
template <class ProfileT, WhenSkipping Skipping = WhenSkipping::Plays>
class StoryInstructionCore : public StoryInstruction {
public:
    using Profile = ProfileT;

    StoryInstructionCore(StoryEngine& engine, ProfileT& profile)
        : StoryInstruction(engine, Skipping), profile(profile) {}

protected:
    /// The engine keeps it for the whole chapter.
    ProfileT& profile;
};
