/*
 * Makes the cells of a chapter's recap, all from one layout. A choice cell lists the options with
 * the share of players who picked each, and the character concerned; a prize money cell hides
 * those parts and shows the money nodes of the same layout instead. The cells come back without a
 * parent, and the caller places them and adds up their heights, so a cell must have its final size
 * when it is returned.
 */
#include "reading/recap/RecapCells.h"

#include "model/cast/PlayerCastState.h"
#include "model/data/GameProfile.h"
#include "model/localization/Translate.h"
#include "model/records/CharacterProfile.h"
#include "model/season/ConversationState.h"
#include "model/season/SeasonState.h"
#include "model/season/SeasonStatsController.h"
#include "platform/render/EngineSprite.h"
#include "platform/text/EngineLabel.h"
#include "reading/overlays/CharacterOverlays.h"
#include "reading/widgets/WidgetParts.h"
#include "story/engine/StoryEngine.h"
#include "ui/nodes/LabelLayout.h"
#include "ui/nodes/NodeBuilders.h"
#include "ui/screen/LuxLayer.h"

namespace {

constexpr EngineColor3B kPickedColor{39, 228, 115};
constexpr EngineColor3B kPopularColor{189, 189, 189};
constexpr EngineColor3B kOtherColor{130, 130, 130};

constexpr PortraitFraming kPortrait{.scale = 0.55f, .focus = 0.83f};

LuxLayer& createCell() {
    return *createLuxLayerTemplate("MeaningfulChoiceCell.plist", "rootNode", false, {});
}

EngineColor3B getOptionTextColor(const MeaningfulChoiceData& choice, int index) {
    // The player's own pick is tested first, so it keeps its color even when it is also the most
    // popular option.
    if (index == choice.pickedOptionIndex) return kPickedColor;
    return index == SeasonStatsController::getPopularOptionIndex(choice) ? kPopularColor : kOtherColor;
}

/// The story's own words, and the share that is translated already: neither passes through translation again.
void setOptionLabel(LuxLayer& cell, const char* nameFormat, int index, const std::string& text, EngineColor3B color) {
    // The index, from 0, fills the %d in the node's name. An option for which the layout has no
    // label is left out.
    if (auto* label = cell.getWidget()->getNodeWithFormat<EngineLabel>(nameFormat, index)) {
        label->setStringWithoutTranslation(text);
        label->setColor(color);
    }
}

void setNPCAvatar(LuxLayer& cell, int characterId, int seasonId, EngineNode* mask) {
    addPortrait(*cell.layoutNode("avatarNode"), mask, characterId, seasonId, kPortrait);

    const auto* character = GameProfile::find<CharacterProfile>(characterId);
    auto* icon = cell.layoutNode<EngineSprite>("npcPersonality");
    // Without a profile there is no personality to show, so the icon is hidden rather than left
    // with the layout's picture.
    icon->setVisible(character != nullptr);
    if (character) icon->setTexture(personalityIconName(character->personalityType));

    // The player is "YOU" with or without a profile; any other character without one gets an empty
    // name.
    const std::string name = characterId == kPlayerId ? translate("YOU") : character ? character->name : "";
    showOnOneLine(cell.layoutNode<EngineLabel>("npcName"), name + ' ');
}

}  // namespace

EngineNode* RecapCells::createChoiceCell(const MeaningfulChoiceData& choice, int seasonId, EngineNode* mask) {
    LuxLayer& cell = createCell();
    const StoryEngine* engine = StoryEngine::get();
    for (int index = 0; const auto& [text, pickRate] : choice.options) {
        const EngineColor3B color = getOptionTextColor(choice, index);
        // The cast drops the fraction, so the shares may not add up to 100: three options at 33.3
        // each show "33 %".
        const std::string share =
            translateAndReplace("[INDEX] %", "[INDEX]", std::to_string(static_cast<int>(pickRate)));
        // Without a story engine the text is shown as it was recorded.
        setOptionLabel(cell, "description_%d", index, engine ? engine->expanded(text) : text, color);
        setOptionLabel(cell, "percentage_%d", index, share, color);
        ++index;
    }
    setNPCAvatar(cell, choice.characterId, seasonId, mask);
    return &cell;
}

EngineNode* RecapCells::createPrizeMoneyCell(const SeasonState& season, int conversationId) {
    const ConversationState* chapter = season.getConversationState(conversationId);
    // Gains and losses are tested apart, not as a balance: a chapter that won 500 and lost 500
    // still gets its cell. Null tells the caller to leave the cell out.
    if (!chapter || (chapter->moneyGained == 0 && chapter->moneyLost == 0)) return nullptr;

    LuxLayer& cell = createCell();
    for (const char* name : {"nameNode", "statsNode"}) cell.layoutNode(name)->setVisible(false);
    for (const char* name : {"moneyUpdateNode", "tovaName", "tovaAvatar"}) cell.layoutNode(name)->setVisible(true);

    EngineNode* gained = cell.layoutNode("moneyGained");
    EngineNode* lost = cell.layoutNode("moneyLost");
    gained->setVisible(chapter->moneyGained != 0);
    lost->setVisible(chapter->moneyLost != 0);
    // When only one of the two lines is shown, it moves to the middle of the text node: y = 40 for
    // a height of 80. With both, the layout's places stand.
    if (gained->isVisible() != lost->isVisible()) {
        (gained->isVisible() ? gained : lost)
            ->setPositionY(cell.layoutNode("moneyTextNode")->getContentSize().height / 2);
    }
    cell.setLabel("amountGained", '+' + formatMoney(chapter->moneyGained));
    // The signs are added here, so moneyLost is taken as a positive amount.
    cell.setLabel("amountLost", '-' + formatMoney(chapter->moneyLost));
    cell.setLabel("prizeMoneyAmount", formatMoney(season.prizeMoney));

    // The bounding box includes a node's scale, which the content size does not.
    const auto widthOf = [&cell](const char* name) { return cell.layoutNode(name)->getBoundingBox().size.width; };
    EngineNode* pot = cell.layoutNode("prizeMoneyNode");
    // Fits the node to its icon and amount, 40 and 110 giving 150. This has to follow setLabel,
    // since the width depends on the text.
    pot->setContentSize({widthOf("prizeMoneyIcon") + widthOf("prizeMoneyAmount"), pot->getContentSize().height});
    return &cell;
}
