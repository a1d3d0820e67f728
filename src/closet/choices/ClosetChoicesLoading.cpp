/*
 * Builds what the closet offers one cast member. The constructor takes the offered lists, and
 * loadData then adds worn, achievement and makeup ids, finds the visible tabs, loads colour rows
 * and drops ids without a usable record. The front of a list stands for the worn item, and the
 * default look is built from those fronts. Achievement items move up after that, to second place,
 * and the indexes are reset once the lists have settled.
 */
#include <algorithm>

#include "closet/choices/ClosetChoices.h"
#include "core/publisher/PalvexController.h"
#include "model/data/GameProfile.h"
#include "model/data/Parameters.h"
#include "model/data/ValueLists.h"
#include "model/looks/ChangeLookHelper.h"
#include "model/looks/LookSlots.h"
#include "model/records/AppearanceProfiles.h"
#include "model/season/SeasonState.h"

namespace {

/// In place of a colour's id: any of the row.
constexpr int kRandomColor = 0;

const EngineValueMap& avatarOptions() {
    return Parameters::getSection("avatarOptions");
}

const EngineValueMap& starterLooks() {
    return valueMapForKey(avatarOptions(), "looks");
}

// Accessories need a record with at least one item id, and hairstyles and outfits need a record
// whose look contains that category. Other categories pass unchecked, and so does one that no tab
// has, because it counts as Outfits and not as an accessory.
bool isValidItem(ChangeLookType type, int id) {
    const bool isAccessory = getTabForLookType(type) == ClosetTabs::Accessories;
    if (!isAccessory && type != ChangeLookType::Hairstyle && type != ChangeLookType::Outfit) return true;

    const CharacterLookProfile* item = ChangeLookHelper::getLookForProfileType(type, id);
    return item && (isAccessory ? !item->look->itemIds.empty() : item->look->containsLookType(type));
}

}  // namespace

ClosetChoices::ClosetChoices(SeasonState& season, const Occasion& occasion, const LookOptionsByGender& offered)
    : occasion(occasion),
      gender(occasion.isAvatarCreation ? CharacterGender::Female : season.getGenderForCast(occasion.castId)),
      lookOptions(offered) {
    const PlayerLook* currentLook = season.getLookForCast(occasion.castId);
    loadData(season, currentLook);
    // Runs after loadData because it reads the front of each list, where the worn item has been
    // placed by then.
    getOrCreateDefaultLookForCurrentGender(currentLook);
    if (isPlayer()) moveAchievementIdsToFront(season);
    resetSelectedIndexes();
}

void ClosetChoices::loadData(SeasonState& season, const PlayerLook* currentLook) {
    if (currentLook) addEquippedPersistentAccessoriesToLooks(*currentLook);
    if (isPlayer()) {
        addAchievementItemsToLooks(season);
        ChangeLookHelper::fillMakeupLooksMap(lookOptions, starterLooks(), gender);
    }
    if (occasion.isAvatarCreation) {
        loadCreationOptions();
    } else if (currentLook) {
        // The false keeps a category closed when it offers nothing, so a worn style alone does not
        // open it. In a filled list, a worn id that was not offered is inserted at the front.
        moveOrInsertIdToFront(ChangeLookType::Hairstyle, currentLook->characterHairstyleId, false);
        moveOrInsertIdToFront(ChangeLookType::EyeShadow, currentLook->facialEyeshadowId, false);
        moveOrInsertIdToFront(ChangeLookType::EyebrowShape, currentLook->facialEyebrowId, false);
    }
    // Must come before the colours, since loadPlayerColors skips a category that is not yet in
    // visibleLookTypes.
    findVisibleTabs();
    if (isPlayer()) loadPlayerColors(currentLook);
    removeInvalidLooks();
}

// Outside a story, a worn accessory is entered even if its category offers nothing; within a story
// an empty category stays empty.
void ClosetChoices::addEquippedPersistentAccessoriesToLooks(const PlayerLook& currentLook) {
    for (const std::string& slot : persistentAccessorySlots) {
        const int id = GameProfile::get()->getAccessoriesProfileIdByItemId(currentLook.getItemId(slot));
        const ChangeLookType type = PlayerLook::persistentAccessoriesStringToChangeLookType(slot);
        if (id > 0 && type != ChangeLookType::None) moveOrInsertIdToFront(type, id, occasion.isOutsideStory);
    }
}

// Tries every unlocked id in each achievement category. One id can be visited several times, and a
// record found may lack the category, so the visitor has to check containsLookType itself.
void ClosetChoices::forEachAchievementItem(const SeasonState& season, const ItemVisitor& visit) {
    for (const int id : season.getUnlockedAchievementClothes()) {
        for (const ChangeLookType type : achievementLookTypes) {
            if (const CharacterLookProfile* item = ChangeLookHelper::getLookForProfileType(type, id))
                visit(type, *item);
        }
    }
}

void ClosetChoices::addAchievementItemsToLooks(SeasonState& season) {
    forEachAchievementItem(season, [&](ChangeLookType type, const CharacterLookProfile& item) {
        std::vector<int>& list = listOf(type);
        // An id whose look lacks the category leaves the list, and it leaves the season's
        // collection only if it was in the list.
        if (!item.look->containsLookType(type)) {
            if (std::erase(list, item.profileId) > 0) season.removeCollectedLook(item.profileId, type);
        } else if (std::ranges::find(list, item.profileId) == list.end()) {
            list.push_back(item.profileId);
        }
    });
}

// Each visited item goes to second place, so the last one visited ends nearest the front: with 5,
// 7, 8, 9 and the unlocked ids 8 then 9, the list becomes 5, 9, 8, 7.
void ClosetChoices::moveAchievementIdsToFront(const SeasonState& season) {
    forEachAchievementItem(season, [this](ChangeLookType type, const CharacterLookProfile& item) {
        if (item.look->containsLookType(type)) moveOrInsertIdAfterFront(type, item.profileId);
    });
}

void ClosetChoices::loadCreationOptions() {
    // findVisibleTabs skips Body, so its tab and category are entered by hand here.
    visibleTabs.insert(ClosetTabs::Body);
    visibleLookTypes.insert(ChangeLookType::Body);
    femaleBodies = intsForKey(avatarOptions(), "bodiesFemale");
    maleBodies = intsForKey(avatarOptions(), "bodiesMale");
    for (const auto& [key, chance] : valueMapForKey(avatarOptions(), "randomChances")) {
        randomChances.emplace(ChangeLookHelper::stringToChangeLookType(key), chance.asFloat());
    }
    ChangeLookHelper::fillLooksMap(lookOptions, starterLooks());
    // Skin and eyes are loaded here because loadPlayerColors covers the other four rows.
    loadColorDataAndSelectIndex(ChangeColorType::Skin, kRandomColor);
    loadColorDataAndSelectIndex(ChangeColorType::Eye, kRandomColor);
}

void ClosetChoices::findVisibleTabs() {
    for (const auto& [tab, types] : closetTabLookTypes) {
        if (tab == ClosetTabs::Body) continue;
        for (const ChangeLookType type : types) {
            if (getAllOptions(type).empty()) continue;
            visibleTabs.insert(tab);
            visibleLookTypes.insert(type);
        }
    }
}

void ClosetChoices::loadPlayerColors(const PlayerLook* currentLook) {
    constexpr std::pair<ChangeLookType, ChangeColorType> kRows[] = {
        {ChangeLookType::LipColor, ChangeColorType::Lip},
        {ChangeLookType::EyeShadow, ChangeColorType::Eyeshadow},
        {ChangeLookType::EyebrowShape, ChangeColorType::Eyebrow},
        {ChangeLookType::Hairstyle, ChangeColorType::Hair},
    };
    for (const auto& [type, row] : kRows) {
        // A hidden category gets no entry in colorIds here, which updateLookColor takes as a sign
        // to leave the style id alone.
        if (!visibleLookTypes.contains(type)) continue;
        // A worn colour id of 0 equals kRandomColor, so that row gets a random colour as well.
        loadColorDataAndSelectIndex(row, currentLook ? currentLook->getColorId(row) : kRandomColor);
    }
}

// Appends to the row without clearing it, so loading a row twice would double its ids.
void ClosetChoices::loadColorDataAndSelectIndex(ChangeColorType row, int selectedColorId) {
    const auto& records = GameProfile::get()->getProfiles(ChangeLookHelper::getProfileKindForColorType(row));
    std::vector<int>& ids = colorIds[row];
    for (const CharacterColorProfile* color : GameProfile::getColorPickerColors(records)) {
        ids.push_back(color->profileId);
    }

    if (selectedColorId == kRandomColor) return randomizeColor(row);
    // With ids 4, 9, 12 and a worn 9, index 1 is selected. A worn colour that the picker does not
    // offer selects nothing here.
    const auto worn = std::ranges::find(ids, selectedColorId);
    if (worn != ids.end()) selectColor(row, static_cast<int>(worn - ids.begin()));
}

// Checks the lists of every gender, not just the current one. The set reports an id once even if
// it fails in several lists, in rising order: 12 and 7 end the breadcrumb with "7,12,".
void ClosetChoices::removeInvalidLooks() {
    std::set<int> badIds;
    for (auto& [listGender, lists] : lookOptions) {
        for (auto& [type, list] : lists) {
            std::erase_if(list, [&, itemType = type](int id) {
                const bool isBad = !isValidItem(itemType, id);
                if (isBad) badIds.insert(id);
                return isBad;
            });
        }
    }
    if (badIds.empty()) return;

    std::string breadcrumb = "Closet menu bad Ids: ";
    for (const int id : badIds) breadcrumb.append(std::to_string(id)).append(",");
    PalvexController::leaveBreadcrumb(breadcrumb);
}

void ClosetChoices::moveOrInsertIdToFront(ChangeLookType type, int id, bool insertIfEmpty) {
    std::vector<int>& list = listOf(type);
    if (id == 0 || (list.empty() && !insertIfEmpty)) return;
    // Erasing first keeps the id unique: moving 9 to the front of 3, 9, 5 gives 9, 3, 5.
    std::erase(list, id);
    list.insert(list.begin(), id);
}

// The front belongs to the item that is worn.
void ClosetChoices::moveOrInsertIdAfterFront(ChangeLookType type, int id) {
    std::vector<int>& list = listOf(type);
    // An id already in front must stay there; erasing it and inserting it second would hand the
    // front to another item.
    if (id == 0 || (!list.empty() && list.front() == id)) return;
    std::erase(list, id);
    list.insert(list.empty() ? list.end() : list.begin() + 1, id);
}
