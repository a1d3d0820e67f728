/*
 * Keeps two models under one layout node, one on show and one waiting, and lets them trade places
 * when the body changes. createModels has to run first, since it fills both slots and records the
 * resting position that later moves start from. switchBody dresses the hidden model, aims the zoom
 * at it, slides the two past each other and flips the active index last. Zooming moves and scales
 * the shared parent node, not the models, using levels and focus slots that belong to the current
 * look type.
 */
#include <algorithm>

#include "closet/screen/ClosetMenu.h"
#include "closet/screen/ClosetNodes.h"
#include "model/looks/ChangeLookHelper.h"
#include "model/records/AppearanceProfiles.h"
#include "platform/input/EngineMenuItem.h"
#include "platform/render/EngineRenderTexture.h"
#include "platform/render/EngineSprite.h"
#include "platform/scene/EngineDirector.h"
#include "story/characters/Model.h"

namespace {

/// The window height at which a female model has its natural size.
constexpr float kFullSizeHeight = 1450;
// In a window 1450 high a female model gets scale 1 and a male one 0.87; at 725 they get 0.5 and
// 0.435.
constexpr float kMaleScale = 0.87f;
// Middle of the bottom edge, so scaling a model leaves its feet where they are.
constexpr EngineVec2 kFeet{0.5f, 0};

constexpr float kSlideSeconds = 0.28f;
// Factor on a model's normal scale at the far end of a slide: the newcomer grows from it, the
// other shrinks to it.
constexpr float kSlideScale = 0.7f;
constexpr float kDissolveSeconds = 0.2f;
/// Hair and sleeves reach beyond the model's box.
constexpr int kSnapshotMargin = 50;
constexpr float kZoomSeconds = 0.24f;

/// `Model::setLook` leaves out two ids, and what the model wears is what gets saved.
void dress(Model& model, const PlayerLook& look) {
    model.setLook(&look);
    model.setFacialEyebrowId(look.facialEyebrowId);
    model.setFacialEyeshadowId(look.facialEyeshadowId);
}

// Both actions last equally long, so whatever follows in a sequence starts once the model has
// arrived at full scale.
EngineFiniteTimeAction* slide(const EngineVec2& target, float scale) {
    return EngineSpawn::create(EngineScaleTo::create(kSlideSeconds, scale),
                               EngineEaseOut::create(EngineMoveTo::create(kSlideSeconds, target), kEaseRate));
}

}  // namespace

void ClosetMenu::createModels() {
    EngineNode* modelNode = layoutNode("modelNode");
    // Recorded before any zoom moves the node; calculateNewPosition measures its sideways shift
    // from this x.
    modelNodePosition = modelNode->getPosition();

    // A copy, so that removing accessories leaves the default look held by choices as it was.
    PlayerLook* look = choices.getOrCreateDefaultLookForCurrentGender()->copy();
    if (castId == kPlayerId && !isOutsideStory) look->removeAllAccessories();
    for (AutoManagedPtr<Model>& model : models) {
        model = Model::create(choices.getGender(), castId == kPlayerId);
        dress(*model, *look);
        model->setAnchorPoint(kFeet);
        model->setScale(getModelScaleForGender(choices.getGender()));
        modelNode->addChild(model);
    }
    getVisibleModel().setPosition(modelNodePosition.x, 0);
    getHiddenModel().setPosition(-modelNode->getContentSize().width / 2, 0);
    getHiddenModel().setVisible(false);
}

Model& ClosetMenu::getVisibleModel() const {
    return *models[activeModelIndex];
}

// There are two slots, so 1 minus the active index is the other one.
Model& ClosetMenu::getHiddenModel() const {
    return *models[1 - activeModelIndex];
}

float ClosetMenu::getModelScaleForGender(CharacterGender gender) {
    const float scale = EngineDirector::get().getWinSize().height / kFullSizeHeight;
    return gender == CharacterGender::Male ? scale * kMaleScale : scale;
}

void ClosetMenu::switchBody(const CharacterLookProfile& body, const PlayerLook& baseLook, SwipeDirection direction) {
    using enum ChangeColorType;
    Model& model = getHiddenModel();
    // Comes first because it may switch the gender in choices, which the zoom and the slide below
    // read for their scale. The colours of baseLook go on last and so win over those the body look
    // brought.
    changeGenderBodyType(model, body.gender, body.look->bodyType, baseLook);
    model.addFromLook(body.look, ChangeLookType::Body);
    for (const ChangeColorType row : {Skin, Hair}) model.setColorId(row, baseLook.getColorId(row));
    if (model.hasCustomFacials()) {
        for (const ChangeColorType row : {Eye, Lip, Eyeshadow, Eyebrow})
            model.setColorId(row, baseLook.getColorId(row));
    }

    // The incoming model is passed in explicitly, because getVisibleModel still returns the
    // outgoing one here.
    zoomAndPosition(ZoomType::Middle, true, model);
    animateBodySwitch(direction);
    // Flipped last: animateBodySwitch counts on the visible model being the one that leaves.
    activeModelIndex = 1 - activeModelIndex;
}

void ClosetMenu::changeGenderBodyType(Model& model, CharacterGender gender, BodyType bodyType,
                                      const PlayerLook& baseLook) {
    const bool isOtherGender = gender != choices.getGender();
    // Has to precede the next line, which asks for the default look of whatever gender is current.
    // A change of gender therefore starts from that default and drops baseLook, apart from the
    // colours switchBody restores.
    if (isOtherGender) choices.switchGender(gender);
    PlayerLook* look = isOtherGender ? choices.getOrCreateDefaultLookForCurrentGender()->copy() : baseLook.copy();
    look->bodyType = bodyType;

    // Asks the model itself, since the hidden one can lag behind choices. After a switch from
    // female to male the hidden model is still female, so a second male body needs a new skeleton
    // although the gender in choices stays the same.
    if (model.getGender() != gender) {
        model.reloadSkeleton(gender);
        model.setAnchorPoint(kFeet);
        model.setScale(getModelScaleForGender(gender));
    }
    dress(model, *look);
}

void ClosetMenu::animateBodySwitch(SwipeDirection direction) {
    Model& outgoing = getVisibleModel();
    Model& incoming = getHiddenModel();
    const float width = outgoing.getContentSize().width;
    const EngineVec2 left{-width, 0};
    // With a model 400 wide and a screen 1000 wide, the slides begin or end at -400 and 1400.
    const EngineVec2 right{LuxDeviceInfo::getDeviceResolution().width + width, 0};
    const bool comesFromRight = direction == SwipeDirection::Next;
    const float scale = getModelScaleForGender(choices.getGender());

    // This model may still be leaving from the previous switch, and that sequence would end by
    // hiding it.
    incoming.stopAllActions();
    incoming.setVisible(true);
    incoming.setPosition(comesFromRight ? right : left);
    incoming.setScale(kSlideScale * scale);
    incoming.runAction(slide({modelNodePosition.x, 0}, scale));

    outgoing.stopAllActions();
    // Shrinks from its own scale, as the outgoing model may be of the other gender.
    outgoing.runAction(EngineSequence::create(slide(comesFromRight ? left : right, kSlideScale * outgoing.getScale()),
                                              EngineHide::create(),
                                              CallLambda::create([block = TouchBlock(*this)] { block.release(); })));
}

// Lays a picture of the model over it and fades the picture away. The picture shows the model as
// it is at the call, so a caller changes the look afterwards.
void ClosetMenu::animateModelFadeOut() {
    constexpr EngineColor4F kClear{0, 0, 0, 0};
    Model& model = getVisibleModel();
    const EngineRenderTexture* picture =
        model.renderToTextureAutoFit(kClear, kSnapshotMargin, 2 * kSnapshotMargin, 0, 0);
    if (!picture) return;

    EngineSprite* snapshot = EngineSprite::createWithTexture(picture->getTexture());
    snapshot->setFlippedY(true);
    snapshot->setAnchorPoint(model.getAnchorPoint());
    snapshot->setPosition(model.getPosition());
    // Sharing the model's parent, the picture follows the same zoom and position.
    model.getParent()->addChild(snapshot);
    snapshot->runAction(EngineSequence::create(EngineFadeOut::create(kDissolveSeconds),
                                               CallLambda::create([block = TouchBlock(*this)] { block.release(); }),
                                               EngineRemoveSelf::create()));
}

void ClosetMenu::updateZoomParameters() {
    // Levels and slots are read with the same zoomIndex, so they are replaced together. The index
    // keeps its old value until zoomAndPosition sets it.
    std::tie(zoomLevels, zoomFocusSlots) = ChangeLookHelper::getModelZoomLevelsAndModelFocusSlots(currentLookType);
}

void ClosetMenu::zoomAndPosition(ZoomType type, bool animated, const Model& model) {
    const int count = static_cast<int>(zoomLevels.size());
    // Middle picks index 1 of three levels and 2 of four.
    const int wanted = type == ZoomType::Middle ? count / 2 : zoomIndex + (type == ZoomType::In ? 1 : -1);
    // With no levels the upper bound is -1, and the outer max still yields 0. The buttons are then
    // updated before the early return, both disabled.
    zoomIndex = std::max(0, std::min(wanted, count - 1));
    updateZoomButtons();
    if (count == 0) return;

    EngineNode* modelNode = layoutNode("modelNode");
    const float zoom = zoomLevels[zoomIndex];
    const EngineVec2 target = calculateNewPosition(model, zoom);
    if (modelNode->getScale() == zoom && modelNode->getPosition() == target) return;
    if (animated) return animateZoomAndMove(zoom, target);
    modelNode->setScale(zoom);
    modelNode->setPosition(target);
}

// The focus slot comes to the focus node, except that the feet never leave the ground.
EngineVec2 ClosetMenu::calculateNewPosition(const Model& model, float zoom) {
    // Turns model units into units of the node's parent. With scale 0.5, an anchor at x 200 and a
    // focus at 240, the node shifts 20 left. With the target at y 500, a focus at 1200 gives -100,
    // while one at 600 would give 200 and is held at 0.
    const float scale = getModelScaleForGender(choices.getGender()) * zoom;
    const EngineVec2 focus = model.getCenterForSlot(zoomFocusSlots[zoomIndex]);
    const EngineVec2 target =
        layoutNode("modelNode")->getParent()->convertToNodeSpace(layoutNode("modelFocusNode")->getWorldPosition());
    return {modelNodePosition.x + scale * (model.getAnchorPointInPoints().x - focus.x),
            std::min(0.0f, target.y - scale * focus.y)};
}

void ClosetMenu::animateZoomAndMove(float zoom, const EngineVec2& target) {
    auto* scaling = EngineEaseInOut::create(EngineScaleTo::create(kZoomSeconds, zoom), kEaseRate);
    auto* moving = EngineEaseInOut::create(EngineMoveTo::create(kZoomSeconds, target), kEaseRate);
    EngineNode* modelNode = layoutNode("modelNode");
    // Drops a zoom still under way, so the new one starts from wherever the node stands.
    modelNode->stopAllActions();
    modelNode->runAction(EngineSequence::create(EngineDelayTime::create(kMoveDelay),
                                                EngineSpawn::create(scaling, moving),
                                                CallLambda::create([block = TouchBlock(*this)] { block.release(); })));
}

void ClosetMenu::updateZoomButtons() {
    layoutNode<EngineMenuItem>("zoomOutButton")->setEnabled(zoomIndex > 0);
    layoutNode<EngineMenuItem>("zoomInButton")->setEnabled(zoomIndex + 1 < std::ssize(zoomLevels));
}
