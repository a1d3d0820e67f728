/*
 * Fills one thumbnail with a cast member's name, colour and picture. init sizes the cell after its
 * layout, then looks the member up in the season and hands it to the two setters; without a member
 * the cell is still valid. The picture sits inside two clipping nodes, an inner one shaped by the
 * cover's mask and an outer one cut to the thumbnail's rectangle.
 */
#include "menus/home/CastCell.h"

#include "model/cast/CharacterState.h"
#include "model/cast/PlayerCastState.h"
#include "model/records/CharacterProfile.h"
#include "model/season/SeasonState.h"
#include "model/state/GameState.h"
#include "platform/render/EngineClippingNode.h"
#include "platform/render/EngineSprite.h"
#include "platform/text/EngineLabel.h"
#include "story/pictures/ContentController.h"

namespace {

constexpr int kPictureTag = 23;
constexpr float kPictureScale = 0.6f;
/// The point of the whole figure that lies at the thumbnail's centre.
constexpr EngineVec2 kPictureAnchor{0.5f, 0.75f};

/// Shows its children where the cover's mask is clear.
EngineClippingNode* createCoverMask(EngineSize size) {
    EngineSprite* stencil = EngineSprite::create("cover_mask.png");
    if (stencil) {
        stencil->setScale(LuxLayer::ipadRetinaScaleFactor);
        stencil->setPosition(size.center());
    }
    EngineClippingNode* mask = EngineClippingNode::create(stencil);
    mask->setContentSize(size);
    mask->setAnchorPoint({0.5f, 0.5f});
    mask->setPosition(size.center());
    mask->setAlphaThreshold(0);
    // The stencil marks what to hide, so the picture shows where the mask's alpha is 0. That
    // includes everything beyond the stencil's edges, which is why loadProfilePicture puts a
    // rectangular frame around this node.
    mask->setInverted(true);
    mask->setCascadeOpacityEnabled(true);
    return mask;
}

}  // namespace

bool CastCell::init(int castId, int seasonId) {
    if (!LuxLayer::init("CastCell.plist", false, MenuDisplayMode::Custom)) return false;

    setTouchEnabled(false);
    // A layer ignores its anchor point when placed unless told otherwise. The cell has to honour
    // the one it takes from the root node below.
    setIgnoreAnchorPointForPosition(false);
    setContentSize(layoutNode("rootNode")->getContentSize());
    setAnchorPoint(layoutNode("rootNode")->getAnchorPoint());
    widget->adoptInto(this);

    const SeasonState* season = GameState::findSeason(seasonId);
    if (const CastState* member = season ? season->getCastState(castId) : nullptr) {
        setTag(castId);
        setNameAndColor(*member);
        loadProfilePicture(*member, seasonId);
    }
    return true;
}

void CastCell::setNameAndColor(const CastState& member) {
    // The player's name is theirs, even where it happens to be a word that has a translation.
    if (const auto* player = dynamic_cast<const PlayerCastState*>(&member)) setLabel("castName", player->playerName);

    const auto* character = dynamic_cast<const CharacterState*>(&member);
    if (const CharacterProfile* profile = character ? character->getProfile() : nullptr) {
        layoutNode<EngineLabel>("castName")->setString(profile->name);
        // The type's number picks the file, so a value of 2 loads cover_color_2.png. The player
        // has no such profile and keeps the colour of the layout.
        layoutNode<EngineSprite>("shadowColor")
            ->setTexture("cover_color_" + std::to_string(static_cast<int>(profile->relationshipType)) + ".png");
    }
}

void CastCell::loadProfilePicture(const CastState& member, int seasonId) {
    EngineNode* thumb = layoutNode("thumb");
    const EngineSize size = thumb->getContentSize();

    EngineSprite* picture = ContentController::get()->getProfilePicture(&member, seasonId);
    picture->setScale(ipadRetinaScaleFactor * kPictureScale);
    picture->setAnchorPoint(kPictureAnchor);
    // With the anchor three quarters of the way up, a figure 1000 high at scale 0.6 reaches 150
    // above the centre and 450 below it, before the device's scale factor. The overhang is left to
    // the frame.
    picture->setPosition(size.center());
    EngineClippingNode* mask = createCoverMask(size);
    mask->addChild(picture, 1);

    EngineClippingNode* frame = EngineClippingNode::createWithRect({{}, size});
    frame->setContentSize(size);
    frame->setTag(kPictureTag);
    frame->addChild(mask);
    // Removing the old frame by its tag lets a second load replace the picture instead of stacking
    // another on top.
    thumb->removeChildByTag(kPictureTag);
    thumb->addChild(frame);
}
