/*
 * Presents a cast member on a small card with a few facts or a big one with the name alone. The
 * ids are stored at creation, and the record is looked up when the card builds its look. Each card
 * then sets its entrances and exits going at once, every one with a delay counted from the same
 * start, and books its end for when the last exit is done. The text helpers at the top also serve
 * the cast introduction, so a change to them shows there too.
 */
#include "reading/overlays/CharacterOverlays.h"

#include "core/text/StringUtils.h"
#include "model/data/GameProfile.h"
#include "model/records/CharacterProfile.h"
#include "platform/actions/Actions.h"
#include "platform/text/EngineLabel.h"
#include "story/pictures/ContentController.h"
#include "ui/animation/AnimationController.h"
#include "ui/text/FontFallback.h"

namespace {

constexpr bool kLeft = true;
constexpr bool kRight = false;

// Seconds
constexpr float kSlide = 0.3f;
constexpr float kInDelay = 0.2f;
constexpr float kOutDelay = 2.5f;
constexpr float kEarlyOutDelay = 1.91f;
constexpr float kBackgroundFade = 0.34f;
/// The big card's picture, and the shade that sets its name off from the figure; both come and go together.
constexpr const char* kBackings[] = {"bg", "nameShade"};
constexpr float kLineSlide = 0.1f;
// The lines arrive one after another, each in 0.1 s, and the last one stands at 1.2 s.
constexpr std::pair<const char*, float> kLineDelays[] = {
    {"characterName", 0.5f}, {"characterAgeAndCountry", 0.8f}, {"characterOccupation", 1.1f}};

}  // namespace

void showOnOneLine(EngineLabel* label, const std::string& text) {
    // With wrapping off, a text too long for the label gets smaller instead of taking a second
    // line.
    label->enableWrap(false);
    label->setOverflow(TextOverflow::Shrink);
    label->setString(text);
    setLabelsToSupportedFont({label});
}

std::string ageAndCountryOf(const CharacterProfile& character) {
    return std::to_string(character.age) + '-' + character.country;
}

std::string occupationOf(const CharacterProfile& character) {
    return character.occupation + ' ';
}

bool CharacterHighlightOverlay::init(int season, int character, Completion onFinished) {
    seasonId = season;
    characterId = character;
    return BaseConversationOverlay::init(std::move(onFinished));
}

// Without a record it returns before it touches the layout, so the caller decides what else to
// hide.
const CharacterProfile* CharacterHighlightOverlay::showNameAndPicture(bool flipPicture) {
    const auto* character = GameProfile::find<CharacterProfile>(characterId);
    if (!character) return nullptr;

    showOnOneLine(layoutNode<EngineLabel>("characterName"), veskutils::string::toUpper(character->name));
    addCastImage(layoutNode("modelHolder"), characterId, seasonId, flipPicture, character->gender, true);
    return character;
}

// Both movements are started here. The entrance lasts from 0.2 s to 0.5 s, and outDelay counts
// from now, not from the entrance's end, so it must be more than 0.5 s or the two would pull at
// the node together.
void CharacterHighlightOverlay::slideInAndOut(std::string_view nodeName, bool left, float outDelay) {
    EngineNode* node = layoutNode(nodeName);
    AnimationController::animateAppearFromSide(node, left, kSlide, kInDelay);
    node->runAction(AnimationController::getAnimateDisappearToSide(node, left, kSlide, outDelay));
}

CharacterHighlightSmallOverlay* CharacterHighlightSmallOverlay::create(int seasonId, int characterId,
                                                                       Completion completion) {
    return createObjectFunction<CharacterHighlightSmallOverlay>(seasonId, characterId, std::move(completion));
}

void CharacterHighlightSmallOverlay::setAppearance() {
    const CharacterProfile* character = showNameAndPicture(true);
    // Hides the block of facts as a whole when there is no record; the timeline still runs, so the
    // card ends and the story goes on.
    layoutNode("characterInfo")->setVisible(character != nullptr);
    if (!character) return;

    showOnOneLine(layoutNode<EngineLabel>("characterAgeAndCountry"), ageAndCountryOf(*character));
    showOnOneLine(layoutNode<EngineLabel>("characterOccupation"), occupationOf(*character));
}

void CharacterHighlightSmallOverlay::animateEnter() {
    slideInAndOut("modelHolder", kRight, kOutDelay);
    for (const auto& [line, delay] : kLineDelays) {
        AnimationController::animateAppearFromSide(layoutNode(line), kLeft, kLineSlide, delay);
    }
    // The lines came in singly but leave as one, by moving the node that groups them.
    EngineNode* info = layoutNode("characterInfo");
    info->runAction(AnimationController::getAnimateDisappearToSide(info, kLeft, kSlide, kOutDelay));
    // Picture and facts are both out at 2.5 + 0.3 = 2.8 s.
    finishAfter(kOutDelay + kSlide);
}

CharacterHighlightBigOverlay* CharacterHighlightBigOverlay::create(int seasonId, int characterId, bool showBg,
                                                                   Completion completion) {
    return createObjectFunction<CharacterHighlightBigOverlay>(seasonId, characterId, showBg, std::move(completion));
}

bool CharacterHighlightBigOverlay::init(int season, int character, bool withBackground, Completion onFinished) {
    // Set before the card enters, since both its look and its timeline depend on it.
    showBg = withBackground;
    return CharacterHighlightOverlay::init(season, character, std::move(onFinished));
}

void CharacterHighlightBigOverlay::setAppearance() {
    showNameAndPicture(false);
    // White stands out on the card's own background; over the stage the name is pink.
    layoutNode("characterName")->setColor(showBg ? EngineColor3B::WHITE : OverlayColor::kPink);
    for (const char* backing : kBackings) layoutNode(backing)->setVisible(showBg);
}

void CharacterHighlightBigOverlay::animateEnter() {
    slideInAndOut("modelHolder", kLeft, kOutDelay);
    slideInAndOut("characterName", kRight, kEarlyOutDelay);
    if (showBg) {
        for (const char* backing : kBackings) {
            // Returns to the opacity set in the layout, so a shade that is half clear there stays
            // so. Note the order of the arguments: delay then length here, length then delay in
            // the fade out below.
            fadeBackIn(layoutNode(backing), kInDelay, kBackgroundFade);
            AnimationController::animateFadeOut(layoutNode(backing), kBackgroundFade, kEarlyOutDelay);
        }
    }
    // The picture leaves last, at 2.8 s; the name is out by 2.21 s and the backings by 2.25 s.
    finishAfter(kOutDelay + kSlide);
}
