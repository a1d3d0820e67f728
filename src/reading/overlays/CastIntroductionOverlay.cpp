/*
 * Puts together the card that introduces a cast member or the player, and ends it. Everything is
 * built during init: names, picture and figure are filled in, coloured and, for the other
 * direction, mirrored, while the parts that come later are hidden. Entering the scene then starts
 * the timeline, which takes the positions, colours and scales left here as the places where its
 * movements end. Whatever changes the composition therefore has to happen before the card enters.
 * The timeline's last step calls finish, which reports back and closes the card.
 */
#include "reading/overlays/CastIntroductionOverlay.h"

#include "core/device/IosFunctions.h"
#include "model/cast/CharacterState.h"
#include "model/cast/PlayerCastState.h"
#include "model/data/GameProfile.h"
#include "model/records/CharacterProfile.h"
#include "model/season/SeasonState.h"
#include "model/state/GameState.h"
#include "platform/render/EngineSprite.h"
#include "platform/text/EngineLabel.h"
#include "reading/overlays/CharacterOverlays.h"
#include "story/characters/Model.h"
#include "story/pictures/ContentController.h"
#include "ui/nodes/NodeGeometry.h"

namespace {

/// On a screen of this height the figure has scale 1.
constexpr float kFigureScreenHeight = 1450;
constexpr float kMaleScale = 0.87f;
constexpr EngineColor3B kLightPlate{255, 246, 236};
constexpr float kNameOnlyPlateShare = 0.55f;
constexpr EngineVec2 kBottomRight{1, 0};
constexpr const char* kInfoLabels[] = {"characterName", "characterAgeAndCountry", "characterOccupation"};

EngineColor3B colorOf(CastIntroductionColor color) {
    switch (color) {
        case CastIntroductionColor::Green: return {156, 251, 78};
        case CastIntroductionColor::Purple: return {138, 38, 245};
        case CastIntroductionColor::LightBlue: return {114, 251, 248};
        case CastIntroductionColor::DarkBlue: return {63, 25, 222};
        default: return {235, 55, 188};
    }
}

// Reflects the position about the middle of the parent: in a parent 1000 wide, x 200 becomes 800.
// The node needs a parent, and its anchor stays as it was, so a node anchored at one side must
// also get the opposite anchor.
void mirrorInParent(EngineNode* node) {
    node->setPositionX(node->getParent()->getContentSize().width - node->getPositionX());
}

}  // namespace

CastIntroductionOverlay* CastIntroductionOverlay::create(int seasonId, int characterId, CastIntroductionColor color,
                                                         std::function<void()> completion, bool rightDirection) {
    return createObjectFunction<CastIntroductionOverlay>(seasonId, characterId, color, std::move(completion),
                                                         rightDirection);
}

bool CastIntroductionOverlay::init(int seasonId, int characterId, CastIntroductionColor color,
                                   std::function<void()> onFinished, bool mirrored) {
    if (!LuxLayer::init("CastIntroductionOverlay.plist", false, MenuDisplayMode::Custom)) return false;

    completion = std::move(onFinished);
    // Set before setAppearance, since the picture, the figure and the mirroring all depend on it.
    rightDirection = mirrored;
    addChild(layoutNode("rootNode"));
    setAppearance(seasonId, characterId, color);
    return true;
}

void CastIntroductionOverlay::onEnter() {
    LuxLayer::onEnter();
    animateEnter();
}

void CastIntroductionOverlay::setAppearance(int seasonId, int characterId, CastIntroductionColor color) {
    if (characterId == kPlayerId) {
        presentPlayer(seasonId);
    } else {
        presentCastMember(seasonId, characterId);
    }
    // The colours must be in place before the timeline starts, for the big name flashes white and
    // then returns to the colour that it has at that time.
    for (const char* name : kInfoLabels) layoutNode(name)->setColor(colorOf(color));
    for (const char* name : {"characterNameBig", "colorOverlay"}) layoutNode(name)->setColor(colorOf(color));
    // The timeline shows these three at their moment; until then they would give the card away.
    for (const char* name : {"colorOverlay", "contentNode", "characterInfo"}) layoutNode(name)->setVisible(false);

    EngineNode* background = layoutNode("bg");
    // The background is enlarged but not shrunk: one 1000 high on a layer 1250 high gets scale
    // 1.25. A height of zero is left alone, as it can't be divided by.
    if (const float height = background->getContentSize().height; height > 0 && height < getContentSize().height) {
        background->setScale(getContentSize().height / height);
    }
    fitInfoPlate(color, characterId == kPlayerId);
    if (rightDirection) mirrorCharacterInfo();
}

/// No one plate sets off all five colours: the layout's is dark, and the two dark colours get a light one.
void CastIntroductionOverlay::fitInfoPlate(CastIntroductionColor color, bool nameOnly) {
    // The plate is optional: without one the colours and the height are simply left out.
    EngineNode* plate = widget->findNode("infoPlate");
    if (!plate) return;

    if (color == CastIntroductionColor::Purple || color == CastIntroductionColor::DarkBlue)
        plate->setColor(kLightPlate);
    // With the player's two fact lines hidden, a plate 200 high comes down to 110.
    if (nameOnly) setContentHeight(plate, plate->getContentSize().height * kNameOnlyPlateShare);
}

void CastIntroductionOverlay::presentPlayer(int seasonId) {
    // Hidden before the lookups, so that these lines stay away even when the season or the
    // player's state isn't found.
    layoutNode("characterAgeAndCountry")->setVisible(false);
    layoutNode("characterOccupation")->setVisible(false);

    const SeasonState* season = GameState::findSeason(seasonId);
    const PlayerCastState* player = season ? season->getPlayerCastState() : nullptr;
    if (!player) return;

    addModel(player->getLook(), player->getGender(), true);
    showNameAndPicture(player->playerName, seasonId, kPlayerId, player->getGender());
}

void CastIntroductionOverlay::presentCastMember(int seasonId, int characterId) {
    const auto* character = GameProfile::find<CharacterProfile>(characterId);
    if (!character) return;

    const CharacterState* state = GameState::get()->getCharacterStateForSeason(seasonId, characterId);
    // The look that the character has in this season goes before the one in the record.
    addModel(state ? state->getLook() : character->getLook(), character->gender, false);
    showNameAndPicture(character->name, seasonId, characterId, character->gender);
    showOnOneLine(layoutNode<EngineLabel>("characterAgeAndCountry"), ageAndCountryOf(*character));
    showOnOneLine(layoutNode<EngineLabel>("characterOccupation"), occupationOf(*character));
}

void CastIntroductionOverlay::showNameAndPicture(const std::string& characterName, int seasonId, int characterId,
                                                 CharacterGender gender) {
    // Kept as a member because the timeline tints and zooms the picture itself, apart from its
    // holder.
    castImage = addCastImage(layoutNode("castImageHolder"), characterId, seasonId, !rightDirection, gender, false);

    // The blanks leave room for a slanted last letter.
    const std::string capitals = IosFunctions::toUppercase(characterName);
    showOnOneLine(layoutNode<EngineLabel>("characterName"), capitals + "  ");
    showOnOneLine(layoutNode<EngineLabel>("characterNameBig"), capitals + ' ');
}

void CastIntroductionOverlay::addModel(const PlayerLook* look, CharacterGender gender, bool customFacials) {
    model = Model::create(look, gender, customFacials);
    // The figure may be missing; the timeline then leaves out its entrance and its smile.
    if (!model) return;

    EngineNode* holder = layoutNode("modelNode");
    if (rightDirection) mirrorInParent(holder);
    model->setAnchorPoint({0.5f, 0});
    // Scales with the height of the screen: at 2175 a figure gets 1.5, and a male one 1.5 * 0.87 =
    // 1.305.
    model->setScale(getContentSize().height / kFigureScreenHeight * (gender == CharacterGender::Male ? kMaleScale : 1));
    model->setFlippedX(!rightDirection);
    // Stays hidden until animateMoveFromSide shows it at the start of its slide.
    model->setVisible(false);
    model->setPositionX(holder->getContentSize().width / 2);
    holder->addChild(model);
}

// Position and anchor change together, which keeps the margins. A label whose left edge was 100
// from the left of its parent ends with its right edge 100 from the right, and a longer text grows
// to the left.
void CastIntroductionOverlay::mirrorCharacterInfo() {
    EngineNode* info = layoutNode("characterInfo");
    mirrorInParent(info);
    info->setAnchorPoint(kBottomRight);
    for (const char* name : kInfoLabels) {
        auto* label = layoutNode<EngineLabel>(name);
        mirrorInParent(label);
        label->setHorizontalAlignment(TextHAlignment::Right);
        label->setAnchorPoint(kBottomRight);
    }
}

void CastIntroductionOverlay::finish() {
    // The completion may drop the last other reference to this card, and exitMenu still needs it
    // afterwards.
    const AutoManagedPtr<CastIntroductionOverlay> keepAlive(this);
    if (completion) completion();
    exitMenu();
}
