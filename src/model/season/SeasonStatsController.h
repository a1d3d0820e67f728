#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "model/records/CharacterTypes.h"
#include "platform/base/EngineRef.h"

struct DialogueOption;
struct StoryInstructionProfileChoice;

/// One line of a chapter's recap: a choice that mattered, and what the player picked.
struct MeaningfulChoiceData {
    MeaningfulChoiceData(int pickedOptionIndex, int characterId, const std::vector<DialogueOption>& choiceOptions);

    int pickedOptionIndex;
    int characterId;
    /// Each option's wording in the recap, and how many players in a hundred picked it.
    std::vector<std::pair<std::string, float>> options;
};

/// Records the player's picks in the meaningful choices, and serves the recap of a chapter. It keeps nothing itself;
/// a season or chapter without a state records and gives nothing. `GameState` owns it. GL thread only.
class SeasonStatsController : public EngineRef {
public:
    using MeaningfulChoices = std::vector<MeaningfulChoiceData>;

    /// Null while there is no game state.
    static SeasonStatsController* get();

    void onDialogOptionPicked(int seasonId, int conversationId, const StoryInstructionProfileChoice* choice,
                              int optionIndex);
    /// -1 when none is recorded.
    int getPickedOptionIndex(int seasonId, int conversationId, const std::string& choiceId) const;
    /// In the order of the script; never null.
    std::shared_ptr<MeaningfulChoices> getMeaningfulChoicesForConversation(int seasonId, int conversationId) const;
    /// The favourite among the options that the player did not pick; 0 when nobody picked any of them.
    static int getPopularOptionIndex(const MeaningfulChoiceData& data);

    void addPersonalityPoints(int seasonId, PersonalityType type, int points);
};
