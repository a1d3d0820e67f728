/*
 * Fills the back of a character's card with a cell for each bonus conversation, and turns the card
 * round again when the menu leaves. The position of an id in `conversationIds` ties everything
 * together: it is the suffix of the cell's node names and the tag of its buttons, which leads a
 * click back to the id. A cell is either open, upcoming or locked behind an episode, and an open
 * one shows a read or a buy button depending on whether it is owned.
 */
#include "reading/bonus/BonusConversationsMenu.h"

#include <algorithm>

#include "backend/analytics/AnalyticsController.h"
#include "model/data/GameProfile.h"
#include "model/records/CharacterProfile.h"
#include "model/records/ConversationProfile.h"
#include "model/records/SeasonProfile.h"
#include "model/season/SeasonState.h"
#include "model/state/GameState.h"
#include "platform/actions/Actions.h"
#include "platform/input/EngineMenu.h"
#include "platform/render/EngineSprite.h"
#include "platform/text/EngineLabel.h"
#include "reading/overlays/CharacterOverlays.h"
#include "story/flow/StoryReadingController.h"
#include "ui/animation/AnimationController.h"
#include "ui/nodes/LabelLayout.h"
#include "ui/nodes/NodeGeometry.h"

namespace {

// Half of the flip; the whole takes two of these.
constexpr float kQuarterTurnSeconds = 0.25f;
// Lifts the card above nodes at global order 0 while it turns; the flip's last callback puts it
// back to 0.
constexpr int kFlipZOrder = 16;

/// The read button's caption and icon.
std::pair<const char*, const char*> wayToRead(int seasonId, int conversationId) {
    // The order of the checks matters: a conversation with a state in this season is offered as
    // "Continue", even if it has been passed before.
    const SeasonState* season = GameState::findSeason(seasonId);
    if (season && season->getConversationState(conversationId)) return {"Continue", "btn_bonus_overlay_pause.png"};
    if (GameState::get()->isConversationPassed(conversationId)) return {"Restart", "btn_bonus_overlay_restart.png"};
    return {"Play", "btn_bonus_overlay_play.png"};
}

}  // namespace

bool BonusConversationsMenu::init(int season, int characterId) {
    character = GameProfile::find<CharacterProfile>(characterId);
    if (!character || !LuxLayer::init("BonusScenesMenu.plist", false, MenuDisplayMode::WithHeaderAndFooter))
        return false;

    seasonId = season;
    // Has to be filled before `enableMenus` below, which walks this list to find the menus it
    // turns off.
    conversationIds = character->getAllBonusConversations();
    widget->adoptInto(this);
    enableMenus(false);

    showOnOneLine(layoutNode<EngineLabel>("bonusCharacterName"), character->name + ' ');
    // An id without a record is skipped but keeps its index, so the cells after it still match
    // their places in `conversationIds`.
    for (int index = 0; index < std::ssize(conversationIds); ++index) {
        if (const auto* conversation = GameProfile::find<ConversationProfile>(conversationIds[index]))
            setCellAppearance(*conversation, index);
    }
    return true;
}

MenuHandler BonusConversationsMenu::getHandleForSelector(std::string_view name) {
    return handlerNamed(name, {{"readButtonClicked", &BonusConversationsMenu::readButtonClicked},
                               {"buyButtonClicked", &BonusConversationsMenu::buyButtonClicked},
                               {"closeBonusButton", &BonusConversationsMenu::exitMenu}});
}

void BonusConversationsMenu::enableMenus(bool enabled) {
    // The nodes are used unchecked, so the layout needs a menu for each id: three ids need
    // `bonusSceneMenu_0` to `bonusSceneMenu_2`.
    for (int index = 0; index < std::ssize(conversationIds); ++index)
        partOfCell<EngineMenu>("bonusSceneMenu", index)->setEnabled(enabled);
    layoutNode<EngineMenu>("exitMenu")->setEnabled(enabled);
}

void BonusConversationsMenu::setCellAppearance(const ConversationProfile& conversation, int index) {
    const int id = conversation.profileId;
    // An upcoming conversation is closed whatever its unlock state, which is not even asked for.
    const bool isOpen =
        !conversation.isUpcoming() && StoryReadingController::isBonusConversationUnlocked(id, character);
    partOfCell("bonusCell", index)->setVisible(true);
    partOfCell("bonusLocked", index)->setVisible(!isOpen);
    partOfCell("bonusSceneMenu", index)->setVisible(isOpen);
    partOfCell("description", index)->setVisible(isOpen);
    if (isOpen) return setBonusUnlockedAppearance(conversation, index);
    if (conversation.isUpcoming()) return partOfCell("comingSoon", index)->setVisible(true);

    const auto* season = GameProfile::find<SeasonProfile>(seasonId);
    // The number, within this menu's season, of the episode with the conversation that blocks this
    // one; 0 when the season has no record.
    const int episode =
        season ? season->getEpisodeNumber(StoryReadingController::getBlockingConversationId(id, character->profileId))
               : 0;
    auto* label = partOfCell<EngineLabel>("unlockDescription", index);
    // The label's own text is the template, so it is read before it is overwritten. A second run
    // on the same cell would find the number already filled in.
    label->setString(translateAndReplace(label->getString(), "[number]", std::to_string(episode)));
    label->setVisible(true);
}

void BonusConversationsMenu::setBonusUnlockedAppearance(const ConversationProfile& conversation, int index) {
    const int id = conversation.profileId;
    const bool isOwned = std::ranges::count(GameState::get()->bonusConversationsBought, id) > 0;
    partOfCell<EngineLabel>("description", index)->setString(conversation.description);
    // Exactly one of the two shows. The tag set here is what `readButtonClicked` uses as an index,
    // so it must stay the position in the list, not the conversation's id.
    for (const auto& [name, visible] : {std::pair{"readButton", isOwned}, std::pair{"buyButton", !isOwned}}) {
        partOfCell(name, index)->setTag(index);
        partOfCell(name, index)->setVisible(visible);
    }

    const auto cost = character->bonusCosts.find(id);
    // Written for owned conversations too; one without a listed price gets 0.
    setLabel("bonusCost_" + std::to_string(index),
             std::to_string(cost != character->bonusCosts.end() ? cost->second : 0));
    const auto [caption, icon] = wayToRead(seasonId, id);
    partOfCell<EngineLabel>("readLabel", index)->setString(caption);
    partOfCell<EngineSprite>("readIcon", index)->setTexture(icon);
}

void BonusConversationsMenu::onEnter() {
    LuxLayer::onEnter();
    AnalyticsController::gameMenuOpened(character->name, "Bonus");
}

void BonusConversationsMenu::readButtonClicked(EngineRef* button) {
    // Tag 2 picks the third id; `at` throws on a tag outside the list instead of reading past its
    // end.
    StoryReadingController::get()->setupBonusReading(seasonId,
                                                     conversationIds.at(static_cast<EngineNode*>(button)->getTag()));
}

float BonusConversationsMenu::runExitMenuActions() {
    EngineNode* card = getParent();
    // Without a parent there is no card to turn, so nothing is run and the reported length is 0.
    if (!card) return 0;

    // The block goes with this menu, as the flip ends.
    blockScreen();
    enableMenus(false);
    setGlobalZOrderRecursive(card, kFlipZOrder);
    // Undoes the card's mirroring, for instance from a scale of -1 to 1, and hides this side so
    // that the front shows. `self` keeps the menu alive until the callback has run; the card can
    // be a plain pointer, as the action runs on the card itself.
    const auto showFront = [card, self = AutoManagedPtr(this)] {
        card->setScaleX(-card->getScaleX());
        self->setVisible(false);
    };
    card->runAction(AnimationController::getFlipAnimationWithCallbacks(kQuarterTurnSeconds, 1, showFront,
                                                                       [card] { setGlobalZOrderRecursive(card, 0); }));
    // Both quarter turns, 0.5 seconds in all. It must stay in step with the flip above, since the
    // menu and its screen block are meant to go as that ends.
    return 2 * kQuarterTurnSeconds;
}
