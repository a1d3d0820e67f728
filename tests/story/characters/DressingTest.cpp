/*
 * Dresses character models and checks the result on the skeleton, in drawn pixels and in what
 * stays loaded. Most checks rest on two helpers: expectOnSkeleton compares an item's atlas with
 * the attachments shown, and texturesOn collects the textures in use. The fixture shows one player
 * model and keeps the default female look to compare with or return to. Because atlases are shared
 * through AtlasCache, several tests check both that worn items stay loaded and that dropped ones
 * go.
 */
#include <random>

#include "model/looks/LookSlots.h"
#include "model/records/AppearanceProfiles.h"
#include "model/records/CharacterProfile.h"
#include "platform/base/AutoreleasePool.h"
#include "platform/render/EngineRenderTexture.h"
#include "story/characters/Model.h"
#include "support/StageTest.h"
#include "ui/skeleton/AtlasCache.h"
#include "ui/skeleton/VeskSkeletonAnimation.h"

namespace {

using Textures = std::set<AutoManagedPtr<EngineTexture>>;

// Body types run from 0 to 2.
constexpr int kBodyTypes = 3;
constexpr const char* kItemKinds[] = {ProfileKind::kAccessories,  ProfileKind::kBodies,     ProfileKind::kFaces,
                                      ProfileKind::kFacials,      ProfileKind::kHairstyles, ProfileKind::kOutfits,
                                      ProfileKind::kSkinFeatures, ProfileKind::kTattoos};

// Slots that share a texture count once. The set holds a reference to each texture, so it keeps
// them alive and adds one to their reference counts.
Textures texturesOn(const Model& model) {
    Textures textures;
    for (const SkeletonSlot& slot : model.getSkeleton()->getSkeleton().getSlots()) {
        if (slot.getAttachment() && slot.getAttachment()->getTexture())
            textures.insert(slot.getAttachment()->getTexture());
    }
    return textures;
}

/// Every region of the slot's item lies in its skeleton slot.
void expectOnSkeleton(const Model& model, const std::string& slot) {
    const std::string file = model.getLook()->getFileName(slot);
    const SkeletonAtlas* atlas = AtlasCache::fetchAtlas(file);
    ASSERT_NE(atlas, nullptr) << file;
    for (const SkeletonAtlasRegion& region : atlas->getRegions()) {
        // The slot name is the part before the first dot, so "a.b" gives "a". Without a dot, find
        // returns npos and substr keeps the whole name.
        const std::string_view name = Model::getNameForRegion(region.name);
        const SkeletonAttachment* shown =
            model.getSkeleton()->getAttachmentRenderedInSlot(name.substr(0, name.find('.')));
        // Comparing textures, not just presence, catches a slot that still shows a piece of
        // another item.
        EXPECT_TRUE(shown && shown->getTexture() == region.texture) << region.name << " on " << model.getSkeletonFile();
    }
}

// Copies the bytes out, since the image is gone when the function returns.
std::vector<std::uint8_t> pictureOf(Model& model) {
    const EngineImage image = model.renderToTextureAutoFit(EngineColor4F::CLEAR, 0, 0, 0, 0)->readImage();
    return {image.getBytes().begin(), image.getBytes().end()};
}

class Dressing : public StageTest {
protected:
    AutoManagedPtr<PlayerLook> defaultLook = Model::getDefaultPlayerLook(CharacterGender::Female);
    Model* model = show(Model::createPlayer());
};

TEST_F(Dressing, EveryItemOfTheWardrobeShowsOnEveryBodyItIsMadeFor) {
    for (const std::string_view kind : kItemKinds) {
        const auto items = GameProfile::all<CharacterLookProfile>(kind);
        EXPECT_FALSE(items.empty()) << kind;
        for (const CharacterLookProfile* item : items) {
            // Frees the models and looks made for one item before the next, so the whole wardrobe
            // doesn't pile up in memory.
            const AutoreleasePool pool;
            for (const bool customFacials : {false, true}) {
                // Faces are tried just on models without custom facials, and facials just on
                // models with them; the other kinds go on both.
                if (kind == (customFacials ? ProfileKind::kFaces : ProfileKind::kFacials)) continue;

                Model* wearer = Model::create(item->gender, customFacials);
                PlayerLook* look = item->look->copy();
                // The look itself is the counter, so each pass dresses the wearer in the same look
                // with another body. The loop ends at 3, which is not put on.
                for (look->bodyType = 0; look->bodyType < kBodyTypes; ++look->bodyType) {
                    wearer->setLook(look);
                    for (const auto& [slot, id] : look->itemIds) expectOnSkeleton(*wearer, slot);
                }
            }
        }
    }
}

TEST_F(Dressing, EachColourFollowsItsRecordAndTheStandardFaceTakesOnlySkinAndHair) {
    Model* standard = Model::create(GameProfile::find<CharacterProfile>(Cast::Imani));
    for (const auto& [type, kind] : {std::pair{ChangeColorType::Skin, ProfileKind::kSkinColors},
                                     {ChangeColorType::Hair, ProfileKind::kHairColors},
                                     {ChangeColorType::Eye, ProfileKind::kEyeColors},
                                     {ChangeColorType::Lip, ProfileKind::kLipColors},
                                     {ChangeColorType::Eyebrow, ProfileKind::kEyebrowColors}}) {
        const auto shades = GameProfile::all<CharacterColorProfile>(kind);
        // The init capture gives the lambda a variable of its own, as C++ before C++20 doesn't
        // allow capturing a structured binding directly. The first and last shades stand for the
        // whole kind, so they have to look different.
        const auto changes = [&, type = type](Model& wearer) {
            wearer.setColorId(type, shades.front()->profileId);
            const auto first = pictureOf(wearer);
            wearer.setColorId(type, shades.back()->profileId);
            return pictureOf(wearer) != first;
        };
        EXPECT_TRUE(changes(*model)) << kind;
        // For eyes, lips and eyebrows the standard face must give the same picture byte for byte.
        EXPECT_EQ(changes(*standard), type == ChangeColorType::Skin || type == ChangeColorType::Hair) << kind;
    }
}

TEST_F(Dressing, TheSkinIsDrawnInTheColourOfItsSwatch) {
    for (const CharacterColorProfile* shade : GameProfile::all<CharacterColorProfile>(ProfileKind::kSkinColors)) {
        model->setCharacterSkinColorId(shade->profileId);
        // The point is chosen in the model's own coordinates and converted, because the colour is
        // read at a point of the world.
        const EngineVec2 shin = model->convertToWorldSpace({190, 290});
        const auto [red, green, blue] = shade->iconColorRgb;
        EXPECT_THAT(model->getColorAtPoint(shin), IsColor(red, green, blue, 30)) << shade->profileId;
    }
}

TEST_F(Dressing, ANewLookTakesOffWhatItLacksAndKeepsSharedItemsLoaded) {
    const std::string hairFile = defaultLook->getFileName(LookSlot::kHair);
    // A weak pointer watches the body's atlas without keeping it alive. If setLook let go of the
    // old items before taking the new ones, it would expire, even if the same file were loaded
    // again at once.
    const auto body = AtlasCache::fetchAtlas(defaultLook->getFileName(LookSlot::kBody))->weak_from_this();
    PlayerLook* bald = defaultLook->copy();
    // Id 0 leaves the slot empty.
    bald->setItemId(0, LookSlot::kHair);
    bald->facialEyebrowId = 7;
    model->setLook(bald);

    EXPECT_TRUE(model->getLook()->areItemsEqual(bald));
    EXPECT_EQ(model->getLook()->facialEyebrowId, 0);
    // fetchAtlas doesn't load a missing atlas; null shows that nobody holds the hair any more.
    EXPECT_EQ(AtlasCache::fetchAtlas(hairFile), nullptr);
    EXPECT_FALSE(body.expired());
    // The slot is already empty, so there is nothing to remove.
    EXPECT_FALSE(model->removeItem(LookSlot::kHair));

    model->addFromLook(defaultLook, ChangeLookType::Hairstyle);
    expectOnSkeleton(*model, LookSlot::kHair);
    for (const AutoManagedPtr<EngineTexture>& texture : texturesOn(*model)) {
        if (texture->getPath().find("/hair") != std::string::npos) {
            EXPECT_FALSE(texture->hasPremultipliedAlpha());
        }
    }
}

TEST_F(Dressing, UndressingOneModelLeavesAnotherItsAtlases) {
    const Model* twin = Model::createPlayer();
    model->cleanLook();
    // The second call finds nothing to take off and must not release atlases again, since the twin
    // wears the same ones.
    model->cleanLook();
    model->removeFromLookType(ChangeLookType::Hairstyle);

    EXPECT_TRUE(texturesOn(*model).empty());
    for (const auto& [slot, id] : defaultLook->itemIds) expectOnSkeleton(*twin, slot);
}

TEST_F(Dressing, MissingItemsColoursAndSkeletonsLeaveTheRest) {
    allowMissingImages();
    PlayerLook* look = defaultLook->copy();
    // These ids have no item or colour behind them. The look must still be put on, with the body
    // in place.
    look->setItemId(1, LookSlot::kHair);
    look->setItemId(2, LookSlot::kNecklace);
    look->characterSkinColorId = 3;
    model->setLook(look);
    expectOnSkeleton(*model, LookSlot::kBody);
    EXPECT_FALSE(model->loadAttachmentFromAtlasFile("nowhere.atlas"));

    // From here on the model has no usable skeleton, and dressing, animating, the watch and
    // drawing must all cope. texturesOn still goes through getSkeleton(), so an object has to be
    // there, though without textures.
    model->loadSkeleton("nowhere.json", "nowhere.atlas");
    model->setLook(defaultLook);
    model->runAnimation("smile", false);
    model->setWatchState(WatchState::Red);
    player.capture();
    EXPECT_TRUE(texturesOn(*model).empty());
}

TEST_F(Dressing, TwoHundredChangesOfLookGiveEveryTextureBack) {
    std::vector<const CharacterLookProfile*> wardrobe;
    for (const char* kind : kItemKinds) {
        for (const CharacterLookProfile* item : GameProfile::all<CharacterLookProfile>(kind)) {
            // The model is female, so items for others are left out.
            if (item->gender == CharacterGender::Female) wardrobe.push_back(item);
        }
    }
    const std::size_t texturesAtFirst = texturesOn(*model).size();

    Textures everWorn;
    // The default seed gives the same sequence of items on each run.
    std::minstd_rand random;
    for (int change = 0; change < 200; ++change) {
        const AutoreleasePool pool;
        const PlayerLook* item = wardrobe[random() % wardrobe.size()]->look;
        PlayerLook* look = model->getLook()->copy();
        // The body changes every 20 looks: 0 for changes 0 to 19, 1 up to 39, 2 up to 59, then 0
        // again.
        look->bodyType = change / 20 % kBodyTypes;
        // The item is laid over a copy of the current look, so slots it doesn't name keep what
        // they had.
        for (const auto& [slot, id] : item->itemIds) look->setItemId(id, slot);
        model->setLook(look);
        // merge moves over the textures not seen before; the rest go with the temporary set.
        everWorn.merge(texturesOn(*model));
    }
    model->setLook(defaultLook);
    player.step(2);

    const Textures worn = texturesOn(*model);
    EXPECT_EQ(worn.size(), texturesAtFirst);
    // Makes sure that the changes really went through many textures, without which the check below
    // would prove little.
    EXPECT_GT(everWorn.size(), 5 * worn.size());
    // A count of 1 means that everWorn is the last holder, so a higher count on a texture no
    // longer worn is a leak.
    for (const AutoManagedPtr<EngineTexture>& texture : everWorn)
        EXPECT_TRUE(worn.contains(texture) || texture->getReferenceCount() == 1) << texture->getPath();
}

}  // namespace
