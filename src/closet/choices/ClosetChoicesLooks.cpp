/*
 * Turns the lists, colours and chances into looks: one default look for each gender, kept in
 * defaultLooks, and a new random look at each request. Both put items on and then write style and
 * colour ids from the selected colours, so colours have to be chosen before a look is filled.
 * Making a random look also moves the selected indexes, so that the closet's selection follows the
 * look it returns.
 */
#include "closet/choices/ClosetChoices.h"
#include "core/random/SqRandom.h"
#include "model/looks/ChangeLookHelper.h"
#include "model/looks/DefaultLooks.h"
#include "model/records/AppearanceProfiles.h"

namespace {

constexpr std::uint32_t kChanceSteps = 10'000'000;

/// The list must not be empty.
int randomPositionIn(const std::vector<int>& list) {
    return static_cast<int>(SqRandom::getInt(static_cast<std::uint32_t>(list.size())));
}

// A colour record alone is enough. putOn has nothing to add for such an id, and its effect can
// come through updateLookColor instead.
bool hasRecord(ChangeLookType type, int id) {
    return ChangeLookHelper::getLookForProfileType(type, id) ||
           ChangeLookHelper::getColorProfileForLookTypeThumbPickCase(type, id);
}

void putOn(PlayerLook& look, ChangeLookType type, int id) {
    if (const CharacterLookProfile* item = ChangeLookHelper::getLookForProfileType(type, id)) {
        look.addFromLook(item->look, type);
    }
}

}  // namespace

// The look is built on the first call for a gender; later calls return it and ignore currentLook.
PlayerLook* ClosetChoices::getOrCreateDefaultLookForCurrentGender(const PlayerLook* currentLook) {
    AutoManagedPtr<PlayerLook>& look = defaultLooks[gender];
    if (look) return look;

    look = currentLook ? currentLook->copy() : getDefaultPlayerLook(gender);
    if (!getBodies().empty()) putOnBody(*look, getBodies().front());
    for (const auto& [type, list] : lookOptions[gender]) {
        if (list.empty() || !hasRecord(type, list.front())) continue;
        updateLookColor(type, *look, list.front());
        // A category that may be left empty keeps whatever the starting look has, so its front
        // item is not forced on.
        if (!canSubcategoryBeDeselected(type)) putOn(*look, type, list.front());
    }
    return look;
}

void ClosetChoices::putOnBody(PlayerLook& look, int bodyId) const {
    putOn(look, ChangeLookType::Body, bodyId);
    // Written after the body, so that the selected skin has the last word.
    writeColor(look, ChangeColorType::Skin);
}

void ClosetChoices::updateLookColor(ChangeLookType type, PlayerLook& look, int id) const {
    const auto writeStyle = [&](int& styleId, ChangeColorType row) {
        // The style id is stored only if the row's colours were loaded.
        if (colorIds.contains(row)) styleId = id;
        writeColor(look, row);
    };
    switch (type) {
        case ChangeLookType::Hairstyle: return writeStyle(look.characterHairstyleId, ChangeColorType::Hair);
        case ChangeLookType::EyebrowShape: return writeStyle(look.facialEyebrowId, ChangeColorType::Eyebrow);
        case ChangeLookType::EyeShadow: return writeStyle(look.facialEyeshadowId, ChangeColorType::Eyeshadow);
        case ChangeLookType::EyelidShape: return writeColor(look, ChangeColorType::Eye);
        case ChangeLookType::LipColor: return writeColor(look, ChangeColorType::Lip);
        default: return;
    }
}

void ClosetChoices::writeColor(PlayerLook& look, ChangeColorType row) const {
    // 0 stands for no selected colour, and the look then keeps the one it has.
    if (const int colorId = getSelectedColorId(row)) look.setColorId(row, colorId);
}

PlayerLook* ClosetChoices::generateRandomLook() {
    using enum ChangeColorType;
    // Colours are drawn first because the steps below write the selected ones into the look.
    for (const ChangeColorType row : {Skin, Hair}) randomizeColor(row);
    if (isPlayer()) {
        for (const ChangeColorType row : {Eye, Lip, Eyeshadow, Eyebrow}) randomizeColor(row);
    }

    PlayerLook* look = PlayerLook::create();
    randomizeBody(*look);
    for (const auto& [type, list] : lookOptions[gender]) {
        if (type != ChangeLookType::Body) randomizeType(*look, type);
    }
    return look;
}

void ClosetChoices::randomizeColor(ChangeColorType row) {
    if (!getColorIds(row).empty()) selectColor(row, randomPositionIn(getColorIds(row)));
}

void ClosetChoices::randomizeBody(PlayerLook& look) {
    if (getBodies().empty()) {
        look.addFromLook(getOrCreateDefaultLookForCurrentGender(), ChangeLookType::Body);
        return writeColor(look, ChangeColorType::Skin);
    }
    const int position = randomPositionIn(getBodies());
    // The body index runs through the female bodies and then the male ones: after 3 female bodies,
    // the male body at position 1 has index 4.
    const int bodiesBefore = gender == CharacterGender::Female ? 0 : static_cast<int>(femaleBodies.size());
    selectedIndexes[ChangeLookType::Body] = bodiesBefore + position;
    putOnBody(look, getBodies()[position]);
}

void ClosetChoices::randomizeType(PlayerLook& look, ChangeLookType type) {
    const std::vector<int> options = getUpdatedOptions(type);
    if (options.empty()) return;
    // The position counts within the updated options, which may differ from lookOptions. The
    // record is checked before anything changes, so an unknown id leaves look and selection as
    // they were.
    const int position = randomPositionIn(options);
    const int id = options[position];
    if (!hasRecord(type, id)) return;

    if (!canSubcategoryBeDeselected(type) || shouldRandomize(type)) {
        selectLookIndexes(type, id, position);
        putOn(look, type, id);
    } else {
        deselect(type);
        look.removeItemsByLookType(type);
    }
    updateLookColor(type, look, id);
}

// A category without an entry in randomChances is put on every time; otherwise the draw must fall
// below its chance.
bool ClosetChoices::shouldRandomize(ChangeLookType type) const {
    const auto chance = randomChances.find(type);
    return chance == randomChances.end() || SqRandom::getProbability(kChanceSteps) < chance->second;
}
