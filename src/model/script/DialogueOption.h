#pragma once

#include <optional>
#include <string>

#include "model/records/CharacterTypes.h"
#include "platform/base/EngineValue.h"

/// The options that a script puts before the player. Plain values.

/// One answer of a choice.
struct DialogueOption {
    struct Personality {
        PersonalityType type;
        int points;
    };

    DialogueOption() = default;
    explicit DialogueOption(const EngineValueMap& map);

    /// The id of the instruction to go on with; 0 means the following one.
    int next = 0;
    /// As written, and with its notes expanded, which happens each time the choice is shown.
    std::string text;
    std::string shownText;
    /// Typed after the question once this option is picked.
    std::string fillText;
    int gainRelationshipPoints = 0;
    /// Only for an option that gives personality points.
    std::optional<Personality> personality;
    /// The wording in the chapter's recap, and how many players in a hundred picked it.
    std::string endScreenText;
    float pickRate = 0;
    bool isAffectingPrizeMoney = false;
};

/// One character whom the player can pick.
struct ChooseNPCOption {
    explicit ChooseNPCOption(const EngineValueMap& map);

    int characterId;
    int next;
};
