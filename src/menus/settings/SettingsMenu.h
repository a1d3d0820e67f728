#pragma once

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
    void onTouchEnded(EngineTouch*, EngineEvent*) override { dragged = nullptr; }
    void onTouchCancelled(EngineTouch*, EngineEvent*) override { dragged = nullptr; }

private:
    struct Slider {
        EngineNode* knob;
        EngineNode* fill;
        std::string label;
    };

    Slider findSlider(const std::string& name);
    void setInGameSettings();
    void showVolume(const Slider& slider, float volume, const char* textKey);
    void setRestoreAndVeskId();
    void refreshAdjustableNodes();
    void setToggleButton(SettingsToggleType type, bool on);
    void adjustNodePositions();
    EngineNode* partOfToggle(const std::string& name, SettingsToggleType type);

    void vibrationsButtonClicked();
    void notificationsButtonClicked();
    void languageButtonClicked();
    void tutorialsClicked();

    Slider music{};
    Slider sound{};
    float barWidth = 0;
    const Slider* dragged = nullptr;
    float dragStartX = 0;
};
