/*
 * Asks the player to confirm, then writes what the visible model wears into the season and closes
 * the closet. saveLook drives it all: it compares the look with the stored one, stores it, adds
 * the player's items to the collection, starts the closing animation and reports the result. The
 * editing flag lets this happen once. The order counts, because the comparison needs the old look
 * and the report needs the stored player's name.
 */
#include "backend/analytics/AnalyticsController.h"
#include "backend/analytics/AppsFlyerController.h"
#include "closet/popups/AstrologySignPopup.h"
#include "closet/screen/ClosetMenu.h"
#include "core/events/GameEvents.h"
#include "menus/hud/HudLayer.h"
#include "model/cast/PlayerCastState.h"
#include "model/data/GameProfile.h"
#include "model/localization/Translate.h"
#include "model/looks/ChangeLookHelper.h"
#include "model/records/CharacterProfile.h"
#include "model/season/SeasonState.h"
#include "model/state/GameState.h"
#include "platform/actions/Actions.h"
#include "platform/base/EngineDictionary.h"
#include "platform/input/EngineMenu.h"
#include "platform/text/EngineLabel.h"
#include "reading/screen/ActiveChapter.h"
#include "story/characters/Model.h"
#include "story/engine/NoteKeys.h"
#include "story/engine/StoryEngine.h"
#include "ui/popups/GenericPopup.h"

namespace {

constexpr const char* kNewPlayerQuestion =
    "Please note that once you proceed, you won't be able to edit your Interests and Star Sign later in the game!\n\n"
    "Are you happy with your choice?";
constexpr const char* kQuestion = "Are you sure you want to save this look?";

constexpr float kCloseDelay = 1;

void postLookChanged(int seasonId, int castId) {
    EngineDictionary* details = EngineDictionary::create();
    details->setObject(castId == kPlayerId ? "player" : "npc", "eventFilter");
    sendEventNotification("lookChanged", seasonId, details, 1);
}

// Id 0 means nothing is chosen and is reported as empty text, not as "0".
EngineValue idText(int id) {
    return EngineValue(id != 0 ? std::to_string(id) : std::string());
}

// Gives an empty name when the season has no player yet or the character's profile is not found.
std::string nameOf(const SeasonState& season, int castId) {
    if (castId == kPlayerId) return season.getPlayerCastState() ? season.getPlayerCastState()->playerName : "";
    const auto* character = GameProfile::find<CharacterProfile>(castId);
    return character ? character->name : "";
}

}  // namespace

void ClosetMenu::confirmButtonClicked() {
    // Holds a counted pointer so the menu outlives the wait for an answer. It may have left the
    // scene by then, which is why saveLook checks isRunning.
    const auto save = [self = AutoManagedPtr<ClosetMenu>(this)] { self->saveLook(); };
    HudLayer::get()->showMenu(
        GenericPopup::create("Save look", isNewPlayer ? kNewPlayerQuestion : kQuestion, "Yes", save, "No", {},
                             displayMode, GenericPopupTapOutsideAction::CancelOrConfirm),
        false);
}

void ClosetMenu::saveLook() {
    SeasonState* season = GameState::findSeason(seasonId);
    if (!season || !editing || !isRunning()) return;
    // Cleared before anything is stored, so a second confirmation stops at the check above.
    editing = false;
    blockScreen();
    for (const char* menu : {"editNameMenu", "expandMenu"}) layoutNode<EngineMenu>(menu)->setEnabled(false);

    const PlayerLook* look = getVisibleModel().getLook();
    // Must be worked out before storeLook, after which the season could already return the new
    // look and nothing would seem changed.
    const bool changed = !look->isEqual(season->getLookForCast(castId));
    storeLook(*season, look->copy());
    if (castId == kPlayerId) {
        // In a story, everything on offer is collected, and the chosen items are then collected
        // again to end up last. Outside a story only the chosen items are added.
        if (!isOutsideStory) collectAllLooks(*season);
        saveSelectedLooks(*season);
        if (isNewPlayer) AppsFlyerController::logAppearanceChanged();
    }

    animateSaved();
    sendAnalyticEvent(*season);
    if (changed) postLookChanged(seasonId, castId);
}

void ClosetMenu::storeLook(SeasonState& season, const PlayerLook* look) {
    // A missing player comes before the other cases, so even in a bonus chapter the player is
    // created in the season first. After that, a bonus chapter keeps its looks apart, under its
    // conversation id.
    if (castId == kPlayerId && !season.getPlayerCastState()) {
        createPlayer(season, look);
    } else if (!isOutsideStory && ActiveChapter::isBonus()) {
        GameState::get()->setBonusLookForCast(ActiveChapter::conversationId(), castId, look);
    } else {
        season.setLookForCast(castId, look, domain);
    }
}

void ClosetMenu::createPlayer(SeasonState& season, const PlayerLook* look) {
    season.addPlayer(look, choices.getGender(), pronounGender, playerName, interests, astrologySign);
    StoryEngine* engine = StoryEngine::get();
    // Without a story engine the player is still stored, only the notes are left out.
    if (!engine) return;

    engine->makeNote(kPlayerNameNote, translate(playerName), true);
    engine->makeNote(kPlayerGenderNote, CharacterProfile::characterGenderToName(choices.getGender()), true);
    engine->makeNote(kPronounGenderNote, CharacterProfile::characterPronounGenderToName(pronounGender), true);
    engine->updatePlayerPronounIndex();
    AstrologySignPopup::makeSignNotes(*engine, astrologySign, false);
}

void ClosetMenu::collectAllLooks(SeasonState& season) const {
    for (const ChangeLookType type : choices.getVisibleLookTypes()) {
        // An item has to belong to a type that is both visible in this closet and collectable. It
        // is filed under the gender currently selected.
        if (!collectableLookTypes.contains(type)) continue;
        for (const int id : choices.getAllOptions(type)) season.updateCollectedLook(id, choices.getGender(), type);
    }
}

// Collected last, they come first in the player's own closet.
void ClosetMenu::saveSelectedLooks(SeasonState& season) const {
    for (const ChangeLookType type : choices.getVisibleLookTypes()) {
        const int id = choices.getIdForSelectedIndex(type);
        if (id != 0 && collectableLookTypes.contains(type)) season.updateCollectedLook(id, choices.getGender(), type);
    }
}

void ClosetMenu::animateSaved() {
    const std::string pronouns = CharacterProfile::characterPronounGenderToText(pronounGender);
    layoutNode<EngineLabel>("pronounsInfoLabel")->setString(pronouns);
    setLabel("nameInfoLabel", playerName);

    EngineNode* saveBar = layoutNode("createAvatarInfo");
    // Lowers the bar by its own height: one 180 high goes to -180.
    animateNodeToHeight(saveBar, -static_cast<int>(saveBar->getContentSize().height), false);
    animateNodeToHeight(layoutNode("avatarCreatedNode"), 0, false);
    setBottomNodePosition(BottomNodePosition::Lowered, false);
    // Nothing is left to edit while the look is shown off.
    layoutNode("expandNode")->setVisible(false);

    // Leaves the message on show for a second. The action runs on this menu, so a plain this will
    // do, and onClose is called before the menu starts to exit.
    runAction(EngineSequence::create(EngineDelayTime::create(kCloseDelay), CallLambda::create([this] {
                                         if (onClose) onClose();
                                         exitMenu();
                                     })));
}

void ClosetMenu::sendAnalyticEvent(const SeasonState& season) const {
    // The first match wins: a new player outside a story is reported as "start of season", and a
    // date is named only for an existing character inside a story.
    const char* context = isNewPlayer                           ? "start of season"
                          : isOutsideStory                      ? "out of story"
                          : domain == CharacterDataDomain::Date ? "date"
                                                                : "mid story";
    AnalyticsController::appearance(seasonId, nameOf(season, castId), castId, context, describeChoices());
}

EngineValueMap ClosetMenu::describeChoices() const {
    EngineValueMap map;
    map["Name"] = EngineValue(isNewPlayer ? playerName : "");
    map["Pronoun"] = EngineValue(isNewPlayer ? CharacterProfile::characterPronounGenderToName(pronounGender) : "");
    if (isNewPlayer) CharacterProfile::addPersonalityDataToMap(map, astrologySign, interests);

    // Counts on the look types being numbered from 0 without gaps, with None after the last. Types
    // not on offer still get their key, with empty text, so the set of look keys stays the same
    // from report to report.
    for (int number = 0; number < static_cast<int>(ChangeLookType::None); ++number) {
        const auto type = static_cast<ChangeLookType>(number);
        const bool isOffered = choices.getVisibleLookTypes().contains(type);
        map[ChangeLookHelper::getNameForChangeLookType(type)] =
            idText(isOffered ? choices.getIdForSelectedIndex(type) : 0);
    }
    for (const auto& [tab, row] : tabColorTypes) {
        // Tabs without a colour row add no key. For characters other than the player the key is
        // there but its text is empty.
        if (row == ChangeColorType::None) continue;
        map[ChangeLookHelper::getNameForChangeColorType(row)] =
            idText(castId == kPlayerId ? choices.getSelectedColorId(row) : 0);
    }
    return map;
}
