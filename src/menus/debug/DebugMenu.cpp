/*
 * Runs a developer's panel in which named buttons of the layout lead to small actions on the
 * season, the save game or the running story. Most actions take a number from `amountBox`, look up
 * their target afresh on each click, and either do nothing or show an error popup when it is
 * missing. The speed factor is static, so it outlives the panel, while the popup switches live in
 * the shared set behind `flags()`. A second popup reads and writes one note through the story
 * engine, and a small button layer completes the set.
 */
#include "menus/debug/DebugMenu.h"

#include <algorithm>
#include <cmath>

#include "backend/analytics/DeltaDNAController.h"
#include "closet/popups/AstrologySignPopup.h"
#include "closet/popups/InterestsPopup.h"
#include "core/app/AppPaths.h"
#include "core/app/ApplicationShell.h"
#include "core/device/IosFunctions.h"
#include "core/files/Files.h"
#include "menus/debug/DebugSettings.h"
#include "menus/hud/HudLayer.h"
#include "menus/hud/MainLayer.h"
#include "model/achievements/Achievement.h"
#include "model/cast/CharacterState.h"
#include "model/prompts/TutorialController.h"
#include "model/records/CharacterTypes.h"
#include "model/save/SaveGameController.h"
#include "model/save/SaveSettings.h"
#include "model/season/SeasonState.h"
#include "model/state/GameState.h"
#include "model/state/ReadingNotifications.h"
#include "platform/base/EngineNotificationCenter.h"
#include "platform/base/Numbers.h"
#include "platform/files/EngineSettingsStore.h"
#include "platform/text/EngineLabel.h"
#include "platform/text/entry/EngineEditBox.h"
#include "reading/debug/RelationshipDebugMenu.h"
#include "story/characters/Model.h"
#include "story/engine/StoryEngine.h"
#include "story/flow/StoryReadingController.h"
#include "story/pictures/ContentController.h"
#include "ui/popups/GenericPopup.h"
#include "ui/text/TextEntryFields.h"

namespace {

constexpr int kNumberLength = 32;
constexpr int kNoteLength = 64;

constexpr float kSlowest = 0.1f;
constexpr float kFastest = 10;
constexpr float kSpeedStep = 0.1f;

constexpr char kError[] = "Error!";
constexpr char kNotPlaying[] = "Start playing to have this option enabled";

/// Without the application's switches, the menu keeps a set of its own.
DebugSettings& flags() {
    if (DebugSettings* given = DebugSettings::get()) return *given;
    static DebugSettings own;
    return own;
}

// Null when no story is being played; the callers take that as their sign to show an error or an
// empty value.
StoryEngine* findEngine() {
    return StoryReadingController::get()->getEngineForDebug();
}

// The popup copies the display mode of the layer it is shown over, so `over` must still be alive
// at the call.
void tell(const LuxLayer& over, const std::string& title, const std::string& text) {
    HudLayer::get()->showMenu(GenericPopup::create(title, text, "Ok", {}, "", {}, over.displayMode,
                                                   GenericPopupTapOutsideAction::CancelOrConfirm),
                              false);
}

}  // namespace

bool DebugMenu::init() {
    if (!LuxLayer::init("DebugMenu.plist", true, MenuDisplayMode::WithHeaderAndFooter)) return false;

    showExitButton = true;
    widget->adoptInto(this);
    amountBox = replaceLabelWithEditBox(layoutNode<EngineLabel>("amountLabel"), {}, kNumberLength);
    speedBox = replaceLabelWithEditBox(layoutNode<EngineLabel>("animationSpeedAmount"), {}, kNumberLength);
    speedBox->getDelegate().onEditEnd = [this](EngineEditBox*, EditEndAction) { animationSpeedEditBoxOnEditEnd(); };
    // Needs `speedBox` to exist already, because `setSpeed` writes into it. Passing the current
    // factor leaves it unchanged and shows what an earlier opening of the menu had set.
    setSpeed(s_animationSpeedFactor);
    showFlags();
    return true;
}

MenuHandler DebugMenu::getHandleForSelector(std::string_view name) {
    const MenuHandler handler =
        handlerNamed(name, {{"loadConversationBtnClicked", &DebugMenu::loadConversationBtnClicked},
                            {"prizeMoneyBtnClicked", &DebugMenu::prizeMoneyBtnClicked},
                            {"deactivateSexBan", &DebugMenu::deactivateSexBan},
                            {"resetAchievements", &DebugMenu::resetAchievements},
                            {"resetSaveGameClicked", &DebugMenu::resetSaveGameClicked},
                            {"tutorialsClicked", &DebugMenu::tutorialsClicked},
                            {"logAvatarImageData", &DebugMenu::logAvatarImageData},
                            {"editInterestsClicked", &DebugMenu::editInterestsClicked},
                            {"modifyNoteClicked", &DebugMenu::modifyNoteClicked},
                            {"editAstrologySignClicked", &DebugMenu::editAstrologySignClicked},
                            {"relationshipPointsClicked", &DebugMenu::relationshipPointsClicked},
                            {"loveInterestClicked", &DebugMenu::loveInterestClicked},
                            {"decreaseSpeedButtonClicked", &DebugMenu::decreaseSpeedButtonClicked},
                            {"increaseSpeedButtonClicked", &DebugMenu::increaseSpeedButtonClicked},
                            {"saveNotePopupClicked", &DebugMenu::saveNotePopupClicked},
                            {"ifNotePopupClicked", &DebugMenu::ifNotePopupClicked},
                            {"introduceCastClicked", &DebugMenu::introduceCastClicked}});
    // A name that is not in the table closes the menu, so a misspelt selector in the layout acts
    // as an exit button.
    return handler ? handler : MenuHandler(&DebugMenu::exitMenu);
}

void DebugMenu::onTouchEnded(EngineTouch* touch, EngineEvent*) {
    if (!isTouchWithinNode(touch, layoutNode("contentNode"))) exitMenu();
}

int DebugMenu::getNumber() const {
    // An untouched box counts as its placeholder, so a click without typing still acts on the
    // number shown there.
    return parseInt(getTextOrPlaceholder(amountBox));
}

SeasonState* DebugMenu::findSeason() {
    return GameState::findSeason(MainLayer::get()->getSeasonId());
}

PlayerCastState* DebugMenu::findPlayer() {
    return findSeason() ? findSeason()->getPlayerCastState() : nullptr;
}

// Shows the error itself, so callers just stop on null. An answer that is not null also means that
// `findSeason()` found a season, which is why the callers use it without a check of their own.
CharacterState* DebugMenu::requireCharacter() const {
    CharacterState* character = findSeason() ? findSeason()->getCharacterState(getNumber()) : nullptr;
    if (!character) tell(*this, kError, "Wrong character or missing season state!");
    return character;
}

void DebugMenu::openEditor(LuxLayer* editor) {
    HudLayer::get()->showMenu(editor, true);
    exitMenu();
}

void DebugMenu::loadConversationBtnClicked() {
    // Opening a chapter takes all menus away.
    const AutoManagedPtr keptAlive(this);
    if (!StoryReadingController::get()->setSeasonToConversationIndexAndRead(MainLayer::get()->getSeasonId(),
                                                                            getNumber())) {
        // The message reads `displayMode` from this menu, which may have been removed by now; the
        // reference held above keeps it alive until the method ends.
        tell(*this, kError, "Wrong index or missing season state!");
    }
}

void DebugMenu::prizeMoneyBtnClicked() {
    // `updatePrizeMoney` is given the change, not the new total. With 200 in the season, typing
    // 500 passes 300, and typing -50 counts as 0 and passes -200.
    if (SeasonState* season = findSeason()) season->updatePrizeMoney(std::max(getNumber(), 0) - season->prizeMoney);
}

void DebugMenu::deactivateSexBan() {
    if (SeasonState* season = findSeason()) season->deactivateSexBanCounter();
}

void DebugMenu::resetAchievements() {
    if (const SeasonState* season = findSeason())
        std::ranges::for_each(season->getAchievements(), &Achievement::resetAchievement);
}

// The order matters. The flag is written after the defaults are cleared, so the clearing cannot
// remove it, and the reload comes last, when the save has been deleted and the flag is set.
void DebugMenu::resetSaveGameClicked() {
    if (DeltaDNAController* analytics = DeltaDNAController::get()) analytics->stop();
    IosFunctions::clearUserDefault();
    SaveGameController::get()->deleteSavegame(AppPaths::get().rootPath);
    EngineSettingsStore::get().setBoolForKey(SaveSettings::kForceNewKey, true);
    ApplicationShell::get().reloadGame();
}

void DebugMenu::tutorialsClicked() {
    // The second button sits in the popup's cancel place but resets all tutorials. A tap outside
    // must therefore just close the popup, unlike in `tell`, where neither button has an action.
    HudLayer::get()->showMenu(
        GenericPopup::create(
            "Tutorials!", "Tap outside to cancel or choose option", "complete all",
            [] { TutorialController::get()->completeAllTutorials(); }, "reset all",
            [] { TutorialController::get()->resetAllTutorials(); }, displayMode, GenericPopupTapOutsideAction::Close),
        false);
}

void DebugMenu::editInterestsClicked() {
    if (findPlayer()) openEditor(InterestsPopup::create(findPlayer()));
}

void DebugMenu::modifyNoteClicked() {
    // Notes are read and written through the engine, so the editor opens only while a story is
    // being played.
    findEngine() ? openEditor(DebugNotePopup::create()) : tell(*this, kError, kNotPlaying);
}

void DebugMenu::editAstrologySignClicked() {
    // Needs both a running story and a player in the season shown; the same message answers for
    // either one missing.
    findEngine() && findPlayer() ? openEditor(AstrologySignPopup::create(findPlayer()))
                                 : tell(*this, kError, kNotPlaying);
}

void DebugMenu::relationshipPointsClicked() {
    if (const CharacterState* character = requireCharacter()) {
        // The editor gets the id from the box and the present points as text, so that it can start
        // from them.
        openEditor(RelationshipDebugMenu::create(getNumber(), std::to_string(character->relationshipPoints),
                                                 findSeason()->seasonId));
    }
}

void DebugMenu::loveInterestClicked() {
    if (!requireCharacter()) return;
    // The box is read again here, and nothing has changed it since `requireCharacter` approved the
    // number.
    findSeason()->changeLoveInterest(getNumber());
    tell(*this, "Info!", "Love Interest changed!");
}

void DebugMenu::animationSpeedEditBoxOnEditEnd() {
    const std::string& text = speedBox->getString();
    // Signs, points and spaces may come before the first digit: ".5" gives 0.5 and "-3" is raised
    // to 0.1 by `setSpeed`. Text such as "abc", or an empty box, keeps the present factor.
    const size_t start = text.find_first_not_of(" +-.");
    const bool isNumber = start != std::string::npos && text[start] >= '0' && text[start] <= '9';
    // Rejected text goes through `setSpeed` as well, so that the box returns to the factor in
    // force.
    setSpeed(isNumber ? parseFloat(text) : s_animationSpeedFactor);
}

void DebugMenu::stepSpeed(int steps) {
    constexpr float kHundredths = 100;
    // Rounding to hundredths stops the small binary errors of 0.1 from adding up over many clicks,
    // and still keeps a typed 1.25 exact enough to step to 1.35. A step down from 0.1 gives 0,
    // which `setSpeed` raises to 0.1 again.
    setSpeed(std::round((s_animationSpeedFactor + kSpeedStep * static_cast<float>(steps)) * kHundredths) / kHundredths);
}

// The typed value, the two step buttons and the opening of the menu all come through here, which
// keeps the factor within its range and the box in agreement with it.
void DebugMenu::setSpeed(float factor) {
    s_animationSpeedFactor = std::clamp(factor, kSlowest, kFastest);
    speedBox->setString(formatFixed(s_animationSpeedFactor));
}

void DebugMenu::saveNotePopupClicked() {
    flags()[DebugSettings::SaveNotePopup] = !flags()[DebugSettings::SaveNotePopup];
    // The labels do not follow the flags by themselves, so each toggle has to redraw them.
    showFlags();
}

void DebugMenu::ifNotePopupClicked() {
    flags()[DebugSettings::IfNotePopup] = !flags()[DebugSettings::IfNotePopup];
    showFlags();
}

void DebugMenu::showFlags() {
    setLabel("saveNotePopupLabel",
             flags()[DebugSettings::SaveNotePopup] ? "Save Note popup: ENABLED" : "Save Note popup: DISABLED");
    setLabel("ifNotePopupLabel",
             flags()[DebugSettings::IfNotePopup] ? "If Note popup: ENABLED" : "If Note popup: DISABLED");
}

void DebugMenu::introduceCastClicked() {
    // The flag is on only while `postNotification` runs, so an observer must read it within that
    // call. The earlier value is put back rather than false, so a switch that was already on stays
    // on.
    const bool before = std::exchange(flags()[DebugSettings::IntroduceCast], true);
    EngineNotificationCenter::get().postNotification(kNotificationReturnFromChapter);
    flags()[DebugSettings::IntroduceCast] = before;
    exitMenu();
}

// It answers nothing: what it finds is for a developer to see in a debugger.
void DebugMenu::logAvatarImageData() {
    // Works on the season last played, not on the one the home screen shows as the other tools do.
    const SeasonState* season = GameState::get() ? GameState::get()->getLastSeasonState() : nullptr;
    if (!season) return;

    const std::string& avatarsFolder = AppPaths::get().avatarsPath;
    for (const CastState* member : season->getCastStates()) {
        const int castId = member->getCharacterId();
        const AutoManagedPtr<Model> dressed(
            Model::create(season->getLookForCast(castId), season->getGenderForCast(castId), castId == kPlayerId));
        [[maybe_unused]] const bool hasPicture =
            veskutils::file::exists(ContentController::getProfileImagePath(castId, season->seasonId));
        [[maybe_unused]] const bool hasFolder = veskutils::file::exists(avatarsFolder);
    }
}

bool DebugNotePopup::init() {
    if (!LuxLayer::init("DebugNotePopup.plist", true, MenuDisplayMode::FullScreen)) return false;

    widget->adoptInto(this);
    nameBox = replaceLabelWithEditBox(layoutNode<EngineLabel>("noteNameLabel"), {}, kNoteLength);
    valueBox = replaceLabelWithEditBox(layoutNode<EngineLabel>("editValueLabel"), {}, kNoteLength);
    nameBox->setPlaceHolder("Note name");
    valueBox->setPlaceHolder("Note value");
    // The lookup waits until the name has been entered, so half-typed names are not looked up.
    nameBox->getDelegate().onEditEnd = [this](EngineEditBox*, EditEndAction) { showValueOfTypedNote(); };
    return true;
}

MenuHandler DebugNotePopup::getHandleForSelector(std::string_view name) {
    if (name == "confirmBtnClicked") return &DebugNotePopup::confirmBtnClicked;
    // Every other button closes the popup without writing the note.
    return &DebugNotePopup::exitMenu;
}

// Asks the engine to expand the name in brackets, as story text would. For "mood" the tag is
// "[mood]"; if it comes back unchanged, there is no such note and the hint appears. An empty name
// or a missing engine takes the same path, because `value` is then the tag itself.
void DebugNotePopup::showValueOfTypedNote() {
    const std::string tag = '[' + nameBox->getString() + ']';
    const std::string value = findEngine() && !nameBox->getString().empty() ? findEngine()->expanded(tag) : tag;
    valueBox->setString(value == tag ? "" : value);
    // A value that was found also becomes the placeholder, so emptying the box and confirming
    // writes the same value back.
    valueBox->setPlaceHolder(value == tag ? "Wrong or empty note!" : value);
}

void DebugNotePopup::onTouchEnded(EngineTouch* touch, EngineEvent*) {
    // A tap anywhere in the field's node opens the keyboard, not just one on the text. A tap
    // elsewhere leaves the popup open.
    if (isTouchWithinNode(touch, layoutNode("editNoteNameNode"))) nameBox->openKeyboard();
    if (isTouchWithinNode(touch, layoutNode("editValueNode"))) valueBox->openKeyboard();
}

void DebugNotePopup::confirmBtnClicked() {
    if (StoryEngine* engine = findEngine()) {
        engine->makeNote(getTextOrPlaceholder(nameBox), getTextOrPlaceholder(valueBox), true, false, true);
    } else {
        tell(*this, kError, "Failed changing note");
    }
    // The popup closes whether or not the note was written; the error message, if there is one, is
    // shown separately.
    exitMenu();
}

bool DebugHudButton::init() {
    if (!LuxLayer::init("DebugButton.plist", false, MenuDisplayMode::Custom)) return false;

    // This layer is part of a screen rather than a menu over it, so the back key must not close
    // it.
    backKeyExits = false;
    setTouchEnabled(false);
    setIgnoreAnchorPointForPosition(false);
    // The layer takes the size of the button's own node, so that positioning by the anchor point
    // follows what is drawn.
    setContentSize(layoutNode("menu")->getContentSize());
    widget->adoptInto(this);
    return true;
}

MenuHandler DebugHudButton::getHandleForSelector(std::string_view name) {
    return handlerNamed(name, {{"openDebugMenu", &DebugHudButton::openDebugMenu}});
}
