/*
 * Answers what the closet offers and what is selected, using lists of item ids and positions in
 * them. A stored position refers to the full list, while the grid shows a filtered one for faces
 * and mouths, so methods convert between the two through the item's id. Face and mouth are two
 * views of one head item, and selecting in either moves both.
 */
#include "closet/choices/ClosetChoices.h"

#include <algorithm>

namespace {

// A head item's id ends in two digits for its face and two for its mouth.
constexpr int kMouths = 100;
constexpr int kHeads = 100 * kMouths;

// For head 120345, 120345 % 10000 is 345, and 345 / 100 gives face 3; the mouth is 120345 % 100,
// which is 45.
int faceNumber(int headId) {
    return headId % kHeads / kMouths;
}

int mouthNumber(int headId) {
    return headId % kMouths;
}

int positionOf(int id, const std::vector<int>& list, int fallback) {
    const auto found = std::ranges::find(list, id);
    return found != list.end() ? static_cast<int>(found - list.begin()) : fallback;
}

// `kNothing` is -1 and so gives 0, as does a position past the end of the list.
int idAt(const std::vector<int>& list, int position) {
    return position >= 0 && position < std::ssize(list) ? list[position] : 0;
}

/// An empty value for a key that the map lacks.
template <class Map>
const typename Map::mapped_type& entryOf(const Map& map, typename Map::key_type key) {
    // Static, so that the returned reference stays valid after the call. In a map of positions it
    // makes a category without an entry read as position 0.
    static const typename Map::mapped_type none{};
    const auto entry = map.find(key);
    return entry != map.end() ? entry->second : none;
}

}  // namespace

void ClosetChoices::switchGender(CharacterGender newGender) {
    gender = newGender;
    // Must follow the change of gender, because the working look that it reads is that of the
    // present gender.
    resetSelectedIndexes();
}

std::vector<ChangeLookType> ClosetChoices::getSubCategories(ClosetTabs tab) const {
    std::vector<ChangeLookType> types = entryOf(closetTabLookTypes, tab);
    // Positions count visible types only: if the second of three types is hidden, sub-category 1
    // is the third.
    std::erase_if(types, [this](ChangeLookType type) { return !visibleLookTypes.contains(type); });
    return types;
}

ChangeLookType ClosetChoices::getLookTypeForTab(ClosetTabs tab, int subCategory) const {
    const std::vector<ChangeLookType> types = getSubCategories(tab);
    return subCategory >= 0 && subCategory < std::ssize(types) ? types[subCategory] : ChangeLookType::Outfit;
}

std::vector<int> ClosetChoices::getAllOptions(ChangeLookType type) const {
    if (type != ChangeLookType::Body) return entryOf(entryOf(lookOptions, gender), type);

    // A male body's position is its own index plus the number of female bodies: after three female
    // ones, the first male body is at 3.
    std::vector<int> bodies = femaleBodies;
    bodies.insert(bodies.end(), maleBodies.begin(), maleBodies.end());
    return bodies;
}

std::vector<int> ClosetChoices::getUpdatedOptions(ChangeLookType type) const {
    std::vector<int> options = getAllOptions(type);
    // With heads 101, 102 and 201 on offer and 101 selected, the mouth grid shows 101 and 102,
    // which share face 1, and the face grid shows 101 and 201, which share mouth 1.
    if (type == ChangeLookType::MouthShape) {
        const int face = faceNumber(getIdForSelectedIndex(ChangeLookType::FaceShape));
        std::erase_if(options, [face](int id) { return faceNumber(id) != face; });
    } else if (type == ChangeLookType::FaceShape) {
        const int mouth = mouthNumber(getIdForSelectedIndex(ChangeLookType::MouthShape));
        std::erase_if(options, [mouth](int id) { return mouthNumber(id) != mouth; });
    }
    return options;
}

const std::vector<int>& ClosetChoices::getColorIds(ChangeColorType row) const {
    return entryOf(colorIds, row);
}

std::string ClosetChoices::getThumbName(ChangeLookType type, int id) const {
    std::string name;
    switch (type) {
        case ChangeLookType::LipColor:
            name.append(gender == CharacterGender::Female ? "60" : "61").append(std::to_string(id));
            break;
        // Head 120345 gives 120345 - 3 * 100 = 120045 for its mouth, whichever face it has, and
        // 1203 followed by 99 for its face, whichever mouth it has.
        case ChangeLookType::MouthShape: name = std::to_string(id - faceNumber(id) * kMouths); break;
        case ChangeLookType::FaceShape: name = std::to_string(id / kMouths) + "99"; break;
        default: name = std::to_string(id);
    }
    return name + "_thumb.png";
}

int ClosetChoices::getSelectedIndex(ChangeLookType type) const {
    return entryOf(selectedIndexes, type);
}

int ClosetChoices::getIdForSelectedIndex(ChangeLookType type) const {
    return idAt(getAllOptions(type), getSelectedIndex(type));
}

int ClosetChoices::getRealIndex(ChangeLookType type, int id, int localIndex) const {
    // Other categories are shown unfiltered, so their local and real positions are the same.
    return isFaceOrMouth(type) ? positionOf(id, getAllOptions(type), localIndex) : localIndex;
}

int ClosetChoices::getLocalSelectedIndex(ChangeLookType type, const std::vector<int>& shown) const {
    const int selected = getSelectedIndex(type);
    // If the full list is 101, 102, 201 and the selected position is 2, the face grid shows 101
    // and 201, and the local position is 1.
    return isFaceOrMouth(type) ? positionOf(getIdForSelectedIndex(type), shown, selected) : selected;
}

void ClosetChoices::selectLookIndexes(ChangeLookType type, int id, int localIndex) {
    if (!isFaceOrMouth(type)) {
        selectedIndexes[type] = localIndex;
        return;
    }
    // The id names a whole head, so both views must point to it; the filters in
    // `getUpdatedOptions` read one view to narrow the other.
    for (const ChangeLookType view : {ChangeLookType::FaceShape, ChangeLookType::MouthShape}) {
        selectedIndexes[view] = getRealIndex(view, id, localIndex);
    }
}

int ClosetChoices::getSelectedColorIndex(ChangeColorType row) const {
    return row == ChangeColorType::Lip ? getSelectedIndex(ChangeLookType::LipColor)
                                       : entryOf(selectedColorIndexes, row);
}

int ClosetChoices::getSelectedColorId(ChangeColorType row) const {
    return idAt(getColorIds(row), getSelectedColorIndex(row));
}

// Must choose between the two maps just as `getSelectedColorIndex` does, or a chosen lip colour
// would not be read back.
void ClosetChoices::selectColor(ChangeColorType row, int index) {
    (row == ChangeColorType::Lip ? selectedIndexes[ChangeLookType::LipColor] : selectedColorIndexes[row]) = index;
}

void ClosetChoices::resetSelectedIndexes() {
    const PlayerLook* look = getOrCreateDefaultLookForCurrentGender();
    for (const ChangeLookType type : visibleLookTypes) {
        // These categories keep the selection they had.
        if (thumbPickColorTypes.contains(type)) continue;
        // Position 0 stands for the worn item, which holds only while that item is at the front of
        // its list.
        selectedIndexes[type] = canSubcategoryBeDeselected(type) && !look->containsLookType(type) ? kNothing : 0;
    }
}
