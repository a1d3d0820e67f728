/*
 * Fills rows from left to right under one parent, keeping a running count and depth. The
 * scroller's height is worked out from the depth at that moment, so add the cells before calling
 * scrollIn.
 */
#include "menus/rewards/RewardGrid.h"

#include "ui/nodes/NodeBuilders.h"
#include "ui/screen/LuxLayer.h"
#include "ui/scroll/ScrolledMenu.h"

namespace {

constexpr float kLeftColumn = 0.25f;
constexpr float kRightColumn = 0.75f;
/// In layout units.
constexpr float kRoomForUnfinishedRow = 300;
constexpr float kBottomMargin = 32;

}  // namespace

LuxLayer* RewardGrid::createCell(const std::string& layoutFile) {
    LuxLayer* cell = createLuxLayerTemplate(layoutFile, "cell", false, {});
    cell->setAnchorPoint({0.5f, 1});
    return cell;
}

void RewardGrid::addCellToNode(EngineNode* cell) {
    const bool endsRow = cellCount++ % 2 == 1;
    cell->setPosition(parent->getContentSize().width * (endsRow ? kRightColumn : kLeftColumn), -depth);
    parent->addChild(cell);
    // Only a right-hand cell moves the depth on. With cells 200 high, three of them leave it at 16
    // + 200 = 216, the top of the third, which is why scrollIn adds room for an unfinished row.
    if (endsRow) depth += cell->getContentSize().height;
}

void RewardGrid::scrollIn(EngineNode* viewport) const {
    const float height = depth + kRoomForUnfinishedRow * LuxLayer::ipadRetinaScaleFactor + kBottomMargin;
    createClippedScroller(viewport, parent, height);
}
