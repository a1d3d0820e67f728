/*
 * Shows the volumes, toggles and links of the settings card and writes each change to
 * GameSettingsState as it happens. The sliders are driven by the touch handlers, which share the
 * dragged slider and the knob's starting place between began, moved and ended. The toggles are
 * read into a map first and drawn from it. Whenever a row may appear or vanish,
 * refreshAdjustableNodes reads the state again, sets which rows are visible, and only then stacks
 * them and resizes the card around them. The game is saved once, on exit, and not at every change.
 */
#include "menus/settings/SettingsMenu.h"

#include <algorithm>
#include <vector>

#include "core/identity/OrbDataManager.h"
#include "menus/hud/HudLayer.h"
#include "menus/popups/NotificationController.h"
#include "menus/settings/ChangeLanguageMenu.h"
#include "menus/tutorials/TutorialsListMenu.h"
#include "model/localization/LocalizationController.h"
#include "model/prompts/TutorialController.h"
#include "model/save/SaveGameController.h"
#include "model/save/SaveReason.h"
#include "model/state/GameSettingsState.h"
#include "model/state/GameState.h"
#include "platform/base/EngineNotificationCenter.h"
#include "platform/input/EngineTouch.h"
#include "ui/animation/AnimationController.h"
#include "ui/nodes/LabelLayout.h"
#include "ui/nodes/NodeGeometry.h"
#include "ui/sound/SoundManager.h"

namespace {

constexpr char kPercentKey[] = "[INDEX] %";
constexpr char kDraggedMusicPercentKey[] = "[INDEX]%";

// A slider snaps to its ends from here on.
constexpr float kSilentBelow = 0.01f;
constexpr float kFullAbove = 0.995f;

/// What the sliders take at the top of the card, in layout units.
constexpr float kSlidersHeight = 265;
constexpr float kKnobInset = 4;

}  // namespace

bool SettingsMenu::init() {
    if (!LuxLayer::init("SettingsMenu.plist", false, MenuDisplayMode::WithFooter)) return false;

    readToggles();
    widget->adoptInto(this);
    music = {layoutNode("switch_music"), layoutNode("progress_music"), "label_music"};
    sound = {layoutNode("switch_sound"), layoutNode("progress_sound"), "label_sound"};
    // At least 1, because onTouchMoved divides by this width.
    barWidth = std::max(layoutNode("musicProgressNode")->getContentSize().width, 1.0f);

    setAppearance();
    // The answer to the permission question can arrive while this screen is open. The rows are
    // then laid out anew, and the one for notifications goes if they are now allowed.
    EngineNotificationCenter::get().addObserver(this, &SettingsMenu::refreshAdjustableNodes,
                                                NotificationController::kPermissionsCheckedNotification);
    return true;
}

// A name that is not in the table closes the screen.
MenuHandler SettingsMenu::getHandleForSelector(std::string_view name) {
    const MenuHandler handler =
        handlerNamed(name, {{"vibrationsButtonClicked", &SettingsMenu::vibrationsButtonClicked},
                            {"notificationsButtonClicked", &SettingsMenu::notificationsButtonClicked},
                            {"languageButtonClicked", &SettingsMenu::languageButtonClicked},
                            {"tutorialsClicked", &SettingsMenu::tutorialsClicked}});
    return handler ? handler : MenuHandler(&SettingsMenu::exitMenu);
}

void SettingsMenu::setAppearance() {
    setInGameSettings();
    setRestoreAndVeskId();
    refreshAdjustableNodes();
}

void SettingsMenu::setInGameSettings() {
    // A volume is a share of the bar from 0 to 1: 0.5 on a bar of 300 puts the knob at 150 and
    // gives 50 as the percentage.
    for (const auto& [slider, volume] : {std::pair{&music, GameSettingsState::get()->musicVolume},
                                         std::pair{&sound, GameSettingsState::get()->soundEffectsVolume}}) {
        showVolume(*slider, volume * barWidth, volume, kPercentKey);
    }
    if (const LanguageProfile* language = LocalizationController::get()->getLanguageProfile()) {
        // The short name wins where there is one, and the full name stands in for an empty one.
        setLabel("languageSelectedLabel",
                 language->displayNameShort.empty() ? language->displayName : language->displayNameShort);
    }
}

// The knob's place and the volume come in separately, since during a drag the volume may have
// snapped to an end while the knob stays under the finger.
void SettingsMenu::showVolume(const Slider& slider, float knobX, float volume, const char* textKey) {
    constexpr float kPercent = 100;
    slider.knob->setPositionX(knobX);
    // The fill's width is set without the scale factor that the knob's position includes: a knob
    // at 300 with a factor of 2 gives a width of 150.
    setContentWidth(slider.fill, knobX / ipadRetinaScaleFactor);
    // The cast drops the fraction, so 0.994 reads as 99. Only a volume of 1 gives 100.
    setLabel(slider.label,
             translateAndReplace(textKey, "[INDEX]", std::to_string(static_cast<int>(volume * kPercent))));
}

void SettingsMenu::setRestoreAndVeskId() {
    // A reference, so a name filled in for an empty id stays in the game state as well as on the
    // label.
    std::string& id = GameState::get()->veskId;
    if (id.empty()) id = OrbDataManager::getUsername();
    setLabel("veskId", ' ' + id);

    const float captionWidth = layoutNode("usernameLabel")->getContentSize().width;
    // The id begins where its caption ends, and the node around them becomes as wide as both. This
    // has to follow setLabel, which decides how wide the id is.
    layoutNode("veskId")->setPositionX(captionWidth);
    setContentWidth(layoutNode("veskIdNode"), captionWidth + layoutNode("veskId")->getContentSize().width);
}

void SettingsMenu::readToggles() {
    toggles[SettingsToggleType::Vibrations] = GameSettingsState::get()->isHapticFeedbackOn;
    toggles[SettingsToggleType::Notifications] = NotificationController::areNotificationsEnabled();
}

// Visibility must be settled before the positions, because adjustNodePositions gives hidden rows
// no room.
void SettingsMenu::refreshAdjustableNodes() {
    readToggles();
    setToggleNode(SettingsToggleType::Vibrations, true);
    // Once the player has allowed notifications there is nothing left to do here.
    setToggleNode(SettingsToggleType::Notifications, !toggles[SettingsToggleType::Notifications]);
    adjustNodePositions();
}

void SettingsMenu::setToggleNode(SettingsToggleType type, bool visible) {
    partOfToggle("toggleNode", type)->setVisible(visible);
    if (visible) setToggleButton(type);
}

// Draws what the map holds and changes no setting, so the map has to be up to date before the
// call.
void SettingsMenu::setToggleButton(SettingsToggleType type) {
    const bool on = toggles[type];
    EngineNode* onImage = partOfToggle("toggleOn", type);
    EngineNode* knob = partOfToggle("toggleIcon", type);
    onImage->setVisible(on);
    partOfToggle("toggleOff", type)->setVisible(!on);

    // The knob travels the width of the image less its own. With widths of 100 and 40 and a factor
    // of 1 it rests at 56 when on and at 4 when off.
    const float travel = (onImage->getContentSize().width - knob->getContentSize().width) * ipadRetinaScaleFactor;
    knob->setPositionX(on ? travel - kKnobInset : kKnobInset);
}

void SettingsMenu::onToggleStateChanged(SettingsToggleType type) {
    toggles[type] = !toggles[type];
    setToggleButton(type);
}

// Joins the part and the number of the type: "toggleOn" for Notifications gives "toggleOn_1".
// Changing the enum's numbers would point the code at other nodes.
EngineNode* SettingsMenu::partOfToggle(const std::string& part, SettingsToggleType type) {
    return layoutNode(part + '_' + std::to_string(static_cast<int>(type)));
}

void SettingsMenu::adjustNodePositions() {
    std::vector<EngineNode*> rows;
    // The number of rows found so far is also the next number to look for. The search ends at the
    // first missing number, so the toggle rows must be numbered from 0 without a gap.
    while (EngineNode* row = widget->getNodeWithNameFormat("toggleNode_%d", static_cast<int>(rows.size())))
        rows.push_back(row);
    rows.push_back(layoutNode("languageNode"));
    EngineNode* tutorials = layoutNode("tutorialsNode");
    // The row for tutorials stays hidden, and takes no room, until one has been shown.
    tutorials->setVisible(TutorialController::get()->hasShownAny());
    rows.push_back(tutorials);

    float rowsHeight = 0;
    for (const EngineNode* row : rows) {
        if (row->isVisible()) rowsHeight += row->getContentSize().height;
    }
    fitCardTo(kSlidersHeight * ipadRetinaScaleFactor + rowsHeight);

    // Rows are stacked from below the sliders and placed by their middle. With settings 600 high
    // and a factor of 1, y starts at 335; a row of 80 is put at 295 and the next one starts from
    // 255.
    float y = layoutNode("inGameSettings")->getContentSize().height - kSlidersHeight * ipadRetinaScaleFactor;
    for (EngineNode* row : rows) {
        if (!row->isVisible()) continue;
        row->setPositionY(y - row->getContentSize().height / 2);
        y -= row->getContentSize().height;
    }
}

void SettingsMenu::fitCardTo(float contentHeight) {
    EngineNode* settings = layoutNode("inGameSettings");
    EngineNode* card = settings->getParent();
    // Below the last row the card keeps the room that it keeps above the sliders.
    const float padding = card->getContentSize().height - settings->getPositionY() - settings->getContentSize().height;
    // With a card of 700, a padding of 20 and content of 500, the change is 500 + 40 - 700 = -160,
    // so the card shrinks.
    const float change = contentHeight + 2 * padding - card->getContentSize().height;
    if (change == 0) return;

    // The card and the id beside it move in the units of the card's parent.
    const float shift = change * card->getScaleY();
    changeContentHeight(card, change);
    // Makes up for growth above the anchor so that the top edge stays. With an anchor of 0.5 and a
    // shift of -160 the card moves up by 80, half of what it lost.
    card->setPositionY(card->getPositionY() - shift * (1 - card->getAnchorPoint().y));
    for (EngineNode* part : card->getChildren()) {
        if (part == settings) continue;
        // The card's surface and shadow, which may be drawn at a scale of their own.
        changeContentHeight(part, change / part->getScaleY());
        // A part grows around its anchor, and this move keeps its lower edge where it was.
        part->setPositionY(part->getPositionY() + change * part->getAnchorPoint().y);
    }
    // Moving by the same amount as the card grew keeps the distance to its top. The next call
    // therefore measures the same padding, and calling again with the same content changes
    // nothing.
    settings->setPositionY(settings->getPositionY() + change);
    EngineNode* id = layoutNode("veskIdNode");
    // The card's top is fixed, so its lower edge has moved by the whole shift, and the id follows
    // it.
    id->setPositionY(id->getPositionY() - shift);
}

// A touch on the knob or on the filled part takes hold of a slider, music being tried first. The
// knob does not jump to the finger: its place is kept here, and later moves are added to it.
bool SettingsMenu::onTouchBegan(EngineTouch* touch, EngineEvent*) {
    dragged = nullptr;
    for (const Slider* slider : {&music, &sound}) {
        if (!isTouchWithinNode(touch, slider->knob) && !isTouchWithinNode(touch, slider->fill)) continue;
        dragged = slider;
        dragStartX = static_cast<int>(slider->knob->getPositionX());
        break;
    }
    return true;
}

void SettingsMenu::onTouchMoved(EngineTouch* touch, EngineEvent*) {
    if (!dragged) return;

    // Both points are converted into the bar's space, so the distance is in the same units as the
    // knob's position, whatever the scale of the nodes above.
    const EngineNode* bar = dragged->knob->getParent();
    const float moved =
        bar->convertToNodeSpace(touch->getLocation()).x - bar->convertToNodeSpace(touch->getStartLocation()).x;
    // Holds the knob on the bar: a start of 120 and a move of -150 give 0, not -30.
    const float x = std::clamp(static_cast<float>(dragStartX + static_cast<int>(moved)), 0.0f, barWidth);
    const float share = x / barWidth;
    // On a bar of 300, x = 2 is a share of about 0.007 and becomes silence, while x = 299 is about
    // 0.997 and becomes full volume. This lets a finger reach the exact ends without hitting the
    // last unit.
    const float volume = share < kSilentBelow ? 0 : share > kFullAbove ? 1 : share;

    showVolume(*dragged, x, volume, dragged == &music ? kDraggedMusicPercentKey : kPercentKey);
    if (dragged == &music) {
        // The setting is written first, because the sound manager is called without a value and
        // goes by the settings.
        GameSettingsState::get()->musicVolume = volume;
        SoundManager::get()->setMusicToSettingsVolume();
    } else {
        GameSettingsState::get()->soundEffectsVolume = volume;
    }
}

void SettingsMenu::onTouchEnded(EngineTouch*, EngineEvent*) {
    dragged = nullptr;
    dragStartX = -1;
}

// The map is flipped first and then copied to the settings, so the button and the stored value
// agree.
void SettingsMenu::vibrationsButtonClicked() {
    onToggleStateChanged(SettingsToggleType::Vibrations);
    GameSettingsState::get()->isHapticFeedbackOn = toggles[SettingsToggleType::Vibrations];
}

// Does not flip the toggle, since the system decides. The row follows when the permissions have
// been checked and the observer set in init runs.
void SettingsMenu::notificationsButtonClicked() {
    NotificationController::showSystemNotificationPopup(NotificationType::General, false);
}

void SettingsMenu::languageButtonClicked() {
    HudLayer::get()->showMenu(ChangeLanguageMenu::create(), false);
}

void SettingsMenu::tutorialsClicked() {
    HudLayer::get()->showMenu(TutorialsListMenu::create(), false);
}

void SettingsMenu::onEnter() {
    LuxLayer::onEnter();
    AnimationController::animateFooterMenuEnter(layoutNode("contentNode"), layoutNode("background"));
}

float SettingsMenu::runExitMenuActions() {
    return AnimationController::animateFooterMenuExit(layoutNode("contentNode"), layoutNode("background"));
}

void SettingsMenu::onExit() {
    // Saves before the base class leaves the screen. Where no save controller exists, leaving goes
    // on without a save.
    if (SaveGameController* saves = SaveGameController::get()) saves->save(SaveReason::kExitSettings);
    LuxLayer::onExit();
}
