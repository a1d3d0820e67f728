#pragma once

#include "ui/popups/RisingPopup.h"

inline constexpr const char* kNotificationRestoreSaveMenusClosed = "kNotificationRestoreSaveMenusClosed";

/// Asks whether to begin a new game, and posts the notification above on a yes; a no, or a tap outside the panel, only
/// closes it. Nothing opens it. GL thread only.
class NewGamePopup : public RisingPopup {
public:
    static NewGamePopup* create() { return createObjectFunction<NewGamePopup>(); }
    using RisingPopup::init;
    bool init() override;
    MenuType getType() const override { return MenuType::NewGamePopup; }
    MenuHandler getHandleForSelector(std::string_view name) override;
    void onTouchEnded(EngineTouch* touch, EngineEvent* event) override;

private:
    void confirmClicked();
    void cancelClicked();
};
