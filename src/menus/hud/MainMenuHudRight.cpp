/*
 * Puts a promotion button into the right-hand column of the home layout once a season's progress
 * allows it, and opens a popup from it. The rule is checked at creation and at each return to the
 * main display, so progress made while reading can bring the button up. Once added, it stays and
 * is hidden only along with the column.
 */
#include "menus/hud/MainMenuHudRight.h"

#include "menus/hud/HudLayer.h"
#include "menus/popups/CrossPromoPopup.h"
#include "model/data/Parameters.h"
#include "model/season/SeasonState.h"
#include "model/state/GameState.h"
#include "platform/base/ValueAccessors.h"

namespace {

/// The only season whose progress brings the promotion.
constexpr int kPromotionSeasonId = 100002;

}  // namespace

MainMenuHudRight* MainMenuHudRight::create(std::shared_ptr<LuxWidget> homeLayout) {
    return createObjectFunction<MainMenuHudRight>(std::move(homeLayout));
}

bool MainMenuHudRight::init(std::shared_ptr<LuxWidget> homeLayout) {
    column = homeLayout->getNode("right");
    // Without a "right" node in the layout this node serves as the column, so the methods below
    // need no null check.
    if (!column) column = this;
    updateCrossPromoVisibility();
    return true;
}

void MainMenuHudRight::setupForMainDisplay() {
    column->setVisible(true);
    updateCrossPromoVisibility();
}

void MainMenuHudRight::setupForReadingDisplay() {
    column->setVisible(false);
}

void MainMenuHudRight::updateCrossPromoVisibility() {
    if (crossPromoButtonAdded || !shouldShowCrossPromoButton()) return;

    CrossPromoButton* button = CrossPromoButton::create(kPromotionSeasonId);
    // The button's top right corner sits in the column's top right corner.
    button->setAnchorPoint({1, 1});
    button->setPosition(column->getContentSize().width, column->getContentSize().height);
    column->addChild(button);
    crossPromoButtonAdded = true;
}

// With showAfterChapter at 3, a chapter index of 2 gives no button and 3 does. At 0 the chapter
// rule is off, and a season without saved state counts as index 0.
bool MainMenuHudRight::shouldShowCrossPromoButton() {
    const EngineValueMap& rules = Parameters::getSection("crossPromo");
    const int afterChapter = intForKey(rules, "showAfterChapter", 0);
    const SeasonState* season = GameState::findSeason(kPromotionSeasonId);
    const int chapterIndex = season ? season->conversationIndex : 0;

    // Once there is season end data the index no longer matters: a nonzero showAfterChapter is
    // enough, and otherwise showAfterEndGame decides.
    if (season && !season->allSeasonEndData.empty()) {
        return afterChapter != 0 || boolForKey(rules, "showAfterEndGame", false);
    }
    return afterChapter != 0 && chapterIndex >= afterChapter;
}

bool CrossPromoButton::init(int promotedSeasonId) {
    if (!LuxLayer::init("CrossPromoButton.plist", false, MenuDisplayMode::Custom)) return false;

    seasonId = promotedSeasonId;
    setContentSize(layoutNode("menu")->getContentSize());
    setIgnoreAnchorPointForPosition(false);
    setTouchEnabled(false);
    backKeyExits = false;
    widget->adoptInto(this);
    return true;
}

MenuHandler CrossPromoButton::getHandleForSelector(std::string_view name) {
    return handlerNamed(name, {{"openCrossPromoPopup", &CrossPromoButton::openCrossPromoPopup}});
}

void CrossPromoButton::openCrossPromoPopup() {
    HudLayer::get()->showMenu(CrossPromoPopup::create(seasonId), true);
}
