// The instructions that decide what runs next, and when.

#include <algorithm>
#include <vector>

#include "model/cast/PlayerCastState.h"
#include "model/data/GameProfile.h"
#include "model/script/FlowProfiles.h"
#include "model/script/StoryInstructionFactory.h"
#include "model/season/SeasonState.h"
#include "platform/base/ValueAccessors.h"
#include "reading/screen/ConversationMenu.h"
#include "story/engine/LeadingInteger.h"
#include "story/engine/StoryEngine.h"
#include "story/flow/StoryReadingController.h"
#include "story/instructions/CharacterStage.h"
#include "story/instructions/InstructionFamilies.h"

namespace {

using enum WhenSkipping;

// A branch with several arms. The conditions are tried in their written order and the first that
// holds decides, so a narrow condition has to stand before a wider one. With "score > 5" before
// "score > 2", a score of 7 takes the first arm and a score of 4 the second.
struct StoryInstructionIf final : StoryInstructionCore<StoryInstructionProfileIf> {
    using StoryInstructionCore::StoryInstructionCore;

    void execute(bool) override {
        const auto met = std::ranges::find_if(
            profile.conditions, [this](const EngineValue& condition) { return holds(condition.asValueMap()); });
        // The target is written as text. When no condition holds, or the one that does has no
        // number in "next", the story goes on with the following instruction.
        const std::optional<int> target =
            met != profile.conditions.end() ? leadingInteger(stringForKey(met->asValueMap(), "next")) : std::nullopt;
        target ? engine.next(*target) : engine.next();
    }

    bool holds(const EngineValueMap& condition) const {
        std::string left = stringForKey(condition, "lval");
        std::string right = stringForKey(condition, "rval");
        const std::string op = stringForKey(condition, "op");
        // This looks at the operands as written, before their notes are expanded. A condition that
        // lacks a side never holds, not even for "=".
        if (left.empty() || right.empty()) return false;

        engine.expandNotes(left);
        engine.expandNotes(right);
        // A note such as the prize money has its digits in groups.
        std::erase_if(left, [](char c) { return c == ',' || c == '.'; });
        // With the separators gone, a left side of "50,000" is read as 50000 and equals a right
        // side of "50000". The right side is taken as it is expanded.
        const std::optional<int> leftNumber = leadingInteger(left);
        const std::optional<int> rightNumber = leadingInteger(right);
        // Numbers are compared only when both sides have one: 10 is then greater than 9. If either
        // side has none, both are compared as text, character by character, where "10" comes
        // before "9".
        return leftNumber && rightNumber ? compare(*leftNumber, *rightNumber, op) : compare(left, right, op);
    }

    template <class T>
    static bool compare(const T& left, const T& right, std::string_view op) {
        // An operator that is not listed makes the condition false, so the branch falls through to
        // the next condition.
        if (op == "<") return left < right;
        if (op == "<=") return left <= right;
        if (op == "=" || op == "==") return left == right;
        if (op == ">=") return left >= right;
        if (op == ">") return left > right;
        return false;
    }
};

// Takes the branch when the relationship stands at the required stage or beyond it: with 2
// required, stages 2 and 3 pass and 1 does not. An unknown character, a closed chapter or a
// missing stage counts as not reached.
struct StoryInstructionIfCharacterStage final : StoryInstructionCore<StoryInstructionProfileIfCharacterStage> {
    using StoryInstructionCore::StoryInstructionCore;

    void execute(bool) override {
        const std::optional<int> stage = findRelationshipStage(activeSeason(), findCharacter());
        const bool isReached = stage && *stage >= profile.requiredStage;
        isReached ? engine.next(profile.nextSatisfied) : engine.next();
    }

    const CharacterProfile* findCharacter() const {
        // The id comes first, and the name is tried only if the id finds nobody. The name may hold
        // a note, so it is expanded before the search. A null result is fine for the caller, since
        // the stage lookup answers it with nothing.
        if (const auto* character = GameProfile::find<CharacterProfile>(profile.characterId)) return character;
        return profile.characterName.empty() ? nullptr : findCharacterNamed(engine.expanded(profile.characterName));
    }
};

struct StoryInstructionIfPlayerHasInterest final : StoryInstructionCore<StoryInstructionProfileIfPlayerHasInterest> {
    using StoryInstructionCore::StoryInstructionCore;

    void execute(bool) override {
        const SeasonState* season = activeSeason();
        // Without a season or a player state the interest counts as absent, and the story goes on
        // in order.
        const PlayerCastState* player = season ? season->getPlayerCastState() : nullptr;
        const bool hasInterest = player && player->interestsIds.contains(profile.interestProfileId);
        hasInterest ? engine.next(profile.nextSatisfied) : engine.next();
    }
};

/// Its children always play in full, also in a replay and while the player skips.
struct StoryInstructionSpwan final : StoryInstructionCore<StoryInstructionProfileSpawn> {
    using StoryInstructionCore::StoryInstructionCore;

    void execute(bool) override {
        // All children are made before the first one runs, because the engine has to be told their
        // number. A child that no family can make is left out of the list and so out of the count.
        for (const auto& child : profile.children) {
            if (auto instruction = StoryInstructionFactory::createInstruction(engine, *child)) {
                children.push_back(std::move(instruction));
            }
        }
        // With no child there is nobody to call the engine, so this step has to do it.
        if (children.empty()) return engine.next();

        // The count must be set before the loop below. A child such as a checkpoint calls
        // `engine.next()` from within its own `execute`, so the engine may hear from the first
        // child before the second has begun.
        engine.prepareSpawn(static_cast<int>(children.size()));
        for (const auto& child : children) child->execute(true);
    }

    // Kept as a member, not a local, because the children's continuations hold a bare `this` and
    // may run long after `execute` has returned.
    std::vector<std::unique_ptr<StoryInstruction>> children;
};

// A skip ends here, and the delay is then waited out like in normal play.
struct StoryInstructionDelay final : StoryInstructionCore<StoryInstructionProfileDelay, StopsAndNotifies> {
    using StoryInstructionCore::StoryInstructionCore;

    void execute(bool) override { menu().delay(&profile, thenNext()); }
};

// The effect lies in the `StopsAndNotifies` argument: `skipExecute` ends the skip before it calls
// `execute`. In normal play the step just goes on.
struct StoryInstructionStopSkipping final
    : StoryInstructionCore<StoryInstructionProfileStopSkipping, StopsAndNotifies> {
    using StoryInstructionCore::StoryInstructionCore;

    void execute(bool) override { engine.next(); }
};

struct StoryInstructionAddCheckpoint final : StoryInstructionCore<StoryInstructionProfileAddCheckpoint> {
    using StoryInstructionCore::StoryInstructionCore;

    void execute(bool) override {
        // Without a reader no checkpoint is set, but the engine must still go on or the story
        // would stand still.
        if (StoryReadingController* reader = StoryReadingController::get()) reader->addCheckpoint();
        engine.next();
    }
};

struct StoryInstructionRemoveCheckpoint final : StoryInstructionCore<StoryInstructionProfileRemoveCheckpoint> {
    using StoryInstructionCore::StoryInstructionCore;

    void execute(bool) override {
        if (StoryReadingController* reader = StoryReadingController::get()) reader->removeCheckpoint();
        engine.next();
    }
};

}  // namespace

// A new flow instruction has to be added to this list, or the factory returns null for its
// profile.
std::unique_ptr<StoryInstruction> createFlowInstruction(StoryEngine& engine, StoryInstructionProfile& profile) {
    return createOneOf<StoryInstructionIf, StoryInstructionIfCharacterStage, StoryInstructionIfPlayerHasInterest,
                       StoryInstructionSpwan, StoryInstructionDelay, StoryInstructionStopSkipping,
                       StoryInstructionAddCheckpoint, StoryInstructionRemoveCheckpoint>(engine, profile);
}
