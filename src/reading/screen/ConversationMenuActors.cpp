/*
 * Makes the chapter's actors on demand, brings characters in and out, stands them at their sides
 * and changes their looks. `actors` holds each Model made so far, while `actorsActivated` lists
 * those who have entered and not left, so an actor can exist without being active. Looks are read
 * from the bonus conversation or the season when an actor is made, and changeLook() writes them
 * back there before it updates the Model. Anything that can't be made, for want of a stage for
 * instance, is left out of `actors` and tried again at the next request.
 */
#include <algorithm>

#include "backend/downloads/DownloaderController.h"
#include "model/cast/CastState.h"
#include "model/data/GameProfile.h"
#include "model/looks/ChangeLookHelper.h"
#include "model/records/AppearanceProfiles.h"
#include "model/season/ConversationState.h"
#include "model/season/SeasonState.h"
#include "model/state/GameState.h"
#include "reading/screen/ActiveChapter.h"
#include "reading/screen/ConversationMenu.h"
#include "story/characters/Model.h"
#include "story/pictures/HeadshotsNode.h"
#include "story/stage/GameLayer.h"

namespace {

// Where the feet stand, in the stage's units: below the screen's edge.
constexpr float kMaleFeetY = -135;
constexpr float kFemaleFeetY = -90;

/// A new actor regains a green watch, but never a red one.
WatchState watchOfNewActor(int id) {
    // Someone outside the season's cast wears no watch, whatever the mode.
    const SeasonState* season = ActiveChapter::season();
    if (!season || !season->getCastState(id)) return WatchState::None;

    const WatchesEnabledState mode = season->watchesEnabledState;
    // Under `AllButPlayer` the player ends up with None, while the others go on to the green test
    // below.
    const bool wearsOne =
        mode == WatchesEnabledState::All || (mode == WatchesEnabledState::AllButPlayer && id != kPlayerId);
    if (!wearsOne) return WatchState::None;

    const ConversationState* state = ActiveChapter::state();
    // With a green list of 3 and 7, character 7 starts green and character 4 plain. An absent list
    // counts as an empty one.
    const bool isGreen =
        state && state->greenWatchCharacters && std::ranges::count(*state->greenWatchCharacters, id) > 0;
    return isGreen ? WatchState::Green : WatchState::Plain;
}

// The stage can hold a figure of its own for the same character; hiding it keeps that person from
// being seen twice.
void hideFigureOfThePlace(int id) {
    const GameLayer* stage = ActiveChapter::stage();
    if (Model* figure = stage ? stage->getConversationModelById(id) : nullptr) figure->setVisible(false);
}

}  // namespace

Model* ConversationMenu::getActor(int id) {
    if (!actors.contains(id)) {
        // The player's record must exist before createActor(), which looks it up through
        // getActorProfile().
        if (id == kPlayerId) createPlayer();
        createActor(id);
    }
    const auto actor = actors.find(id);
    return actor == actors.end() ? nullptr : actor->second.get();
}

// A pointer into `actorProfiles` lasts only as long as its entry, which setModelLookAndGender()
// erases and forgetActors() clears.
const CharacterProfile* ConversationMenu::getActorProfile(int id) const {
    if (const auto* profile = GameProfile::find<CharacterProfile>(id)) return profile;
    const auto own = actorProfiles.find(id);
    return own == actorProfiles.end() ? nullptr : &own->second;
}

// The look is sought in order: the bonus conversation's, the season's current one, then the
// default for the gender.
void ConversationMenu::createPlayer() {
    const SeasonState* season = ActiveChapter::season();
    const CharacterGender gender = season ? season->getGenderForCast(kPlayerId) : CharacterGender::Female;
    const PlayerLook* look = ActiveChapter::bonusLookOf(kPlayerId);
    if (!look && season) look = season->getCurrentPlayerLook();
    createCharacter(kPlayerId, "Me", gender, look ? look : Model::getDefaultPlayerLook(gender));
}

void ConversationMenu::createCharacter(int id, const std::string& name, CharacterGender gender,
                                       const PlayerLook* look) {
    const EngineValueMap record{{"profileId", EngineValue(id)},
                                {"name", EngineValue(name)},
                                {"gender", EngineValue(CharacterProfile::characterGenderToName(gender))},
                                {"skeleton", EngineValue(Model::getSkeletonWithCustomFacialsName(gender))}};
    // try_emplace leaves an existing record untouched, so a changed look or gender takes effect
    // only if the old record is erased first.
    actorProfiles.try_emplace(id, record, look->copy());
}

void ConversationMenu::createActor(int id) {
    GameLayer* stage = ActiveChapter::stage();
    Model* actor = stage ? Model::create(getActorProfile(id)) : nullptr;
    if (!actor) return;

    // The look goes on before the default settings, which check whether its items have been
    // downloaded.
    actor->setLook(ActiveChapter::bonusLookOf(id));
    stage->addChild(actor);
    applyDefaultSettingsToActor(*actor, id);
    actors[id] = actor;
}

void ConversationMenu::applyDefaultSettingsToActor(Model& actor, int id) {
    // One item not yet downloaded is enough to put the whole default look on the Model; the stored
    // look is not changed.
    if (actor.getLook() && !DownloaderController::areDownloadItemsDownloaded(actor.getLook()->getAllItems())) {
        actor.setLook(Model::getDefaultPlayerLook(getActorProfile(id)->gender));
    }
    actor.setAnchorPoint({0.5f, 0});
    actor.setVisible(false);

    // The stage's own player figure sets the scale for newcomers.
    const Model* yardstick = ActiveChapter::stage()->getPlayerModel();
    if (!yardstick) return;
    actor.setScale(yardstick->getScale());
    if (actor.isHost()) {
        actor.runAnimation("Glow", true);
    } else {
        actor.setWatchState(watchOfNewActor(id));
    }
}

void ConversationMenu::setModelEnter(const StoryInstructionProfileEnter* enter, const Completion& completion) {
    const int id = enter->character;
    removeEverything(false);
    hideFigureOfThePlace(id);
    // Entering twice keeps the first place: with 2 and 5 active, another entry of 5 changes
    // nothing.
    if (std::ranges::count(actorsActivated, id) == 0) actorsActivated.push_back(id);

    // They show only once they speak.
    if (Model* actor = getActor(id)) {
        actor->setVisible(false);
        setModelPosition(*actor, static_cast<ScreenLocation>(enter->to));
    }
    updateHeadshots();
    // Saved before the completion, which may go straight on to the next step or end the chapter.
    if (initialised) saveMenu();
    completion();
}

// Only the active list loses the character. Their Model stays in `actors`, so a later entry uses
// it again.
void ConversationMenu::setModelExit(const StoryInstructionProfileExit* exit, const Completion& completion) {
    removeEverything(false);
    std::erase(actorsActivated, exit->character);
    hideFiguresOfThePlace();
    updateHeadshots();
    completion();
}

// Goes through all actors made so far, not just the active ones, so the figure of someone who has
// just left is hidden as well.
void ConversationMenu::hideFiguresOfThePlace() const {
    for (const auto& [id, actor] : actors) hideFigureOfThePlace(id);
}

void ConversationMenu::updateHeadshots() {
    if (headshots) headshots->update(actorsActivated, !ActiveChapter::isSkipping());
}

void ConversationMenu::setModelPosition(const StoryInstructionProfileDialogueLine* line) {
    if (Model* actor = getActor(line->character)) setModelPosition(*actor, static_cast<ScreenLocation>(line->position));
}

// The side is set first because placeAtItsSide() reads it back from the actor. Left stands
// unflipped; any other side is flipped.
void ConversationMenu::setModelPosition(Model& actor, ScreenLocation side) {
    actor.setScreenSide(side);
    placeAtItsSide(actor, 0);
    actor.setFlippedX(side != ScreenLocation::Left);
}

void ConversationMenu::placeAtItsSide(Model& actor, float offset) const {
    actor.setPosition(getPositionX(actor.getScreenSide(), actor.getBoundingBox().size, offset),
                      actor.isGuySkeleton() ? kMaleFeetY : kFemaleFeetY);
}

void ConversationMenu::changeLook(int id, CharacterDataDomain domain,
                                  const std::unordered_map<CharacterGender, std::map<ChangeLookType, int>>& looks) {
    SeasonState* season = ActiveChapter::season();
    const CastState* member = season ? season->getCastState(id) : nullptr;
    // Passing this test also proves that `season` is not null, since `member` can only come from
    // it.
    if (!member || !member->getLook() || !looks.contains(member->getGender())) return;

    const CharacterGender gender = member->getGender();
    // Changes are made on a copy, and the stored look is replaced only once all items are on.
    PlayerLook* look = member->getLook()->copy();
    // Old accessories go first, so an outfit that names none leaves the character without any.
    look->removeAllAccessories();
    for (const auto& [type, itemId] : looks.at(gender)) {
        const CharacterLookProfile* item = ChangeLookHelper::getLookForProfileType(type, itemId);
        // An unknown item is passed over, and the rest of the outfit still applies.
        if (!item) continue;
        look->addFromLook(item->look, type);
        if (id == kPlayerId) season->updateCollectedLook(itemId, gender, type);
    }

    // A bonus conversation keeps its looks under its own id, so the season's look stays as it was.
    if (ActiveChapter::isBonus()) {
        GameState::get()->setBonusLookForCast(ActiveChapter::conversationId(), id, look);
    } else {
        season->setLookForCast(id, look, domain);
    }
    // Must follow the storing above: for the player this can call createPlayer(), which reads the
    // look back from where it was stored.
    setModelLookAndGender(id, gender, look);
    if (headshots) headshots->updateLook(actorsActivated, id, !ActiveChapter::isSkipping());
}

void ConversationMenu::setModelLookAndGender(int id, CharacterGender gender, const PlayerLook* look) {
    // Only someone with a record of their own is rebuilt here, which means the player. This
    // happens even before their Model exists, so that getActor() later starts from the new record.
    if (actorProfiles.erase(id) > 0) createPlayer();
    const auto entry = actors.find(id);
    if (entry == actors.end()) return;

    Model& actor = *entry->second;
    if (actor.getGender() != gender) {
        // A new skeleton comes unflipped and at its own scale, and is of another height.
        const float scale = actor.getScale();
        // The old scale is read before the reload and put back after it. Placing comes last, as it
        // measures the bounding box and picks the feet's height by skeleton.
        actor.reloadSkeleton(gender);
        actor.setScale(scale);
        actor.setAnchorPoint({0.5f, 0});
        setModelPosition(actor, actor.getScreenSide());
    }
    // With an unchanged gender this is the only step, so the actor's position and flip stay as
    // they are.
    actor.setLook(look);
}
