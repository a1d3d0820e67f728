/*
 * Turns a model into a sprite or a texture. The short `create` forms make the model and the mask
 * and end in the one that scales the model to frame its face, which calls the one that draws it
 * and cuts it through the mask. A whole figure goes another way: it is drawn to a texture that
 * fits it, and a sprite of that can then be cropped to a cell.
 */
#include "story/pictures/AvatarCreator.h"

#include "model/data/GameProfile.h"
#include "model/records/CharacterProfile.h"
#include "platform/render/EngineRenderTexture.h"
#include "story/characters/Model.h"
#include "story/pictures/ModelPortrait.h"
#include "ui/layout/LuxDeviceInfo.h"

namespace {

/// Where the face lies in the picture, as shares of its size.
constexpr EngineVec2 kFaceInAvatar{0.475f, 0.5f};
constexpr EngineVec2 kFaceInHud{0.475f, 0.6f};

/// Room on each side of a profile picture for hair and elbows.
constexpr int kProfileMargin = 50;

constexpr EngineVec2 kCastCellAnchor{0.5f, 0.68f};
constexpr float kCastCellScale = 1.2f;

}  // namespace

EngineSprite* AvatarCreator::createMask(bool avatarMask) {
    EngineSprite* mask = EngineSprite::create(avatarMask ? "avatar_mask.png" : "Character_HUD_mask.png");
    if (mask) mask->setScale(LuxDeviceInfo::getDeviceScale());
    return mask;
}

EngineSprite* AvatarCreator::create(Model* model, EngineSprite* mask, EngineSize size, EngineVec2 anchorPoint,
                                    EngineVec2 position) {
    if (!model) return nullptr;
    if (mask) {
        // The mask adds no colour of its own: what lies below is multiplied by one minus the
        // mask's alpha, so alpha 1 wipes it out and alpha 0 leaves it.
        mask->setBlendFunc({EngineBlendFactor::Zero, EngineBlendFactor::OneMinusSourceAlpha});
        mask->setAnchorPoint({0.5f, 0});
        mask->setPosition(size.width / 2, 0);
    }
    EngineRenderTexture* picture = renderPortrait(*model, size, anchorPoint, position, mask);
    return picture ? picture->detachSprite() : nullptr;
}

EngineSprite* AvatarCreator::create(Model* model, EngineSprite* mask, EngineSize size, bool avatarMask, bool,
                                    float extraScale, EngineVec2 offset) {
    if (!model) return nullptr;

    const EngineVec2 face = avatarMask ? kFaceInAvatar : kFaceInHud;
    const float formerScale = model->getScale();
    // `extraScale` is added, not multiplied: a picture 100 wide of a model 400 wide gives 0.25,
    // and an extra 0.05 makes it 0.3.
    model->setScale(size.width / model->getModelSize().width + extraScale);
    EngineSprite* avatar = create(model, mask, size, model->getCenterForSlot(Model::kHeadSlot),
                                  offset + EngineVec2{size.width * face.x, size.height * face.y});
    // Comes before the null check, so that a failed drawing leaves the model at its own scale too.
    model->setScale(formerScale);
    if (!avatar) return nullptr;

    // The bounding box takes in the mask's scale, which `size` does not.
    const EngineVec2 middle = (mask ? mask->getBoundingBox().size : size).center();
    avatar->setAnchorPoint({0.5f, avatarMask ? 0.5f : 0});
    avatar->setPosition(middle.x, avatarMask ? middle.y : 0);
    return avatar;
}

EngineSprite* AvatarCreator::create(Model* model, EngineSize size, bool avatarMask, bool unused) {
    return create(model, createMask(avatarMask), size, avatarMask, unused, 0, {});
}

EngineSprite* AvatarCreator::create(int characterId, float side, bool avatarMask) {
    return create(GameProfile::find<CharacterProfile>(characterId), side, avatarMask);
}

EngineSprite* AvatarCreator::create(const CharacterProfile* profile, float side, bool avatarMask) {
    return create(Model::create(profile), {side, side}, avatarMask, false);
}

EngineSprite* AvatarCreator::createPlayer(float side, bool avatarMask) {
    return create(Model::createPlayer(), {side, side}, avatarMask, false);
}

EngineRenderTexture* AvatarCreator::createAvatarProfileImage(EngineSize size, const PlayerLook* look,
                                                             CharacterGender gender, bool customFacials) {
    Model* model = Model::create(look, gender, customFacials);
    if (!model) return nullptr;

    // The width of `size` plays no part. A height of 1024 and a model 2048 high give 0.5.
    model->setScale(size.height / model->getModelSize().height);
    return model->renderToTextureAutoFit(EngineColor4F::CLEAR, kProfileMargin, 2 * kProfileMargin, 0, 0);
}

EngineRenderTexture* AvatarCreator::createAvatarCastCellImage(EngineSprite* avatar, const EngineSize& size) {
    auto* picture = EngineRenderTexture::create(static_cast<int>(size.width), static_cast<int>(size.height));
    if (!avatar || !picture) return nullptr;

    // The caller's sprite is changed and stays so. Its point 68% up lands in the middle of the
    // cell: a sprite 600 high after scaling shows its part from 258 to 558 in a cell 300 high.
    avatar->setScale(LuxDeviceInfo::getDeviceScale() * kCastCellScale);
    avatar->setAnchorPoint(kCastCellAnchor);
    avatar->setPosition(size.center());
    picture->beginWithClear(EngineColor4F::CLEAR);
    avatar->visit();
    picture->end();
    return picture;
}
