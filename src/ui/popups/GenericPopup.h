#pragma once

#include <functional>
#include <string>

#include "ui/screen/LuxLayer.h"

/// What a tap outside the popup's frame does. All but `Ignore` close it.
enum class GenericPopupTapOutsideAction {
    /// Cancels where there is a cancel button, and confirms otherwise.
    CancelOrConfirm = 0,
    Close = 1,
    Cancel = 2,
    Confirm = 3,
    Ignore = 4,
};

/// The game's one confirm dialog: a title, a text, and one or two buttons. The back key closes it without a callback.
/// GL thread only.
class GenericPopup : public LuxLayer {
public:
    using Callback = std::function<void()>;

    /// All four texts are translation keys. An empty cancel label gives a single button; callbacks may be empty.
    static GenericPopup* create(const std::string& title, const std::string& text, const std::string& confirmLabel,
                                Callback onConfirm, const std::string& cancelLabel, Callback onCancel,
                                MenuDisplayMode mode, GenericPopupTapOutsideAction tapOutsideAction);
    using LuxLayer::init;
    virtual bool init(const std::string& title, const std::string& text, const std::string& confirmLabel,
                      Callback onConfirm, const std::string& cancelLabel, Callback onCancel, MenuDisplayMode mode,
                      GenericPopupTapOutsideAction tapOutsideAction);

    MenuType getType() const override { return type; }
    void setType(MenuType newType) { type = newType; }

    void onEnter() override;
    void onExit() override;
    void onTouchEnded(EngineTouch* touch, EngineEvent* event) override;
    MenuHandler getHandleForSelector(std::string_view name) override;
    void backButtonPressedHandler() override { removeFromParent(); }
    float runExitMenuActions() override;
    void animateAppear();

private:
    void setText(const std::string& title, const std::string& text);
    void setButtons(const std::string& confirm, const std::string& cancel);
    void setSizeAndPositions();

    void confirmButtonClicked() { answer(confirmCallback); }
    void cancelButtonClicked() { answer(cancelCallback); }
    void answer(Callback& callback);

    AutoManagedPtr<EngineNode> rootNode;
    Callback confirmCallback;
    Callback cancelCallback;
    bool hasCancel = false;
    GenericPopupTapOutsideAction tapOutside = GenericPopupTapOutsideAction::CancelOrConfirm;
    MenuType type = MenuType::GenericPopup;
};
