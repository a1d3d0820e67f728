#include "menus/settings/SettingsMenu.h"

#include <algorithm>
#include <cmath>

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

    widget->adoptInto(this);
    music = findSlider("music");
    sound = findSlider("sound");
    barWidth = std::max(layoutNode("musicProgressNode")->getContentSize().width, 1.0f);

    setInGameSettings();
    setRestoreAndVeskId();
    refreshAdjustableNodes();
    EngineNotificationCenter::get().addObserver(this, &SettingsMenu::refreshAdjustableNodes,
                                                NotificationController::kPermissionsCheckedNotification);
    return true;
}

SettingsMenu::Slider SettingsMenu::findSlider(const std::string& name) {
    return {layoutNode("switch_" + name), layoutNode("progress_" + name), "label_" + name};
}

MenuHandler SettingsMenu::getHandleForSelector(std::string_view name) {
    const MenuHandler handler =
        handlerNamed(name, {{"vibrationsButtonClicked", &SettingsMenu::vibrationsButtonClicked},
                            {"notificationsButtonClicked", &SettingsMenu::notificationsButtonClicked},
                            {"languageButtonClicked", &SettingsMenu::languageButtonClicked},
                            {"tutorialsClicked", &SettingsMenu::tutorialsClicked}});
    return handler ? handler : MenuHandler(&SettingsMenu::exitMenu);
}

void SettingsMenu::setInGameSettings() {
    showVolume(music, GameSettingsState::get()->musicVolume, kPercentKey);
    showVolume(sound, GameSettingsState::get()->soundEffectsVolume, kPercentKey);
    if (const LanguageProfile* language = LocalizationController::get()->getLanguageProfile()) {
        setLabel("languageSelectedLabel",
                 language->displayNameShort.empty() ? language->displayName : language->displayNameShort);
    }
}

void SettingsMenu::showVolume(const Slider& slider, float volume, const char* textKey) {
    constexpr float kPercent = 100;
    slider.knob->setPositionX(volume * barWidth);
    setContentWidth(slider.fill, volume * barWidth / ipadRetinaScaleFactor);
    setLabel(slider.label,
             translateAndReplace(textKey, "[INDEX]", std::to_string(static_cast<int>(volume * kPercent))));
}

void SettingsMenu::setRestoreAndVeskId() {
    std::string& id = GameState::get()->veskId;
    if (id.empty()) id = OrbDataManager::getUsername();
    setLabel("veskId", ' ' + id);

    const float captionWidth = layoutNode("usernameLabel")->getContentSize().width;
    layoutNode("veskId")->setPositionX(captionWidth);
    setContentWidth(layoutNode("veskIdNode"), captionWidth + layoutNode("veskId")->getContentSize().width);
}

void SettingsMenu::refreshAdjustableNodes() {
    const bool notifies = NotificationController::areNotificationsEnabled();
    setToggleButton(SettingsToggleType::Vibrations, GameSettingsState::get()->isHapticFeedbackOn);
    setToggleButton(SettingsToggleType::Notifications, notifies);
    partOfToggle("toggleNode", SettingsToggleType::Notifications)->setVisible(!notifies);
    adjustNodePositions();
}

void SettingsMenu::setToggleButton(SettingsToggleType type, bool on) {
    EngineNode* onImage = partOfToggle("toggleOn", type);
    EngineNode* knob = partOfToggle("toggleIcon", type);
    onImage->setVisible(on);
    partOfToggle("toggleOff", type)->setVisible(!on);

    const float travel = (onImage->getContentSize().width - knob->getContentSize().width) * ipadRetinaScaleFactor;
    knob->setPositionX(on ? travel - kKnobInset : kKnobInset);
}

EngineNode* SettingsMenu::partOfToggle(const std::string& name, SettingsToggleType type) {
    return layoutNode(name + '_' + std::to_string(static_cast<int>(type)));
}

void SettingsMenu::adjustNodePositions() {
    layoutNode("tutorialsNode")->setVisible(TutorialController::get()->hasShownAny());

    float y = layoutNode("inGameSettings")->getContentSize().height - kSlidersHeight * ipadRetinaScaleFactor;
    for (const char* name : {"toggleNode_0", "toggleNode_1", "languageNode", "tutorialsNode"}) {
        EngineNode* row = layoutNode(name);
        if (!row->isVisible()) continue;
        row->setPositionY(y - row->getContentSize().height / 2);
        y -= row->getContentSize().height;
    }
}

bool SettingsMenu::onTouchBegan(EngineTouch* touch, EngineEvent*) {
    for (const Slider* slider : {&music, &sound}) {
        if (!isTouchWithinNode(touch, slider->knob) && !isTouchWithinNode(touch, slider->fill)) continue;
        dragged = slider;
        dragStartX = slider->knob->getPositionX();
        break;
    }
    return true;
}

void SettingsMenu::onTouchMoved(EngineTouch* touch, EngineEvent*) {
    if (!dragged) return;

    const EngineNode* bar = dragged->knob->getParent();
    const float moved =
        bar->convertToNodeSpace(touch->getLocation()).x - bar->convertToNodeSpace(touch->getStartLocation()).x;
    const float share = (std::trunc(dragStartX) + std::trunc(moved)) / barWidth;
    const float volume = share < kSilentBelow ? 0 : share > kFullAbove ? 1 : share;

    showVolume(*dragged, volume, dragged == &music ? kDraggedMusicPercentKey : kPercentKey);
    if (dragged == &music) {
        GameSettingsState::get()->musicVolume = volume;
        SoundManager::get()->setMusicToSettingsVolume();
    } else {
        GameSettingsState::get()->soundEffectsVolume = volume;
    }
}

void SettingsMenu::vibrationsButtonClicked() {
    bool& vibrates = GameSettingsState::get()->isHapticFeedbackOn;
    vibrates = !vibrates;
    setToggleButton(SettingsToggleType::Vibrations, vibrates);
}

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
    if (SaveGameController* saves = SaveGameController::get()) saves->save(SaveReason::kExitSettings);
    LuxLayer::onExit();
}
