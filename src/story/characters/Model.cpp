/*
 * Builds a character from a skeleton file, an atlas and a look. The ways to create one differ in
 * where the gender, file and look come from, and then meet in `loadSkeleton`. That replaces the
 * old skeleton, puts the new one in a holder node and sets the scale. `finishInit` then applies
 * the look and brings the skeleton up to date, except for the host, who brings her own pictures
 * and gets no look.
 */
#include "story/characters/Model.h"

#include <algorithm>
#include <array>

#include "core/codec/VeskObjectFactory.h"
#include "core/text/StringUtils.h"
#include "model/cast/PlayerCastState.h"
#include "model/data/GameProfile.h"
#include "model/looks/DefaultLooks.h"
#include "model/looks/LookSlots.h"
#include "model/records/CharacterProfile.h"
#include "model/season/SeasonState.h"
#include "story/stage/StageHost.h"
#include "ui/skeleton/AtlasCache.h"
#include "ui/skeleton/VeskSkeletonAnimation.h"

namespace {

// Registers the class under the name "Model", so the name must stay as the data has it.
const FactoryRegister<Model> factoryReg("Model");

constexpr const char* kBlankAtlas = "modelBlank.atlas";
constexpr const char* kGirlSkeleton = "64000_girlskeleton.json";
constexpr const char* kGuySkeleton = "64002_guyskeleton.json";
constexpr const char* kCustomGirlSkeleton = "64006_girlskeleton.json";
constexpr const char* kCustomGuySkeleton = "64004_guyskeleton.json";
/// The skeletons of the men, which are drawn facing the other way.
constexpr std::array<std::string_view, 2> guySkeletons{kGuySkeleton, kCustomGuySkeleton};

constexpr std::string_view kHostMarker = "tova";
constexpr EngineVec2 kHostPosition{300, 550};

constexpr EngineSize femaleModelSize{455, 1350};
constexpr EngineSize maleModelSize{542, 1550};
constexpr float kStageScale = 0.46f;

bool isHostSkeleton(std::string_view file) {
    // The marker may stand anywhere in the file name, unlike the men's skeletons, which are
    // compared by whole name.
    return file.find(kHostMarker) != std::string_view::npos;
}

/// The host's skeleton brings its own pictures.
std::string hostAtlasOf(const std::string& jsonFile) {
    // The atlas must lie beside the skeleton under the same name: "a.json" goes with "a.atlas".
    return stringReplaceCopy(jsonFile, ".json", ".atlas");
}

}  // namespace

Model* Model::create() {
    return createObjectFunction<Model>();
}

Model* Model::create(EngineDictionary* entry, GameLayer* layer) {
    return createObjectFunction<Model>(entry, layer);
}

Model* Model::create(CharacterGender gender, bool customFacials) {
    return createObjectFunction<Model>(gender, customFacials);
}

Model* Model::create(const PlayerLook* look, CharacterGender gender, bool customFacials) {
    return createObjectFunction<Model>(look, gender, customFacials);
}

Model* Model::create(const CharacterProfile* profile) {
    return createObjectFunction<Model>(profile);
}

Model* Model::createPlayer() {
    auto* model = makeAutoreleased<Model>();
    // A model that fails to set up is left to the autorelease pool, and the caller gets null.
    return model->initPlayer() ? model : nullptr;
}

Model::Model() = default;
Model::~Model() = default;

bool Model::init() {
    return init(CharacterGender::Female, false);
}

bool Model::init(CharacterGender gender, bool withCustomFacials) {
    return init(nullptr, gender, withCustomFacials);
}

bool Model::init(const PlayerLook* newLook, CharacterGender gender, bool withCustomFacials) {
    if (!EngineNode::init()) return false;

    // Must be set before the skeleton is loaded, since it decides which of the two files for a
    // gender is taken.
    customFacials = withCustomFacials;
    reloadSkeleton(gender);
    return finishInit(newLook);
}

bool Model::initBlank() {
    if (!init()) return false;

    // A blank model still gets the default female body, because the blank atlas comes with no look
    // of its own.
    loadItem(kDefaultFemaleBodyId, LookSlot::kBody);
    return true;
}

bool Model::initPlayer() {
    setObjectId(kPlayerObjectId);
    return init(getActivePlayerLook(), CharacterGender::Female, true);
}

bool Model::init(const CharacterProfile* profile) {
    // A null profile fails here, so the result of a lookup can be passed in without a check.
    if (!profile || !EngineNode::init()) return false;

    setObjectId(profile->profileId);
    customFacials = profile->profileId == kPlayerId;
    if (isHostSkeleton(profile->skeleton)) {
        loadHost(profile->skeleton);
        // Returns before `finishInit`: the host gets neither a look nor the slot shaders, and
        // `loadHost` has already done the first update.
        return true;
    }
    // A profile that names no skeleton gets the basic female one.
    loadSkeleton(profile->skeleton.empty() ? kGirlSkeleton : profile->skeleton, kBlankAtlas);
    setFlippedX(false);
    return finishInit(StageHost::findLookOf(*profile));
}

bool Model::init(EngineDictionary* entry, GameLayer* layer) {
    // The base class comes first because the object id decides which character is built.
    if (!LevelObject::init(entry, layer) || !initForObjectId(getObjectId(), layer)) return false;

    loadFromDict(entry, kUnscaled);
    // Replaces the scale that `loadSkeleton` set, so a man placed from an entry does not keep the
    // extra `kMaleScale`.
    setScale(kStageScale);
    setFlippedX(entry->intForKey("flipX") > 0);
    skeleton->setFlippedY(entry->intForKey("flipY") > 0);
    return true;
}

bool Model::initForObjectId(int id, const GameLayer* layer) {
    // The order matters: ids from `kFirstCharacterId` up are looked up as profiles, and an unknown
    // one makes the whole setup fail. Lower ids that match no case give a blank model instead.
    if (id >= kFirstCharacterId) return init(GameProfile::find<CharacterProfile>(id));
    if (id == kPlayerObjectId) return initPlayer();
    // The season's look is used only inside a layer.
    return id == kPlayerLookObjectId && layer ? initWithSeasonLook() : initBlank();
}

bool Model::initWithSeasonLook() {
    const SeasonState* season = StageHost::findActiveSeason();
    const PlayerCastState* player = season ? season->getPlayerCastState() : nullptr;
    // Takes the player's look and gender from the season, but with the basic skeleton and not the
    // one for custom facials.
    return player ? init(player->getLook(), player->getGender(), false) : initBlank();
}

// Must choose as `init` does for a profile. If the two differed, the files read ahead would not be
// the ones the model loads.
std::pair<std::string, std::string> Model::skeletonFilesOf(const CharacterProfile& profile) {
    if (isHostSkeleton(profile.skeleton)) return {profile.skeleton, hostAtlasOf(profile.skeleton)};
    return {profile.skeleton.empty() ? kGirlSkeleton : profile.skeleton, kBlankAtlas};
}

std::pair<std::string, std::string> Model::playerSkeletonFiles(CharacterGender gender) {
    return {getSkeletonWithCustomFacialsName(gender), kBlankAtlas};
}

Model::SkeletonAhead Model::readSkeletonAhead(const std::string& jsonFile, const std::string& atlasFile) {
    // The lease is taken before the read, which needs the atlas, and returned with the data so
    // that the atlas stays counted for as long as the result is kept.
    AtlasLease atlas(AtlasCache::getAtlas(atlasFile));
    auto data = VeskSkeletonAnimation::readSkeletonFile(jsonFile, atlas.get());
    return {std::move(atlas), std::move(data)};
}

void Model::loadHost(const std::string& jsonFile) {
    loadSkeleton(jsonFile, hostAtlasOf(jsonFile));
    // Comes after the load, which centres the skeleton by the model's width; the host has a fixed
    // place instead.
    skeleton->setPosition(kHostPosition);
    skeleton->initialSkeletonUpdate();
}

bool Model::finishInit(const PlayerLook* firstLook) {
    if (firstLook) {
        setLook(firstLook);
    } else {
        // Without a first look the shaders are set directly, so the slots are prepared before the
        // first update.
        setCustomSlotShaders();
    }
    skeleton->initialSkeletonUpdate();
    return true;
}

void Model::loadSkeleton(const std::string& jsonFile, const std::string& atlasFile) {
    if (skeletonHolder) skeletonHolder->removeFromParent();
    createSkeleton(jsonFile, atlasFile);

    skeletonHolder = EngineNode::create();
    skeletonHolder->setCascadeOpacityEnabled(true);
    skeletonHolder->addChild(skeleton);
    addChild(skeletonHolder);
    // Needs `skeletonFile`, which `createSkeleton` has set by now. Any scale a caller wants must
    // be set after loading.
    setScale(isGuySkeleton() ? kStageScale * kMaleScale : kStageScale);
}

void Model::createSkeleton(const std::string& jsonFile, const std::string& atlasFile) {
    // The old look is cleaned up while its skeleton is still there, and only then are the atlases
    // and the skeleton let go.
    cleanLook();
    looseAtlases.clear();
    watchAtlas = {};
    look = PlayerLook::create();
    if (skeleton) skeleton->removeFromParent();

    // Set before the lines below, because `isGuySkeleton` and through it `getModelSize` go by this
    // name.
    skeletonFile = jsonFile;
    mirrored = isGuySkeleton();
    skeleton = VeskSkeletonAnimation::createWithCache(jsonFile, atlasFile);
    // Centres the skeleton in the content size: x is 227.5 for a width of 455 and 271 for 542.
    skeleton->setPositionX(getModelSize().width / 2);
    setContentSize(getModelSize());
    setCascadeOpacityEnabled(true);
    resetHeadToNeutral();
}

void Model::reloadSkeleton(CharacterGender gender) {
    loadSkeleton(getGenderSkeletonName(gender), kBlankAtlas);
    skeleton->initialSkeletonUpdate();
    setFlippedX(false);
}

bool Model::isGuySkeleton() const {
    return std::ranges::find(guySkeletons, skeletonFile) != guySkeletons.end();
}

bool Model::isHost() const {
    return isHostSkeleton(skeletonFile);
}

EngineSize Model::getModelSize() const {
    // The host's file is not among the men's, so she gets the female size.
    return isGuySkeleton() ? maleModelSize : femaleModelSize;
}

EngineVec2 Model::getCenterForSlot(std::string_view slot) const {
    // Before a skeleton is loaded the answer is the zero point.
    return skeleton ? skeleton->getCenterForSlot(slot) : EngineVec2();
}

std::string Model::getGenderSkeletonName(CharacterGender gender) const {
    return customFacials ? getSkeletonWithCustomFacialsName(gender) : getSkeletonBasicName(gender);
}

std::string Model::getSkeletonWithCustomFacialsName(CharacterGender gender) {
    // Any gender other than female takes the male file, here and in the basic names.
    return gender == CharacterGender::Female ? kCustomGirlSkeleton : kCustomGuySkeleton;
}

std::string Model::getSkeletonBasicName(CharacterGender gender) {
    return gender == CharacterGender::Female ? kGirlSkeleton : kGuySkeleton;
}

PlayerLook* Model::getDefaultPlayerLook(CharacterGender gender) {
    // The leading `::` picks the free function; without it this method would call itself.
    return ::getDefaultPlayerLook(gender);
}

PlayerLook::ItemIds Model::getDefaultClothes(CharacterGender gender) {
    return ::getDefaultClothes(gender);
}

PlayerLook* Model::getActivePlayerLook() {
    const SeasonState* season = StageHost::findActiveSeason();
    // Outside a season the player appears in the default female look.
    return season ? season->getCurrentPlayerLook() : getDefaultPlayerLook(CharacterGender::Female);
}
