/*
 * Feeds the home screen's shelf, a grid of one row that asks this layer for its cells.
 * reloadCast() fills castIds, and a column's number is an index into that list, both when the grid
 * asks for a cell and when a cell is tapped. Cells are cached by cast id and made anew during
 * reload(). A tap opens the cast browser and silences the shelf until the browser's closing is
 * announced.
 */
#include <algorithm>

#include "backend/analytics/AnalyticsController.h"
#include "menus/cast/CastPreviewMenu.h"
#include "menus/home/CastCell.h"
#include "menus/home/MainMenuLayer.h"
#include "menus/hud/HudLayer.h"
#include "model/cast/CharacterState.h"
#include "model/season/SeasonState.h"
#include "model/state/GameState.h"
#include "platform/base/EngineNotificationCenter.h"
#include "story/flow/StoryReadingController.h"
#include "story/pictures/ContentController.h"
#include "ui/scroll/CEFlowLayout.h"

namespace {

/// By how much the grid's default cell is narrower than a column.
constexpr float kCellInset = 10;

}  // namespace

void MainMenuLayer::setShelf(bool hasPlayer) {
    // This cell is made for its size alone, which also gives the width of the grid's columns.
    castCellSize = CastCell::create(kPlayerId, 0)->getContentSize();
    layoutNode("label")->setColor(EngineColor3B::WHITE);

    castGrid = layoutNode<CEFlowLayout>("table");
    rowHeight = castGrid->getContentSize().height;
    castGrid->setCellSize({castCellSize.width - kCellInset, castCellSize.height});
    castGrid->setActivateTouchedMenuItems(false);
    castGrid->setKeepInvisibleNodes(true);
    castGrid->setHideInvisibleNodes(false);
    castGrid->setDelegate(this);
    castGrid->setDataSource(this);
    castGrid->setVisible(hasPlayer);
}

void MainMenuLayer::reloadCast() {
    castIds.clear();
    const SeasonState* season = GameState::findSeason(seasonId);
    if (!season) return;

    for (const CastState* member : season->getCastStates()) {
        const bool isMet = member->isIntroduced && dynamic_cast<const CharacterState*>(member);
        if (isMet) castIds.push_back(member->getCharacterId());
    }
    // Stable, so that each group keeps the season's order: met ids 4, 7, 9 with a new bonus
    // conversation for 9 become 9, 4, 7. The player goes in front afterwards, whatever the
    // partition did.
    std::stable_partition(castIds.begin(), castIds.end(), &StoryReadingController::isNewBonusConversationAvailable);
    if (season->getCastState(kPlayerId)) castIds.insert(castIds.begin(), kPlayerId);
}

void MainMenuLayer::reload() {
    // Makes getLayoutElement() replace the cached cells that the grid asks for during this call.
    rebuildingCells = true;
    castGrid->reload(kCEFlowLayoutSideNone, false);
    rebuildingCells = false;
}

EngineNode* MainMenuLayer::getLayoutElement(CEFlowLayout* grid, int /*row*/, int column) {
    if (!grid || column < 0 || column >= std::ssize(castIds)) return nullptr;

    // A new id gets an empty entry here, which the next line fills.
    AutoManagedPtr<CastCell>& cell = cellCache[castIds[column]];
    if (!cell || rebuildingCells) cell = CastCell::create(castIds[column], seasonId);
    cell->setPosition(0, rowHeight / 2);
    return cell;
}

void MainMenuLayer::updateCastNotificatorVisibility(int castId, bool visible) {
    // Looked up with find(), since operator[] would leave an empty cell for an id the grid has not
    // asked for.
    if (const auto found = cellCache.find(castId); found != cellCache.end()) {
        found->second->updateNotificatorVisibility(visible);
    }
}

void MainMenuLayer::setTouchEnabled(bool enabled) {
    if (castGrid) castGrid->setTouchEnabled(enabled);
}

void MainMenuLayer::layoutElementTouched(CEFlowLayout*, int /*row*/, int column, EngineVec2, EngineNode* cell,
                                         EngineTouch*, EngineEvent*) {
    if (!cell || !castGrid->isVisible() || !acceptsTaps()) return;

    LuxLayer* castBrowser = CastPreviewMenu::createWithAnimation(seasonId, column, castIds);
    AnalyticsController::viewProfile(seasonId, castIds[column]);
    if (castBrowser) animateBookOpening(castBrowser);
}

void MainMenuLayer::animateBookOpening(LuxLayer* castBrowser) {
    setTouchEnabled(false);
    HudLayer::get()->showMenu(castBrowser, true);
    EngineNotificationCenter::get().addObserver(this, &MainMenuLayer::enableMenu, kNotificationCastPreviewMenuClosed);
}

void MainMenuLayer::enableMenu() {
    // Taken off here because each opening of the browser adds it again.
    EngineNotificationCenter::get().removeObserver(this, kNotificationCastPreviewMenuClosed);
    const StoryReadingController* reader = StoryReadingController::get();
    // A chapter may have been started meanwhile; then onMainMenuShown() turns the touches on.
    if (!reader || !reader->isActive()) setTouchEnabled(true);
}
