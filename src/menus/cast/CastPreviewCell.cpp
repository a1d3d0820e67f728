/*
 * Fills one card with the data of a character or of the player. Setup measures the empty bars
 * once, and each later call picks the kind of member by its dynamic type, shows the matching half
 * of the layout and hides the other. Both halves share the description, while chips and sign are
 * reached through a name prefix. The card is reused, so the filling steps write the hidden state
 * as well as the shown one and derive sizes from values that earlier fills have not changed.
 */
#include "menus/cast/CastPreviewCell.h"

#include <cmath>

#include "model/cast/CharacterState.h"
#include "model/cast/PlayerCastState.h"
#include "model/data/GameProfile.h"
#include "model/records/CharacterProfile.h"
#include "model/records/PersonalityProfiles.h"
#include "model/records/SeasonProfile.h"
#include "model/relationships/RelationshipController.h"
#include "model/season/SeasonState.h"
#include "platform/input/EngineMenuItem.h"
#include "platform/input/EngineTouch.h"
#include "platform/render/EngineScale9Sprite.h"
#include "platform/text/EngineLabel.h"
#include "story/pictures/ContentController.h"
#include "ui/nodes/NodeBuilders.h"
#include "ui/nodes/NodeGeometry.h"

namespace {

// Marks the current picture so that the next load can find and remove it.
constexpr int kPictureTag = 23;
constexpr int kChipCount = 3;
// The numeric values of these types are part of the node names, as in personalityIcon_ and
// barProgress_.
constexpr PersonalityType kPersonalities[] = {PersonalityType::Sweet, PersonalityType::Agreeable,
                                              PersonalityType::Naughty};

constexpr EngineColor3B kLoveColor{255, 3, 110};
constexpr EngineColor3B kFriendshipColor{218, 235, 91};

constexpr float kWholePercent = 100;
/// How much of its frame a full personality bar takes.
constexpr float kFullBarShare = 0.99f;

// In layout units
constexpr float kCharacterDescriptionY = 210;
constexpr float kPlayerDescriptionY = 247;
// For both sides together: the name is centred, so 8 units remain on each.
constexpr float kChipPadding = 16;
constexpr float kChipGap = 14;
// Halved together with the rest of the sum in centreInterests, so the row moves by 2 units.
constexpr float kCharacterChipsNudge = -4;

// Takes an enum as well as an int; the cast turns either into the number that ends the name.
std::string numbered(const std::string& stem, auto number) {
    return stem + std::to_string(static_cast<int>(number));
}

float widthOf(const EngineNode* node) {
    return node->getContentSize().width;
}

}  // namespace

bool CastPreviewCell::init() {
    if (!LuxLayer::init("CastPreviewCell.plist", false, MenuDisplayMode::Custom)) return false;

    setTouchEnabled(false);
    addChild(layoutNode("rootNode"));
    setCascadeOpacityEnabled(true);
    // Must be read before the first fill stretches the bars. Read later, the minimum would include
    // the progress of an earlier member.
    relationshipBarMinWidth = std::trunc(widthOf(layoutNode("relationshipProgress")));
    // The first bar stands for all three.
    statBarMinWidth = std::trunc(widthOf(layoutNode("barProgress_0")));
    return true;
}

void CastPreviewCell::addEditLookBookTarget(EngineRef* target, const MenuHandler& handler) {
    addTargetForButtonName("editButton", target, handler);
}

void CastPreviewCell::addOpenBonusMenuTarget(EngineRef* target, const MenuHandler& handler) {
    addTargetForButtonName("openBonusButton", target, handler);
}

void CastPreviewCell::addTargetForButtonName(std::string_view name, EngineRef* target, const MenuHandler& handler) {
    LuxSelector{target, handler}.setupMenuItem(layoutNode<EngineMenuItem>(name));
}

// The root node is a direct child of this cell, so its box and the converted touch are in the same
// coordinates. The horizontal position plays no part, and both edges count as inside.
bool CastPreviewCell::isTouchInVerticalRange(const EngineTouch* touch) {
    const EngineRect card = layoutNode("rootNode")->getBoundingBox();
    const float y = convertToNodeSpace(touch->getLocation()).y;
    return y >= card.getMinY() && y <= card.getMaxY();
}

bool CastPreviewCell::isTouchInNodeSpace(const EngineTouch* touch) {
    return isTouchWithinNode(touch, layoutNode("rootNode"));
}

// Needs a season. A null cast state fails both casts, so the texts stay as they are and only the
// picture is loaded anew.
void CastPreviewCell::displayDataForPage(SeasonState* seasonState, CastState* castState) {
    if (const auto* character = dynamic_cast<CharacterState*>(castState)) {
        if (const CharacterProfile* profile = character->getProfile()) showCharacter(*character, *profile);
    } else if (auto* player = dynamic_cast<PlayerCastState*>(castState)) {
        showPlayer(*player, *seasonState);
    }
    loadProfilePicture(castState, seasonState->seasonId);
}

void CastPreviewCell::showCharacter(const CharacterState& state, const CharacterProfile& profile) {
    layoutNode("playerOverview")->setVisible(false);
    layoutNode("castOverview")->setVisible(true);
    layoutNode<EngineSprite>("bgBack")->setTexture(numbered("cast_color_", profile.relationshipType) + ".png");
    setDescription(profile.description, kCharacterDescriptionY);

    auto* name = layoutNode<EngineLabel>("castName");
    // A long name shrinks to stay on one line instead of wrapping.
    name->setOverflow(TextOverflow::Shrink);
    name->enableWrap(false);
    name->setString(profile.name + ' ');
    layoutNode<EngineLabel>("castPronoun")
        ->setString(CharacterProfile::characterPronounGenderToText(profile.pronounGender));
    // Every icon is written, which also turns off the one of the member shown before.
    for (const PersonalityType type : kPersonalities) {
        layoutNode(numbered("personalityIcon_", type))->setVisible(type == profile.personalityType);
    }

    setInterests(profile.interests, "");
    setRelationshipNode(state, profile);
    setAstrologySign(profile.astrologySign, "cast");
}

void CastPreviewCell::showPlayer(PlayerCastState& player, const SeasonState& season) {
    layoutNode("playerOverview")->setVisible(true);
    layoutNode("castOverview")->setVisible(false);
    layoutNode<EngineSprite>("bgBack")->setTexture("cast_color_pc.png");
    const SeasonProfile* profile = season.getProfile();
    // A season without a profile gives an empty text, which clears the description of the previous
    // member.
    setDescription(profile ? profile->playerDescription : "", kPlayerDescriptionY);

    setLabel("playerName", player.playerName + ' ');
    layoutNode<EngineLabel>("playerPronoun")
        ->setString(CharacterProfile::characterPronounGenderToText(player.pronounGender));

    setPersonalityBars(player);
    setInterests(player.interestsIds, "player_");
    setAstrologySign(player.astrologySignProfileId, "player");
    layoutNode("editNotificator")->setVisible(!season.newItems.empty());
}

void CastPreviewCell::setDescription(const std::string& text, float y) {
    setLabel("castDescription", text);
    // The two halves need different heights, so the position is set on every fill.
    layoutNode("castDescription")->setPositionY(y * ipadRetinaScaleFactor);
}

void CastPreviewCell::setPersonalityBars(PlayerCastState& player) {
    for (const PersonalityType type : kPersonalities) {
        const float share = player.getPersonalityPercenageForType(type) / kWholePercent;
        const float fullWidth = widthOf(layoutNode(numbered("barFront_", type))) * kFullBarShare;
        // Runs from the empty width to 99 percent of the frame. With an empty width of 10 and a
        // frame of 200, a personality at 50 percent gives 104, halfway between 10 and 198.
        setContentWidth(layoutNode(numbered("barProgress_", type)), std::lerp(statBarMinWidth, fullWidth, share));
    }
}

void CastPreviewCell::setRelationshipNode(const CharacterState& state, const CharacterProfile& profile) {
    const RelationshipController& relationships = *RelationshipController::get();
    const bool isLove = profile.relationshipType == RelationshipType::LoveInterest;
    const int points = state.relationshipPoints;
    const RelationshipPointsType pointsType = state.relationshipPointsType;

    auto* bar = layoutNode<EngineScale9Sprite>("relationshipProgress");
    changeScale9SpriteImage(bar, isLove ? "bar_npc_2.png" : "bar_npc_1.png");
    const float share = relationships.getPercentageForPoints(points, pointsType) / kWholePercent;
    // The empty width is added to the share, so that no progress still leaves a visible bar. With
    // a scale factor of 1, a parent 300 wide and an empty width of 20, 40 percent gives 140.
    setContentWidth(bar, share * widthOf(bar->getParent()) / ipadRetinaScaleFactor + relationshipBarMinWidth);

    const int status = relationships.getStatusIndexForPoints(points, pointsType);
    // The status index selects the icon file, from one series for love interests and another for
    // everyone else.
    layoutNode<EngineSprite>("relationshipIcon")
        ->setTexture(numbered(isLove ? "bar_love_icon_" : "bar_npc_icon_", status) + ".png");

    auto* heading = layoutNode<EngineLabel>("statusLabel");
    auto* name = layoutNode<EngineLabel>("statusNameLabel");
    heading->setString(isLove ? "Love Status:" : "Friendship Status:");
    name->setString(relationships.getStatusNameForPoints(points, profile.relationshipType, pointsType));
    name->setColor(isLove ? kLoveColor : kFriendshipColor);

    // The two labels meet at this node.
    EngineNode* joint = layoutNode("relationshipDescriptionNode");
    // Centres the pair as a whole, which needs both texts to be set already. In a parent 400 wide,
    // a heading of 120 and a name of 80 put the joint at 220, so the pair reaches from 100 to 300.
    const float imbalance = heading->getBoundingBox().size.width - name->getBoundingBox().size.width;
    joint->setPositionX((imbalance + widthOf(joint->getParent())) / 2);
}

void CastPreviewCell::setInterests(const std::set<int>& interestIds, const std::string& prefix) {
    // All chips are hidden first, since this member may have fewer than the last.
    for (int i = 0; i < kChipCount; ++i) layoutNode(numbered(prefix + "interest_", i))->setVisible(false);

    int count = 0;
    float x = 0;
    for (const int id : interestIds) {
        const InterestProfile* interest = GameProfile::find<InterestProfile>(id);
        // Unknown ids take up no chip. The set is sorted, so the known interests with the lowest
        // ids are the ones shown.
        if (!interest || count == kChipCount) continue;

        auto* name = layoutNode<EngineLabel>(numbered(prefix + "interestName_", count));
        EngineNode* background = layoutNode(numbered(prefix + "interestBg_", count));
        EngineNode* chip = layoutNode(numbered(prefix + "interest_", count++));

        name->setStringWithoutTranslation(interest->name);
        const float width = name->getBoundingBox().size.width + kChipPadding * ipadRetinaScaleFactor;
        // Divides by the unscaled content width, so the scale left by an earlier fill does not
        // matter.
        background->setScaleX(width / widthOf(background));
        background->setColor(interest->color);
        // The chip takes the scaled size of its background, and the name is centred in it
        // afterwards.
        chip->setContentSize(background->getBoundingBox().size);
        chip->setPositionX(x);
        chip->setVisible(true);
        name->setAnchorPoint({0.5f, 0.5f});
        name->setPosition(chip->getContentSize().center());
        // With a scale factor of 1, a name 50 wide makes a chip of 66, and the next one starts at
        // 80. The gap is added after the last chip too.
        x = std::trunc(x + width + kChipGap * ipadRetinaScaleFactor);
    }
    // Without chips the width would be 0, and centreInterests divides by it.
    if (count > 0) centreInterests(prefix, x);
}

void CastPreviewCell::centreInterests(const std::string& prefix, float chipsWidth) {
    EngineNode* row = layoutNode(prefix + "interests");
    // Shrinks a row that is too long but never enlarges a short one. Chips of 400 in a row of 300
    // give a scale of 0.75.
    const float scale = std::min(1.0f, widthOf(row) / chipsWidth);
    // The free space, negative if the chips are too wide. With 200 of 300 used and a root 500
    // wide, the player's row lands at (100 + 500) / 2 = 300.
    const float shift = (widthOf(row) - chipsWidth) * scale;
    const float nudge = prefix.empty() ? kCharacterChipsNudge * ipadRetinaScaleFactor : 0;
    row->setScale(scale);
    row->setPositionX((shift + widthOf(layoutNode("rootNode")) + nudge) / 2);
}

void CastPreviewCell::setAstrologySign(int signId, const std::string& prefix) {
    auto* icon = layoutNode<EngineSprite>(prefix + "Astrology");
    const AstrologySignProfile* sign = GameProfile::find<AstrologySignProfile>(signId);
    // An unknown sign hides the icon, so that the sign of the previous member does not stay.
    icon->setVisible(sign != nullptr);
    if (sign) icon->setTexture(sign->iconName + "_small.png");
}

void CastPreviewCell::loadProfilePicture(const CastState* castState, int seasonId) {
    EngineNode* thumb = layoutNode("thumb");
    EngineSprite* picture = ContentController::get()->getCastCellPicture(castState, seasonId, thumb);
    picture->setAnchorPoint({0.5f, 0.5f});
    picture->setPosition(thumb->getContentSize().center());
    picture->setTag(kPictureTag);
    // The old picture goes before the new one is added, because both carry the same tag and the
    // removal could not tell them apart.
    thumb->removeChildByTag(kPictureTag);
    thumb->addChild(picture);
}
