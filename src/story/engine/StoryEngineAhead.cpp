// What the story may reach in its next few steps, so that the stage can be made ready for it.

#include <algorithm>
#include <deque>
#include <set>

#include "model/script/DialogueProfiles.h"
#include "model/script/FlowProfiles.h"
#include "platform/base/ValueAccessors.h"
#include "story/engine/LeadingInteger.h"
#include "story/engine/StoryEngine.h"

namespace {

/// The ids that a branch may go on with, besides its own "next".
std::vector<int> branchTargetsOf(const StoryInstructionProfile& profile) {
    std::vector<int> targets;
    if (const auto* test = profile.as<StoryInstructionProfileIf>()) {
        for (const EngineValue& condition : test->conditions) {
            // The target is stored as text here, so a condition whose "next" does not begin with a
            // number adds no branch.
            if (const auto target = leadingInteger(stringForKey(condition.asValueMap(), "next"))) {
                targets.push_back(*target);
            }
        }
    } else if (const auto* stage = profile.as<StoryInstructionProfileIfCharacterStage>()) {
        targets.push_back(stage->nextSatisfied);
    } else if (const auto* interest = profile.as<StoryInstructionProfileIfPlayerHasInterest>()) {
        targets.push_back(interest->nextSatisfied);
    } else if (const auto* choice = profile.as<StoryInstructionProfileChoice>()) {
        for (const DialogueOption& option : choice->options) targets.push_back(option.next);
    } else if (const auto* pick = profile.as<StoryInstructionProfileChooseNPC>()) {
        for (const ChooseNPCOption& option : pick->options) targets.push_back(option.next);
    }
    return targets;
}

}  // namespace

// With position 4, id 0 gives 5, an id that sits at index 12 gives 12, and an unknown id gives 5
// again. The result may lie one past the end of the script, which callers have to check.
int StoryEngine::indexAfter(int position, int id) const {
    return id == kFollowing ? position + 1 : findIndexOf(id).value_or(position + 1);
}

std::vector<int> StoryEngine::successorsOf(int position) const {
    const StoryInstructionProfile* profile = profileAt(position);
    // An unknown entry is simply passed over. The same line covers kNotStarted: from -1 the only
    // successor is 0, the first instruction.
    if (!profile) return {position + 1};

    // May hold the same index more than once, for instance when two options lead to one place;
    // upcomingProfiles sorts that out.
    std::vector<int> successors{indexAfter(position, profile->next)};
    for (const int target : branchTargetsOf(*profile)) successors.push_back(indexAfter(position, target));
    return successors;
}

// A breadth-first walk, so that every branch is looked into as far as the others.
std::vector<const StoryInstructionProfile*> StoryEngine::upcomingProfiles(int steps) const {
    std::vector<const StoryInstructionProfile*> upcoming;
    // Starts with the current step, so a loop in the script does not list it as upcoming.
    std::set<int> seen{index};
    std::deque<std::pair<int, int>> toVisit;
    for (const int successor : successorsOf(index)) toVisit.emplace_back(successor, 1);

    while (!toVisit.empty()) {
        const auto [position, depth] = toVisit.front();
        toVisit.pop_front();
        // The insertion comes last, so only positions within reach are marked. As the queue is
        // ordered by depth, the first visit is also the one with the fewest steps, and dropping
        // later ones loses nothing.
        if (depth > steps || position >= std::ssize(instructions) || !seen.insert(position).second) continue;

        if (const StoryInstructionProfile* profile = profileAt(position)) {
            upcoming.push_back(profile);
            if (const auto* spawn = profile->as<StoryInstructionProfileSpawn>()) {
                // Children have no position in the script, so they use up no step; the walk goes
                // on from the spawn itself.
                for (const auto& child : spawn->children) upcoming.push_back(child.get());
            }
        }
        for (const int successor : successorsOf(position)) toVisit.emplace_back(successor, depth + 1);
    }
    // The pointers are borrowed from the script and last only as long as it holds the profiles.
    return upcoming;
}
