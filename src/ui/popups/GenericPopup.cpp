/*
 * Builds a dialog from its layout, fits its height to the text, and turns a button or a tap
 * outside into one callback and a close. `init` fills in the texts before it measures, because the
 * height follows from the wrapped description. Both buttons and the answering taps outside meet in
 * `answer`, which blocks the screen; `onExit` lifts that block again, however the popup is left.
 */
#include "ui/popups/GenericPopup.h"

#include "platform/base/EngineHooks.h"
#include "platform/text/EngineLabel.h"
#include "platform/text/LabelFunctions.h"
#include "ui/animation/AnimationController.h"
#include "ui/nodes/NodeGeometry.h"

namespace {

// In layout units
constexpr float kSpaceAroundText = 60;
// Counted within `kSpaceAroundText`, not added to it, so raising it moves the text up without
// making the popup taller.
constexpr float kSpaceAboveButtons = 20;

constexpr int kOverlayStartOpacity = 20;
constexpr int kOverlayOpacity = 150;
// Below 0, so that the dark overlay lies behind `rootNode`, which is added with the default order.
constexpr int kOverlayZOrder = -5;
constexpr float kOverlaySeconds = 0.25f;

float heightOf(const EngineNode* node) {
    return node->getBoundingBox().size.height;
}

}  // namespace

GenericPopup* GenericPopup::create(const std::string& title, const std::string& text, const std::string& confirmLabel,
                                   Callback onConfirm, const std::string& cancelLabel, Callback onCancel,
                                   MenuDisplayMode mode, GenericPopupTapOutsideAction tapOutsideAction) {
    return createObjectFunction<GenericPopup>(title, text, confirmLabel, std::move(onConfirm), cancelLabel,
                                              std::move(onCancel), mode, tapOutsideAction);
}

bool GenericPopup::init(const std::string& title, const std::string& text, const std::string& confirmLabel,
                        Callback onConfirm, const std::string& cancelLabel, Callback onCancel, MenuDisplayMode mode,
                        GenericPopupTapOutsideAction tapOutsideAction) {
    if (!LuxLayer::init("GenericPopup.plist", false, mode)) return false;
    rootNode = widget->getNode("rootNode");
    // The rest of the set-up measures and resizes this node, so a layout without it makes `init`
    // fail.
    if (!rootNode) return false;
    addChild(rootNode);

    showExitButton = true;
    // Decided by the key, before it is translated. The choice of buttons and the tap outside both
    // go by this flag.
    hasCancel = !cancelLabel.empty();
    confirmCallback = std::move(onConfirm);
    cancelCallback = std::move(onCancel);
    tapOutside = tapOutsideAction;

    EngineHooks& game = EngineHooks::get();
    setText(game.translate(title), game.translate(text));
    setButtons(game.translate(confirmLabel), game.translate(cancelLabel));
    setSizeAndPositions();
    return true;
}

void GenericPopup::setText(const std::string& title, const std::string& text) {
    setLabel("title", title);

    auto* description = layoutNode<EngineLabel>("descriptionLabel");
    // The clone keeps the layout's width and leaves the height open with 0, so the text wraps and
    // its size shows how high the real label has to be.
    const EngineSize size =
        cloneLabelTTF(description, text, {description->getContentSize().width, 0})->getContentSize();
    description->enableWrap(true);
    description->setDimensions(size.width, size.height);
    description->setStringWithoutTranslation(text);
}

void GenericPopup::setButtons(const std::string& confirm, const std::string& cancel) {
    layoutNode("cancelBtn")->setVisible(hasCancel);
    layoutNode("confirmBtn")->setVisible(hasCancel);
    layoutNode("confirmOnlyBtn")->setVisible(!hasCancel);
    // The layout has a pair of buttons and a single one, each with its own label, so the confirm
    // text must go to the one that is shown.
    setLabel(hasCancel ? "confirmBtnLabel" : "confirmOnlyBtnLabel", confirm);
    setLabel("cancelBtnLabel", cancel);
}

void GenericPopup::setSizeAndPositions() {
    EngineNode* title = layoutNode("titleNode");
    EngineNode* description = layoutNode("descriptionLabel");
    EngineNode* background = layoutNode("background");
    const float menuHeight = heightOf(layoutNode("menuNode"));
    // With a factor of 2, a title of 80, a menu of 120 and a text of 200, the total is 120 + 80 +
    // 120 + 200 = 520.
    const float total = kSpaceAroundText * ipadRetinaScaleFactor + heightOf(title) + menuHeight + heightOf(description);

    // Must come before `rootNode` is resized, as the difference is taken from its old height. The
    // change is divided by the background's scale because content sizes are unscaled: from 400 to
    // 520 at scale 2 adds 60.
    changeContentHeight(background, (total - heightOf(rootNode)) / background->getScale());
    setContentHeight(rootNode, total);
    description->setPositionY(menuHeight + kSpaceAboveButtons * ipadRetinaScaleFactor);
    title->setPositionY(total);
}

void GenericPopup::onEnter() {
    LuxLayer::onEnter();
    addOverlay(kOverlayStartOpacity, kOverlayOpacity, kOverlayZOrder, kOverlaySeconds);
    animateAppear();
}

void GenericPopup::onExit() {
    // Also lifts a block that whoever opened the popup left for it to lift.
    setTouchEnabledOnScreen(true);
    LuxLayer::onExit();
}

void GenericPopup::animateAppear() {
    AnimationController::animatePopupAppear(rootNode, AnimationController::kPopupSeconds);
}

float GenericPopup::runExitMenuActions() {
    return AnimationController::animatePopupImplode(rootNode);
}

MenuHandler GenericPopup::getHandleForSelector(std::string_view name) {
    if (name == "confirmBtnClicked") return &GenericPopup::confirmButtonClicked;
    if (name == "cancelBtnClicked") return &GenericPopup::cancelButtonClicked;
    // Any other name closes the popup without a callback.
    return &GenericPopup::exitMenu;
}

void GenericPopup::onTouchEnded(EngineTouch* touch, EngineEvent*) {
    // Taps on the frame itself do nothing here, and neither does one that comes while the popup is
    // closing.
    if (isExiting || isTouchWithinNode(touch, rootNode)) return;

    using enum GenericPopupTapOutsideAction;
    switch (tapOutside) {
        // The member is passed by reference so that `answer` can empty it.
        case CancelOrConfirm: return answer(hasCancel ? cancelCallback : confirmCallback);
        case Close: return exitMenu();
        case Cancel: return answer(cancelCallback);
        case Confirm: return answer(confirmCallback);
        case Ignore: return;
    }
}

void GenericPopup::answer(Callback& callback) {
    // With no game scene there is no screen to block, and the other button could still be tapped on the way out.
    if (isExiting) return;

    // The callback may remove the popup, and `exitMenu` still needs it afterwards.
    const AutoManagedPtr<GenericPopup> keepAlive(this);
    setTouchEnabled(false);
    blockScreen();
    // The member is emptied before the call, so the callback cannot run twice, even if it leads
    // back here. Whatever it captured is let go right after the call. An empty callback just
    // closes the popup.
    if (const Callback once = std::exchange(callback, nullptr)) once();
    exitMenu();
}
