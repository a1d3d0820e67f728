#pragma once

#include "ui/popups/RisingPopup.h"

class CharacterState;
class EngineEditBox;
class PlayerCastState;
class SeasonState;

/// A developer's tools for trying a season without playing through it. Most take their number from one box, and act on
/// the season that the home screen shows. The game itself never opens it. GL thread only.
class DebugMenu : public RisingPopup {
public:
    /// From 0.1 to 10.
    static inline float s_animationSpeedFactor = 1;

    static DebugMenu* create() { return createObjectFunction<DebugMenu>(); }
    using LuxLayer::init;
    bool init() override;
    MenuType getType() const override { return MenuType::DebugMenu; }
    MenuHandler getHandleForSelector(std::string_view name) override;
    void onTouchEnded(EngineTouch* touch, EngineEvent* event) override;

private:
    void loadConversationBtnClicked();
    void prizeMoneyBtnClicked();
    void deactivateSexBan();
    void resetAchievements();
    void resetSaveGameClicked();
    void tutorialsClicked();
    /// Dresses each of the last season's cast and looks for their pictures, and shows nothing.
    void logAvatarImageData();
    void editInterestsClicked();
    void modifyNoteClicked();
    void editAstrologySignClicked();
    void relationshipPointsClicked();
    void loveInterestClicked();
    void decreaseSpeedButtonClicked() { stepSpeed(-1); }
    void increaseSpeedButtonClicked() { stepSpeed(1); }
    void saveNotePopupClicked();
    void ifNotePopupClicked();
    void introduceCastClicked();

    void animationSpeedEditBoxOnEditEnd();
    void stepSpeed(int steps);
    void setSpeed(float factor);
    void showFlags();
    void openEditor(LuxLayer* editor);

    int getNumber() const;
    static SeasonState* findSeason();
    static PlayerCastState* findPlayer();
    /// The one whose id is in the box; without one, an error shows.
    CharacterState* requireCharacter() const;

    EngineEditBox* amountBox = nullptr;
    EngineEditBox* speedBox = nullptr;
};

/// Shows and sets one note of the story.
class DebugNotePopup : public LuxLayer {
public:
    static DebugNotePopup* create() { return createObjectFunction<DebugNotePopup>(); }
    using LuxLayer::init;
    bool init() override;
    MenuType getType() const override { return MenuType::DebugNotePopup; }
    MenuHandler getHandleForSelector(std::string_view name) override;
    void onTouchEnded(EngineTouch* touch, EngineEvent* event) override;

private:
    void showValueOfTypedNote();
    void confirmBtnClicked();

    EngineEditBox* nameBox = nullptr;
    EngineEditBox* valueBox = nullptr;
};

/// The button from which a developer would open the menu. It is wired to nothing.
class DebugHudButton : public LuxLayer {
public:
    static DebugHudButton* create() { return createObjectFunction<DebugHudButton>(); }
    using LuxLayer::init;
    bool init() override;
    MenuHandler getHandleForSelector(std::string_view name) override;

private:
    void openDebugMenu() {}
};
