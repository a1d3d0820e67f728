#pragma once

#include <string>

/// What happened at one pick of a choice: the reading screen fills it in, and analytics reports it. A plain value.
struct ChoiceData {
    /// The kinds; the last one that applies wins.
    static constexpr const char* kStoryKind = "Story";
    static constexpr const char* kStatKind = "Stat";
    static constexpr const char* kRuleBreakKind = "Rule break";

    static constexpr const char* kFriendMeter = "friendMeter";
    static constexpr const char* kLoveMeter = "loveMeter";

    int optionIndex = 0;
    int seasonId = 0;
    int chapterIndex = 0;
    int conversationId = 0;
    std::string kind = kStoryKind;
    std::string choiceId;
    std::string optionText;
    std::string questionText;
    /// The character's total after the pick.
    int relationshipPoints = 0;
    /// The relationship or personality points given.
    int points = 0;
    int characterId = 0;
    std::string characterName;
    /// One of the two meters above, or the name of a personality type.
    std::string meterName;
};
