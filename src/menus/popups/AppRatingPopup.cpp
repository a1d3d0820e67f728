/*
 * Shows the rating question with given or default texts and routes its buttons. The main button
 * reports to analytics and hands the request to the rater; the later button and a tap outside the
 * panel just close the popup. Closing plays an animation, during which isExiting keeps further
 * taps from acting.
 */
#include "menus/popups/AppRatingPopup.h"

#include "backend/analytics/AnalyticsController.h"
#include "model/prompts/AppRater.h"
#include "platform/render/EngineSprite.h"
#include "platform/text/EngineLabel.h"
#include "ui/animation/AnimationController.h"
#include "ui/nodes/NodeGeometry.h"

namespace {
constexpr const char* kDefaultTitle = "Enjoying MARVANE 2?";
constexpr const char* kDefaultText = "Let us know what you think, your opinion is important to us!";
}  // namespace

AppRatingPopup* AppRatingPopup::create(AppRater* rater, const std::string& title, const std::string& text,
                                       MenuDisplayMode mode) {
    return createObjectFunction<AppRatingPopup>(rater, title.empty() ? kDefaultTitle : title,
                                                text.empty() ? kDefaultText : text, mode);
}

bool AppRatingPopup::init(AppRater* askingRater, const std::string& title, const std::string& text,
                          MenuDisplayMode mode) {
    // The root node is checked here because setAppearance, the outside-tap test and the exit
    // animation all work on it.
    if (!LuxLayer::init("AppRatingPopup.plist", true, mode) || !widget->getNode("rootNode")) return false;

    rater = askingRater;
    appearOnEnter = true;
    showExitButton = true;
    setAppearance(title, text);
    return true;
}

void AppRatingPopup::setAppearance(const std::string& title, const std::string& text) {
    addChild(layoutNode("rootNode"));
    layoutNode<EngineLabel>("title")->setString(title);
    layoutNode<EngineLabel>("text")->setString(text);
    layoutNode<EngineSprite>("logo")->setLocalizedTexture("logo_small.png");
}

MenuHandler AppRatingPopup::getHandleForSelector(std::string_view name) {
    if (name == "rateNowClicked") return &AppRatingPopup::rateNowClicked;
    if (name == "rateLaterClicked") return &AppRatingPopup::rateLaterClicked;
    // Any other selector, such as that of an exit button, closes the popup without telling the
    // rater.
    return &AppRatingPopup::exitMenu;
}

void AppRatingPopup::rateNowClicked() {
    // The popup can still be tapped while its exit animation runs; without this check a second tap
    // would report and request the rating twice.
    if (isExiting) return;

    AnalyticsController::popUpShown("RateGame", "Tap a star to rate it on the App Store.", "");
    rater->requestAppRating();
    exitMenu();
}

void AppRatingPopup::rateLaterClicked() {
    if (!isExiting) exitMenu();
}

void AppRatingPopup::onTouchEnded(EngineTouch* touch, EngineEvent*) {
    if (!isTouchWithinNode(touch, layoutNode("rootNode"))) rateLaterClicked();
}

float AppRatingPopup::runExitMenuActions() {
    // The animation's result goes back to the base class, which takes a float from this override.
    return AnimationController::animatePopupImplode(layoutNode("rootNode"));
}
