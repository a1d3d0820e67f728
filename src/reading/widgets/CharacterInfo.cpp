/*
 * Fills an untouchable panel with what is known of one character. init loads the layout and calls
 * setAppearance, which writes the name and then branches: a character with a profile gets age,
 * country and occupation, anyone else the job from the story's notes. Both branches end by hanging
 * the panel at the height for their number of lines.
 */
#include "reading/widgets/CharacterInfo.h"

#include "core/device/IosFunctions.h"
#include "model/cast/PlayerCastState.h"
#include "model/data/GameProfile.h"
#include "model/localization/Translate.h"
#include "model/records/CharacterProfile.h"
#include "model/season/SeasonState.h"
#include "model/state/GameState.h"
#include "platform/text/EngineLabel.h"
#include "reading/overlays/CharacterOverlays.h"
#include "story/engine/StoryEngine.h"

namespace {

// Where the panel hangs from, by the number of its lines, in layout units.
constexpr float kThreeLines = 180;
constexpr float kTwoLines = 95;
constexpr float kOneLine = 65;

}  // namespace

bool CharacterInfo::init(int seasonId, int characterId) {
    if (!LuxLayer::init("CharacterInfo.plist", false, MenuDisplayMode::Custom)) return false;

    setTouchEnabled(false);
    widget->adoptInto(this);
    setAppearance(seasonId, characterId);
    return true;
}

void CharacterInfo::setAppearance(int seasonId, int characterId) {
    const auto* character = GameProfile::find<CharacterProfile>(characterId);
    const SeasonState* season = GameState::findSeason(seasonId);
    // The player's name comes from the season; a profile's name stands in without it, and with
    // neither the line is left blank.
    const PlayerCastState* player = season && characterId == kPlayerId ? season->getPlayerCastState() : nullptr;
    const std::string name = player ? player->playerName : character ? character->name : "";
    showLine("characterName", IosFunctions::toUppercase(name) + ' ');
    if (!character) return showPlayersJob();

    showLine("characterAgeAndCountry", ageAndCountryOf(*character) + ' ');
    showLine("characterOccupation", occupationOf(*character));
    setPanelHeight(kThreeLines);
}

void CharacterInfo::showPlayersJob() {
    std::string job = "[job]";
    if (const StoryEngine* engine = StoryEngine::get()) engine->expandNotes(job);
    StoryEngine::capitalize(job);
    // An unexpanded note keeps its bracket, so a job that still starts with '[' counts as unknown
    // and its line stays hidden.
    const bool hasJob = !job.starts_with('[');

    EngineNode* secondLine = layoutNode("characterAgeAndCountry");
    secondLine->setVisible(false);
    layoutNode("characterOccupation")->setVisible(hasJob);
    // The job moves up into the hidden second line's place, so no gap is left under the name.
    layoutNode("characterOccupation")->setPosition(secondLine->getPosition());
    showLine("characterOccupation", translate(job) + ' ');
    setPanelHeight(hasJob ? kTwoLines : kOneLine);
}

void CharacterInfo::showLine(const char* label, const std::string& text) {
    showOnOneLine(layoutNode<EngineLabel>(label), text);
    layoutNode(label)->setColor(EngineColor3B::COLOR_PURPLE);
}

void CharacterInfo::setPanelHeight(float y) {
    layoutNode("characterInfo")->setPositionY(y * ipadRetinaScaleFactor);
}
