#pragma once

#include <set>
#include <string>
#include <utility>

#include "model/records/Profile.h"
#include "model/records/ProfileKind.h"
#include "model/script/StoryInstructionProfile.h"

struct CharacterLookProfile;

/// The design record of one chapter or bonus conversation. It also keeps the parsed script, and knows what must be
/// downloaded before it can be read. GL thread only.
class ConversationProfile : public LocalizedProfile {
public:
    static constexpr const char* kKind = ProfileKind::kConversations;

    explicit ConversationProfile(const EngineValueMap& record);
    void setLocalizedText(const EngineValueMap& localized) override;

    bool isUpcoming() const { return upcomingTimestamp > 0; }

    /// Reads the script unless it is already here. An entry of an unknown type is null, so that the rest keep their
    /// places.
    const StoryInstructionProfiles& getInstructions();
    /// The next `getInstructions` reads the file again.
    void clearInstructions();
    std::string getInstructionsFileName() const;

    /// Every download item of the chapter: those of its script, its first place and the skeletons.
    std::set<int> getRequiredItems();
    /// What the script names, and what the active season's cast is wearing.
    std::set<int> getInstructionsRequiredItems();

    /// Whether the instruction dresses anybody but the player, and that character's body type, or -1.
    static std::pair<bool, int> isNpcSingleBodyClothes(const StoryInstructionProfile& instruction);
    static void fillCharacterLookItems(std::set<int>& itemIds, const CharacterLookProfile& item, bool allBodies,
                                       int bodyType);

    std::string description;
    std::string shortDescription;
    std::string title;
    int placeId;
    bool upcomingMonthYearFormat;
    /// Above 0 for a chapter that is announced but not released.
    double upcomingTimestamp;

private:
    StoryInstructionProfiles instructions;
};
