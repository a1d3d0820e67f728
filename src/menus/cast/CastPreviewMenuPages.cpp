/*
 * Turns finger drags into page changes by moving three cells that share the left, centre and right
 * positions. A touch records whether it began level with the centre cell, moves shift all cells
 * together, and the release either calls `swipe` or snaps everything back. A cell's position is
 * worked out from `centreSlot`, so the cells must be placed before `swipe` changes it along with
 * `currentIndex`.
 */
#include <cmath>

#include "backend/analytics/AnalyticsController.h"
#include "menus/cast/CastPreviewCell.h"
#include "menus/cast/CastPreviewMenu.h"
#include "model/season/SeasonState.h"
#include "model/state/GameState.h"
#include "platform/actions/Actions.h"
#include "platform/input/EngineTouch.h"
#include "ui/nodes/NodeGeometry.h"

namespace {

constexpr int kMoveTag = 12345;
constexpr float kMoveSeconds = 1.0f / 6;

// In layout units
constexpr float kDragThreshold = 4;
constexpr float kSwipeDistance = 100;
/// How much of the finger's move the cells follow past the first and the last page.
constexpr float kResistance = 0.5f;

}  // namespace

void CastPreviewMenu::resetPageData(int index) {
    currentIndex = index;
    lastIndex = static_cast<int>(castIds.size()) - 1;
}

void CastPreviewMenu::setAllCastCellsAppearence() {
    // With `centreSlot` 1 and `currentIndex` 4, cells 0, 1 and 2 get pages 3, 4 and 5.
    for (int cell = 0; cell < kCellCount; ++cell) {
        displayDataForPage(cell, currentIndex + getCellPositionIndex(cell) - kCentrePosition);
    }
}

void CastPreviewMenu::displayDataForPage(int cell, int page) {
    // Past either end the cell is hidden and keeps its old data.
    cells[cell]->setVisible(isPageReachable(page));
    SeasonState* season = GameState::findSeason(seasonId);
    if (season && isPageReachable(page)) cells[cell]->displayDataForPage(season, season->getCastState(castIds[page]));
}

bool CastPreviewMenu::onTouchBegan(EngineTouch* touch, EngineEvent*) {
    touchInCellRange = getCentreCell()->isTouchInVerticalRange(touch);
    return true;
}

void CastPreviewMenu::onTouchMoved(EngineTouch* touch, EngineEvent*) {
    const float dx = touch->getDelta().x;
    if (!touchInCellRange) return;
    // The threshold applies to one move event, not to the sum of them; once a drag has begun,
    // smaller moves count too.
    if (!dragging && std::abs(dx) < kDragThreshold * LuxDeviceInfo::getDeviceScale()) return;

    dragging = true;
    moveCells(canSwipeTo(dx > 0 ? kPrevious : kNext) ? dx : dx * kResistance);
}

void CastPreviewMenu::onTouchEnded(EngineTouch* touch, EngineEvent*) {
    touchInCellRange = false;
    if (!std::exchange(dragging, false)) {
        if (!getCentreCell()->isTouchInNodeSpace(touch)) exitMenu();
        return;
    }

    const float distance = touch->getLocation().x - touch->getStartLocation().x;
    const int direction = distance > 0 ? kPrevious : kNext;
    if (std::abs(distance) > kSwipeDistance * LuxDeviceInfo::getDeviceScale() && canSwipeTo(direction)) {
        swipe(direction);
    } else {
        // `direction` steps through the pages, while `snapTo` wants the way the finger went, which
        // is the opposite.
        snapTo(-direction);
    }
}

void CastPreviewMenu::onTouchCancelled(EngineTouch* touch, EngineEvent*) {
    touchInCellRange = false;
    if (std::exchange(dragging, false)) snapTo(touch->getLocation().x > touch->getStartLocation().x ? 1 : -1);
}

void CastPreviewMenu::moveCells(float dx) {
    for (CastPreviewCell* cell : cells) cell->setPositionX(cell->getPositionX() + dx);
}

void CastPreviewMenu::placeCell(int cell, int position, bool glide) {
    EngineNode* node = cells[cell];
    const EngineVec2 place{calculateCellPositionX(position), node->getPositionY()};
    // A glide still running would go on pulling the cell away from its new place.
    stopActionByTagIfExists(node, kMoveTag);
    if (!glide) return node->setPosition(place);

    EngineAction* move = EngineMoveTo::create(kMoveSeconds, place);
    move->setTag(kMoveTag);
    node->runAction(move);
}

void CastPreviewMenu::swipe(int direction) {
    for (int cell = 0; cell < kCellCount; ++cell) swipeCell(direction, cell);
    currentIndex += direction;
    centreSlot = (centreSlot + direction + kCellCount) % kCellCount;
    AnalyticsController::viewProfile(seasonId, castIds[currentIndex]);
}

void CastPreviewMenu::swipeCell(int direction, int cell) {
    const int from = getCellPositionIndex(cell);
    const int to = (from - direction + kCellCount) % kCellCount;
    // Going to the next page takes positions 0, 1, 2 to 2, 0, 1. The cell from 0 to 2 jumps, since
    // a glide would cross the whole screen.
    const bool wrapsAround = std::abs(from - to) > 1;
    placeCell(cell, to, !wrapsAround);
    // `currentIndex` is still the old page: from 4, the centre becomes 5 and this cell needs 6.
    if (wrapsAround) displayDataForPage(cell, currentIndex + 2 * direction);
}

void CastPreviewMenu::snapTo(int direction) {
    for (int cell = 0; cell < kCellCount; ++cell) snapCell(direction, cell);
}

void CastPreviewMenu::snapCell(int direction, int cell) {
    const int position = getCellPositionIndex(cell);
    // After a pull to the right this is the right-hand cell, already beyond the edge, so it goes
    // back without a glide.
    const bool wasPushedOutOfView = position == kCentrePosition + direction;
    placeCell(cell, position, !wasPushedOutOfView);
}
