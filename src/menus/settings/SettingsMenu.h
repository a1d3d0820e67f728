#pragma once

#include <map>

#include "ui/screen/LuxLayer.h"

/// The numbers are those in the names of a row's nodes.
enum class SettingsToggleType { Vibrations = 0, Notifications = 1 };

/// The footer's last tab: volumes, vibration, notifications, the language and the tutorials seen. A change takes effect
/// at once, and leaving the screen saves the game. GL thread only.
class SettingsMenu : public LuxLayer {
public:
    static SettingsMenu* create() { return createObjectFunction<SettingsMenu>(); }
    using LuxLayer::init;
    bool init() override;
    MenuType getType() const override { return MenuType::SettingsMenu; }
    MenuHandler getHandleForSelector(std::string_view name) override;
    void onEnter() override;
    void onExit() override;
    float runExitMenuActions() override;

    bool onTouchBegan(EngineTouch* touch, EngineEvent* event) override;
    void onTouchMoved(EngineTouch* touch, EngineEvent* event) override;
    void onTouchEnded(EngineTouch* touch, EngineEvent* event) override;
    /// A touch that the system takes away ends the drag too, or the next touch anywhere would go on with it.
    void onTouchCancelled(EngineTouch* touch, EngineEvent* event) override { onTouchEnded(touch, event); }

private:
    struct Slider {
        EngineNode* knob;
        EngineNode* fill;
        std::string label;
    };

    void setAppearance();
    void setInGameSettings();
    void showVolume(const Slider& slider, float knobX, float volume, const char* textKey);
    void setRestoreAndVeskId();
    void refreshAdjustableNodes();
    void readToggles();
    void setToggleNode(SettingsToggleType type, bool visible);
    void setToggleButton(SettingsToggleType type);
    void onToggleStateChanged(SettingsToggleType type);
    void adjustNodePositions();
    /// Makes the card as tall as what it shows, keeping its top, and keeps the player's id below it.
    void fitCardTo(float contentHeight);
    EngineNode* partOfToggle(const std::string& part, SettingsToggleType type);

    void vibrationsButtonClicked();
    void notificationsButtonClicked();
    void languageButtonClicked();
    void tutorialsClicked();

    std::map<SettingsToggleType, bool> toggles;
    Slider music{};
    Slider sound{};
    float barWidth = 0;
    const Slider* dragged = nullptr;
    /// Where the dragged knob was when the touch began.
    int dragStartX = -1;
};
