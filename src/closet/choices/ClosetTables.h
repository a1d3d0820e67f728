#pragma once

#include <map>
#include <set>
#include <vector>

#include "model/looks/LookTypes.h"

/// Which categories and colours the closet shows where, and the rules by which they are worn. Constant, so any thread.

/// The layout's tab buttons carry these numbers as tags.
enum class ClosetTabs { Body = 0, SkinFeatures, Face, Hair, MakeUp, Tattoos, Outfits, Accessories };

/// The sub-categories of each tab, in the order in which they are shown.
extern const std::map<ClosetTabs, std::vector<ChangeLookType>> closetTabLookTypes;
/// The colours that a tab shows in place of sub-categories.
extern const std::map<ClosetTabs, ChangeColorType> tabColorTypes;
/// The colours that open with a sub-category.
extern const std::map<ChangeLookType, ChangeColorType> lookTypeColorTypes;
/// Categories whose options are colours.
extern const std::map<ChangeLookType, ChangeColorType> thumbPickColorTypes;

/// May be left empty.
extern const std::set<ChangeLookType> deselectableLookTypes;
/// Their items go into the season's collection.
extern const std::set<ChangeLookType> collectableLookTypes;
/// Where the clothes won with achievements are offered.
extern const std::set<ChangeLookType> achievementLookTypes;
/// Eyewear: a tap on one kind takes off the others.
extern const std::set<ChangeLookType> singularChoiceLookTypes;

/// `ChangeColorType::None` where the table has no entry.
template <class Key>
ChangeColorType colorTypeIn(const std::map<Key, ChangeColorType>& table, Key key) {
    const auto entry = table.find(key);
    return entry != table.end() ? entry->second : ChangeColorType::None;
}

/// Outfits for a category that no tab has.
ClosetTabs getTabForLookType(ChangeLookType type);

inline bool canSubcategoryBeDeselected(ChangeLookType type) {
    return deselectableLookTypes.contains(type);
}

/// The face shape and the mouth are two views of one item.
inline bool isFaceOrMouth(ChangeLookType type) {
    return type == ChangeLookType::FaceShape || type == ChangeLookType::MouthShape;
}
