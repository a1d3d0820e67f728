#pragma once

#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "model/looks/LookTypes.h"
#include "platform/base/EngineRef.h"
#include "platform/base/EngineValue.h"

/// The look of one character, the player or a cast member: the item in each slot, six colours and the body type.
/// It also names the files that draw its items. Saved. One thread at a time.
class PlayerLook : public EngineRef, public EngineClonable {
public:
    /// By slot name.
    using ItemIds = std::map<std::string, int, std::less<>>;

    static constexpr int kDefaultSkinColorId = 97000;
    static constexpr int kDefaultHairColorId = 97200;
    static constexpr int kDefaultEyeColorId = 97400;
    static constexpr int kDefaultLipColorId = 97500;
    static constexpr int kDefaultEyeshadowColorId = 97600;
    static constexpr int kDefaultEyebrowColorId = 97700;

    PlayerLook() = default;
    /// From design data, which has the keys of the save.
    explicit PlayerLook(const EngineValueMap& map) { init(map); }
    static PlayerLook* create(const EngineValueMap& map = {});
    bool init(const EngineValueMap& map);
    /// Both are autoreleased.
    PlayerLook* clone() const override;
    PlayerLook* copy() const { return clone(); }

    /// The id of the version that fits this body; 0 for an empty slot.
    int getItemId(std::string_view slot) const;
    /// Takes the id of an item's first version. An id of 0 or below empties the slot.
    void setItemId(int id, const std::string& slot);
    void removeItems(const std::vector<std::string>& slots);
    void removeItemsByLookType(ChangeLookType type);
    /// Replaces the items of one category by the other look's.
    void addFromLook(const PlayerLook* other, ChangeLookType type);
    bool containsLookType(ChangeLookType type) const;
    /// Spectacles, eye patches, hearing aids and piercings stay.
    void removeAllAccessories();
    static ChangeLookType persistentAccessoriesStringToChangeLookType(std::string_view slot);

    std::set<int> getAllItems() const;
    /// Of an item that is cut to fit, adds every version or that for `forBodyType`, which may be `kOwnBodyType`.
    void insertAllItems(std::set<int>& ids, bool allBodies, BodyType forBodyType) const;

    static bool shouldUseAtlas(std::string_view slot);
    static bool isClothes(std::string_view slot);
    static bool isAccesories(std::string_view slot);
    /// The slot with its "clothes-" or "accessories-" prefix.
    static std::string getSlotNameByType(std::string_view slot);
    /// An empty slot gives no name, unless it is drawn from an atlas: then it gives that of item 0.
    std::string getFileName(std::string_view slot) const;
    std::string getAtlasFileName(std::string_view slot) const;
    static std::string getImageFileName(int id, std::string_view slot);

    /// None of these counts the body type. No look equals null.
    bool areItemsEqual(const PlayerLook* other) const;
    bool areColorsEqual(const PlayerLook* other) const;
    bool isEqual(const PlayerLook* other) const { return areColorsEqual(other) && areItemsEqual(other); }

    int getCharacterSkinColorId() const { return orDefault(characterSkinColorId, kDefaultSkinColorId); }
    int getCharacterHairColorId() const { return orDefault(characterHairColorId, kDefaultHairColorId); }
    int getCharacterEyeColorId() const { return orDefault(characterEyeColorId, kDefaultEyeColorId); }
    int getCharacterLipColorId() const { return orDefault(characterLipColorId, kDefaultLipColorId); }
    int getCharacterEyeshadowColorId() const { return orDefault(characterEyeshadowColorId, kDefaultEyeshadowColorId); }
    int getCharacterEyebrowColorId() const { return orDefault(characterEyebrowColorId, kDefaultEyebrowColorId); }
    /// The same six by their row. `ChangeColorType::None` reads as 0 and sets nothing.
    int getColorId(ChangeColorType type) const;
    void setColorId(ChangeColorType type, int colorId);

    const char* encodeType() const override;
    void encode(Encoder& encoder) const override;
    void initWithDecoder(Decoder& decoder) override;

    /// As stored: without the body type, and without the colours' defaults.
    ItemIds itemIds;
    int slotToSkinColorMapId = 0;
    int characterSkinColorId = 0;
    int characterHairColorId = 0;
    int characterHairstyleId = 0;
    int characterEyeColorId = 0;
    int characterLipColorId = 0;
    int characterEyeshadowColorId = 0;
    int characterEyebrowColorId = 0;
    int facialEyeshadowId = 0;
    int facialEyebrowId = 0;
    BodyType bodyType = 0;

private:
    static int orDefault(int colorId, int fallback) { return colorId > 0 ? colorId : fallback; }
};
