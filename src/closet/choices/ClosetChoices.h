#pragma once

#include <functional>
#include <string>

#include "closet/choices/ClosetTables.h"
#include "model/looks/PlayerLook.h"
#include "platform/base/AutoManagedPtr.h"

class SeasonState;
struct CharacterLookProfile;

/// What one closet offers, and which of it is selected: the closet without its screen (docs/closet.md). Lists are
/// those of the present gender, and a selection is a position in its list. GL thread only.
class ClosetChoices {
public:
    /// The position of a category in which nothing is worn.
    static constexpr int kNothing = -1;

    struct Occasion {
        int castId = kPlayerId;
        bool isAvatarCreation = false;
        bool isOutsideStory = false;
    };

    ClosetChoices() = default;
    /// Adds to `offered` what the occasion calls for, and selects what the cast member is to wear first.
    ClosetChoices(SeasonState& season, const Occasion& occasion, const LookOptionsByGender& offered);

    // What is offered

    CharacterGender getGender() const { return gender; }
    /// Goes over to the other gender's lists, with the selections of its working look.
    void switchGender(CharacterGender newGender);
    const std::set<ClosetTabs>& getVisibleTabs() const { return visibleTabs; }
    const std::set<ChangeLookType>& getVisibleLookTypes() const { return visibleLookTypes; }
    std::vector<ChangeLookType> getSubCategories(ClosetTabs tab) const;
    /// Outfits when the tab has no such sub-category.
    ChangeLookType getLookTypeForTab(ClosetTabs tab, int subCategory) const;
    /// Bodies are those of both genders, the female ones first.
    std::vector<int> getAllOptions(ChangeLookType type) const;
    /// What the grid shows: only the faces with the chosen mouth, and the mouths of the chosen face.
    std::vector<int> getUpdatedOptions(ChangeLookType type) const;
    const std::vector<int>& getColorIds(ChangeColorType row) const;
    std::string getThumbName(ChangeLookType type, int id) const;

    // What is selected. A local index is a position among the updated options.

    int getSelectedIndex(ChangeLookType type) const;
    /// 0 when nothing is selected.
    int getIdForSelectedIndex(ChangeLookType type) const;
    int getRealIndex(ChangeLookType type, int id, int localIndex) const;
    int getLocalSelectedIndex(ChangeLookType type, const std::vector<int>& shown) const;
    void selectLookIndexes(ChangeLookType type, int id, int localIndex);
    void deselect(ChangeLookType type) { selectedIndexes[type] = kNothing; }
    int getSelectedColorIndex(ChangeColorType row) const;
    /// 0 for a row that is not offered.
    int getSelectedColorId(ChangeColorType row) const;
    void selectColor(ChangeColorType row, int index);

    // Looks

    /// The working look: `currentLook`, or else the default one, in the first option of all that must be worn.
    PlayerLook* getOrCreateDefaultLookForCurrentGender(const PlayerLook* currentLook = nullptr);
    /// Selects at random, within the present gender, and gives an autoreleased look of that.
    PlayerLook* generateRandomLook();

private:
    using ItemVisitor = std::function<void(ChangeLookType, const CharacterLookProfile&)>;

    bool isPlayer() const { return occasion.castId == kPlayerId; }
    std::vector<int>& listOf(ChangeLookType type) { return lookOptions[gender][type]; }
    const std::vector<int>& getBodies() const { return gender == CharacterGender::Female ? femaleBodies : maleBodies; }

    void loadData(SeasonState& season, const PlayerLook* currentLook);
    void addEquippedPersistentAccessoriesToLooks(const PlayerLook& currentLook);
    static void forEachAchievementItem(const SeasonState& season, const ItemVisitor& visit);
    void addAchievementItemsToLooks(SeasonState& season);
    void moveAchievementIdsToFront(const SeasonState& season);
    void loadCreationOptions();
    void findVisibleTabs();
    void loadPlayerColors(const PlayerLook* currentLook);
    void loadColorDataAndSelectIndex(ChangeColorType row, int selectedColorId);
    void removeInvalidLooks();
    void moveOrInsertIdToFront(ChangeLookType type, int id, bool insertIfEmpty);
    void moveOrInsertIdAfterFront(ChangeLookType type, int id);

    void resetSelectedIndexes();
    void putOnBody(PlayerLook& look, int bodyId) const;
    void updateLookColor(ChangeLookType type, PlayerLook& look, int id) const;
    void writeColor(PlayerLook& look, ChangeColorType row) const;

    void randomizeColor(ChangeColorType row);
    void randomizeBody(PlayerLook& look);
    void randomizeType(PlayerLook& look, ChangeLookType type);
    bool shouldRandomize(ChangeLookType type) const;

    Occasion occasion;
    CharacterGender gender = CharacterGender::Female;
    LookOptionsByGender lookOptions;
    std::vector<int> femaleBodies;
    std::vector<int> maleBodies;
    std::map<ChangeColorType, std::vector<int>> colorIds;
    std::map<ChangeLookType, float> randomChances;
    std::set<ClosetTabs> visibleTabs;
    std::set<ChangeLookType> visibleLookTypes;
    std::map<CharacterGender, AutoManagedPtr<PlayerLook>> defaultLooks;
    std::map<ChangeLookType, int> selectedIndexes;
    /// Without the lip colour, which is selected as an option.
    std::map<ChangeColorType, int> selectedColorIndexes;
};
