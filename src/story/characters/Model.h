#pragma once

#include <array>
#include <functional>
#include <map>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "model/looks/PlayerLook.h"
#include "model/records/CharacterTypes.h"
#include "story/characters/AtlasLease.h"
#include "story/characters/ModelTypes.h"
#include "story/stage/objects/LevelObject.h"

struct SkeletonData;
class VeskSkeletonAnimation;
struct CharacterColorProfile;
struct CharacterProfile;

/// A person: a skeleton dressed in a look, with a face that changes, for the stage, the closet and the pictures
/// (docs/stage.md). Looks that are handed in are read and never kept. GL thread only.
class Model : public LevelNode<EngineNode> {
public:
    /// The object ids of a place file that mean more than a blank figure.
    static constexpr int kPlayerObjectId = 1;
    static constexpr int kPlayerLookObjectId = 2;
    static constexpr int kFirstCharacterId = 5000;

    /// The slot whose centre is the middle of the face.
    static constexpr const char* kHeadSlot = "head-neutral";
    /// How much a male figure is scaled down to stand beside a female one.
    static constexpr float kMaleScale = 0.88f;

    static Model* create();
    static Model* create(EngineDictionary* entry, GameLayer* layer);
    static Model* create(CharacterGender gender, bool customFacials);
    static Model* create(const PlayerLook* look, CharacterGender gender, bool customFacials);
    /// In the character's look of the active season. Null for a null profile.
    static Model* create(const CharacterProfile* profile);
    /// In the player's look of the active season, and always on the female skeleton.
    static Model* createPlayer();

    Model();
    ~Model() override;
    bool init() override;
    bool init(EngineDictionary* entry, GameLayer* layer) override;
    bool init(CharacterGender gender, bool withCustomFacials);
    bool init(const PlayerLook* newLook, CharacterGender gender, bool withCustomFacials);
    bool init(const CharacterProfile* profile);
    bool initBlank();
    bool initPlayer();

    // Skeleton. A new one is undressed, unflipped and at the default scale.

    void loadSkeleton(const std::string& jsonFile, const std::string& atlasFile);
    void createSkeleton(const std::string& jsonFile, const std::string& atlasFile);
    void reloadSkeleton(CharacterGender gender);
    VeskSkeletonAnimation* getSkeleton() const { return skeleton; }
    const std::string& getSkeletonFile() const { return skeletonFile; }

    bool isGuySkeleton() const;
    /// The show's host has a skeleton with animations of her own, and wears no look.
    bool isHost() const;
    bool hasCustomFacials() const { return customFacials; }
    CharacterGender getGender() const { return isGuySkeleton() ? CharacterGender::Male : CharacterGender::Female; }
    /// Unscaled.
    EngineSize getModelSize() const;
    /// In the model's own space.
    EngineVec2 getCenterForSlot(std::string_view slot) const;

    std::string getGenderSkeletonName(CharacterGender gender) const;
    static std::string getSkeletonWithCustomFacialsName(CharacterGender gender);
    static std::string getSkeletonBasicName(CharacterGender gender);
    static PlayerLook* getDefaultPlayerLook(CharacterGender gender);
    static PlayerLook::ItemIds getDefaultClothes(CharacterGender gender);
    /// That of the active season, and the default one without a season state.
    static PlayerLook* getActivePlayerLook();

    // Dressing. An item whose files are missing leaves its slot empty.

    /// What the model wears: a look of its own.
    PlayerLook* getLook() const { return look; }
    /// The facial eyebrow and eyeshadow ids are not copied. Null changes nothing.
    void setLook(const PlayerLook* newLook);
    /// Takes everything off the skeleton; the worn look keeps its entries.
    void cleanLook();
    void addFromLook(const PlayerLook* source, ChangeLookType lookType);
    void removeFromLookType(ChangeLookType lookType);
    /// An id that is not above 0 only takes the slot's item off the skeleton, and gives false.
    bool loadItem(int id, const std::string& slot);

    /// These two put the worn look's item of a slot on the skeleton and take it off, and leave the look alone.
    bool loadAttachmentByType(const std::string& slot);
    bool removeItem(const std::string& slot);
    /// These three show pictures that are no part of the look.
    bool loadAttachmentFromAtlasFile(const std::string& file);
    bool loadAttachmentFromImage(const std::string& file);
    bool loadAttachementWithAtlas(const SkeletonAtlas* atlas);

    /// The skeleton file and the atlas that a character's model is made of.
    static std::pair<std::string, std::string> skeletonFilesOf(const CharacterProfile& profile);
    static std::pair<std::string, std::string> playerSkeletonFiles(CharacterGender gender);
    /// A skeleton file read before a model needs it, with the atlas that it was read with. Both stay in memory for a
    /// model to take up only while this is held.
    struct SkeletonAhead {
        AtlasLease atlas;
        std::shared_ptr<const SkeletonData> data;
    };
    static SkeletonAhead readSkeletonAhead(const std::string& jsonFile, const std::string& atlasFile);
    /// The pictures of an item's file for a slot, loaded as dressing loads them; empty for no file or a missing one.
    static AtlasLease leaseItemFile(const std::string& file, std::string_view slot);
    static bool shouldPremultiplyImageForItemType(std::string_view slot);
    /// What follows the first "_"; empty when there is none.
    static std::string_view getNameForRegion(std::string_view regionName);

    // Colours

    void setColorId(ChangeColorType colorType, int id);
    void setCharacterSkinColorId(int id) { setColorId(ChangeColorType::Skin, id); }
    void setCharacterHairColorId(int id) { setColorId(ChangeColorType::Hair, id); }
    void setCharacterEyeColorId(int id) { setColorId(ChangeColorType::Eye, id); }
    void setCharacterLipColorId(int id) { setColorId(ChangeColorType::Lip, id); }
    void setCharacterEyeshadowColorId(int id) { setColorId(ChangeColorType::Eyeshadow, id); }
    void setCharacterEyebrowColorId(int id) { setColorId(ChangeColorType::Eyebrow, id); }
    /// These three are only noted in the worn look.
    void setCharacterHairstyleId(int id) { look->characterHairstyleId = id; }
    void setFacialEyeshadowId(int id) { look->facialEyeshadowId = id; }
    void setFacialEyebrowId(int id) { look->facialEyebrowId = id; }

    void setCustomSlotShaders();
    void setSlotShadersForGroup(std::span<const std::string_view> slots, const std::string& texture,
                                const CharacterColorProfile& shade);
    void setSlotShader(std::string_view slot, const std::string& texture, const CharacterColorProfile& shade);

    // Face

    /// Shows an expression, or plays one of the host's animations, which alone can loop.
    bool runAnimation(const std::string& animation, bool loop);
    /// Leaves the face as it is.
    bool stopAnimation();
    void resetHeadToNeutral();
    /// Empty after a reset.
    const std::string& getCurrentExpression() const { return currentExpression; }

    // On stage

    /// Means the same for men and women, although their art faces different ways.
    void setFlippedX(bool flipped);
    bool isFlipX() const;
    ScreenLocation getScreenSide() const { return screenSide; }
    void setScreenSide(ScreenLocation side) { screenSide = side; }

    /// Walks in to where the model stands now. With no duration and no delay it completes before returning.
    void animateEnter(std::function<void()> completion, float duration, float delay);
    /// Ends hidden where it stood, ready to walk in again.
    void animateExit(bool animated);
    void exit() { setPosition(getOutsidePosition()); }
    EngineVec2 getOutsidePosition() const;
    bool isAnimating() const { return animating; }
    /// As they will be when the running walk has ended.
    bool getTargetVisibility() const { return animating ? targetVisible : isVisible(); }
    EngineVec2 getTargetPosition() const { return animating ? targetPosition : getPosition(); }

    WatchState getWatchState() const { return watchState; }
    void setWatchState(WatchState state);
    void setWatchLightVisibility(bool lit);

private:
    using WornItems = std::map<std::string, AtlasLease, std::less<>>;
    struct FaceGroup;

    /// The parts of a face, each of which shows one slot at a time. Lips take the place of the mouth.
    enum FacePart { Head, Mouth, Eyebrows, Eyelids };
    static constexpr int kNoSlot = -1;

    bool initForObjectId(int id, const GameLayer* layer);
    bool initWithSeasonLook();
    void loadHost(const std::string& jsonFile);
    bool finishInit(const PlayerLook* firstLook);

    WornItems takeOffEverything();
    void setItemsFromLook(const PlayerLook& newLook);
    void resetItemsForLook(const PlayerLook& newLook);
    void takeOff(const AtlasLease& item);
    void copyColorsAndBody(const PlayerLook& source);
    bool loadLooseAtlas(SkeletonAtlas* counted);
    void takeOffWatch();

    std::span<const FaceGroup> getFaceGroups() const;
    void switchFaceGroup(const FaceGroup& group, const std::string& expression);
    void showOnly(const FaceGroup& group, int slotIndex);
    int& shownSlotIndex(FacePart part);
    void finishExit();

    std::string skeletonFile;
    AutoManagedPtr<VeskSkeletonAnimation> skeleton;
    AutoManagedPtr<EngineNode> skeletonHolder;
    bool mirrored = false;  ///< The art faces the other way.
    bool customFacials = false;

    AutoManagedPtr<PlayerLook> look;
    WornItems wornItems;  ///< By the look's slot: what is on the skeleton now.
    std::vector<AtlasLease> looseAtlases;
    AtlasLease watchAtlas;
    WatchState watchState = WatchState::None;

    /// The skeleton slot that each part of the face shows now.
    int headSlotIndex = kNoSlot;
    int mouthSlotIndex = kNoSlot;
    int eyebrowsSlotIndex = kNoSlot;
    int eyelidsSlotIndex = kNoSlot;
    std::string currentExpression;

    ScreenLocation screenSide = ScreenLocation::None;
    bool animating = false;
    bool targetVisible = false;
    EngineVec2 targetPosition;
};
