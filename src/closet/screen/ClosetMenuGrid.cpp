/*
 * Lays out the thumbnails of the current category in a scrolling grid and moves the panel that
 * holds them. Cells are cloned from one template a page at a time, and the number of cells in the
 * grid tells where the next page starts. Each page updates the scroll range and may ask for
 * another, until the view is filled or the options run out. The panel has a normal, a raised and a
 * lowered place, and its offset feeds into the scroll range, so the two are updated together.
 */
#include <algorithm>

#include "closet/screen/ClosetMenu.h"
#include "closet/screen/ClosetNodes.h"
#include "model/looks/ChangeLookHelper.h"
#include "model/season/SeasonState.h"
#include "model/state/GameState.h"
#include "platform/render/EngineClippingNode.h"
#include "platform/render/EngineSprite.h"
#include "story/characters/Model.h"
#include "story/characters/SlotColors.h"
#include "ui/animation/AnimationController.h"
#include "ui/nodes/NodeBuilders.h"
#include "ui/nodes/NodeGeometry.h"
#include "ui/scroll/ScrollableLayer.h"

namespace {

/// A page is this many options, rounded up to whole rows.
constexpr int kOptionsPerPage = 10;
constexpr float kTopPadding = 20;
constexpr float kBottomPadding = 8;

// The top of the raised panel: a share of the model's height, less a share of the screen's
constexpr float kRaisedModelShare = 0.75f;
constexpr float kRaisedScreenShare = 0.04f;
// The panel, the clip and the scroller all use this time, so they arrive together.
constexpr float kPanelSeconds = 0.2f;

int rowsFor(int cells, int columns) {
    // Rounds up: 10 cells in 4 columns give 13 / 4 = 3 rows, and no cells give none. The columns
    // must be at least 1, which setUpGrid ensures.
    return (cells + columns - 1) / columns;
}

}  // namespace

// The grid stands on the save bar. Its clip reaches as far below its frame as the frame is high, for the rows that a
// raised panel uncovers; at rest the bar covers them.
void ClosetMenu::setUpGrid() {
    EngineNode* content = layoutNode("scrollableContent");
    const EngineSize view = content->getContentSize();
    // Measured first, because the content is moved further down, and its bounding box would then
    // no longer tell where the layout placed it.
    gridBottom = content->getParent()->convertToOtherNodeSpace(this, {0, content->getBoundingBox().getMinY()}).y;
    optionsClipNode = EngineClippingNode::createWithRect({0, -view.height, view.width, 2 * view.height});
    optionsClipNode->setContentSize(view);
    optionsClipNode->setPositionY(gridBottom);
    addChild(optionsClipNode);
    optionsScroller = createScrollableLayer(optionsClipNode, content, 0);
    optionsScroller->setTouchEnabled(false);
    setContentHeight(content, 0);
    content->setPositionY(view.height);

    const EngineNode* grid = layoutNode("itemsNode");
    const float cellWidth = std::max(1.0f, layoutNode("cell")->getContentSize().width);
    // Whole cells only: a grid 700 wide with cells of 160 has 4 columns. The two lower limits of 1
    // prevent a division by zero here and wherever columns is a divisor.
    columns = std::max(1, static_cast<int>(grid->getContentSize().width / cellWidth));
    // The resting place, to which animateOptions refers when the grid dips and comes back.
    itemsNodePosition = grid->getPosition();
}

void ClosetMenu::loadOptions(bool reset) {
    if (!reset && allOptionsLoaded) return;
    EngineNode* grid = layoutNode("itemsNode");
    if (reset) grid->removeAllChildren();

    const std::vector<int> options = choices.getUpdatedOptions(currentLookType);
    const int count = static_cast<int>(options.size());
    const int loaded = static_cast<int>(grid->getChildrenCount());
    // With 4 columns a page is 3 rows, or 12 cells. Of 30 options the calls therefore end at 12,
    // 24 and 30. Full rows matter, since the next page continues from the count of cells.
    const int end = std::min(count, loaded + columns * rowsFor(kOptionsPerPage, columns));
    const SeasonState* season = GameState::findSeason(seasonId);
    const std::vector<int> won = season ? season->getUnlockedAchievementClothes() : std::vector<int>();
    for (int position = loaded; position < end; ++position) {
        addOptionCell(options[position], position, std::ranges::find(won, options[position]) != won.end());
    }
    // If a cell could not be cloned, the count falls short of end, and loading stops there;
    // otherwise selectLook and checkIfLastRowShown could go on asking for pages without end.
    allOptionsLoaded = end == count || std::ssize(grid->getChildren()) != end;
    updateScrollBounds();

    const int selected = choices.getLocalSelectedIndex(currentLookType, options);
    // A selected item on a later page is neither marked nor scrolled to yet; that happens when its
    // page is added. Until then a reset shows the top.
    const bool isSelectionOnPage = selected >= loaded && selected < end;
    if (isSelectionOnPage) markSelectedCell();
    if (reset || isSelectionOnPage) scrollToRow(isSelectionOnPage ? selected / columns : 0);
    // Calls back into this method if the new page still leaves the view unfilled. Each round adds
    // cells or raises allOptionsLoaded, so it comes to an end.
    checkIfLastRowShown();
}

void ClosetMenu::addOptionCell(int id, int position, bool isAchievementItem) {
    // The template itself is dressed and then cloned, so everything that varies has to be set for
    // each cell, even to null or hidden; otherwise a cell would inherit it from the one before.
    auto* thumb = layoutNode<EngineSprite>("thumb");
    thumb->setTexture(choices.getThumbName(currentLookType, id));
    thumb->setGLProgramState(thumbColoring());
    layoutNode("newTag")->setVisible(isNewItem(id));
    layoutNode("achievementIcon")->setVisible(isAchievementItem);
    EngineNode* cell = widget->detachAndClone("cell");
    if (!cell) return;

    EngineNode* grid = layoutNode("itemsNode");
    // The grid's own height is the height of one row. With 4 columns in a width of 400 and a
    // height of 100, position 5 is column 1, row 1, and its centre lies at x 150 and y -150, less
    // the top padding.
    const EngineSize pitch{grid->getContentSize().width / static_cast<float>(columns), grid->getContentSize().height};
    const int column = position % columns;
    const int row = position / columns;
    const EngineVec2 place(column, row);
    cell->setAnchorPoint({0.5f, 0.5f});
    cell->setPosition(pitch.width * (place.x + 0.5f),
                      -pitch.height * (place.y + 0.5f) - kTopPadding * ipadRetinaScaleFactor);
    // The tag is the option's id, by which selectLook and markSelectedCell find the cell and
    // lookClicked knows what to put on.
    cell->setTag(id);
    grid->addChild(cell);
}

// Hairstyles are pictured in the greys of the art, and take the hair colour that the model wears, as it does.
EngineShaderProgramState* ClosetMenu::thumbColoring() const {
    if (currentLookType != ChangeLookType::Hairstyle) return nullptr;
    const PlayerLook* look = getVisibleModel().getLook();
    const auto* shade = look ? ChangeLookHelper::getColorProfileForColorType(ChangeColorType::Hair,
                                                                             look->getColorId(ChangeColorType::Hair))
                             : nullptr;
    // Null also when the model has no look or its hair colour has no profile; the thumbnail then
    // gets no colouring of its own.
    return shade ? getColorSwapAndShiftGLPState(colorMapFile(*shade, kGradientMapSuffix), shade->hsv) : nullptr;
}

void ClosetMenu::recolorThumbs() {
    // Built once and shared by all the cells, which wear the same hair colour.
    EngineShaderProgramState* coloring = thumbColoring();
    for (EngineNode* cell : layoutNode("itemsNode")->getChildren()) {
        if (EngineNode* thumb = cell->getChildByName("thumb")) thumb->setGLProgramState(coloring);
    }
}

void ClosetMenu::checkIfLastRowShown() {
    const Children& cells = layoutNode("itemsNode")->getChildren();
    if (allOptionsLoaded || cells.empty()) return;
    // The cells are anchored at their centre, so half the height leads down to the lower edge.
    // Once the last cell's edge has risen to the frame's bottom plus the padding, the next page is
    // due.
    const float bottom = cells.back()->getWorldPosition().y - cells.back()->getContentSize().height / 2;
    if (bottom >= gridBottom + kBottomPadding * ipadRetinaScaleFactor) loadOptions(false);
}

void ClosetMenu::updateScrollBounds() {
    const EngineNode* grid = layoutNode("itemsNode");
    const auto rows = static_cast<float>(rowsFor(static_cast<int>(grid->getChildrenCount()), columns));
    const float height = (kTopPadding + kBottomPadding) * ipadRetinaScaleFactor + grid->getContentSize().height * rows;
    setContentHeight(optionsScroller, height);
    optionsScroller->setViewSize({getContentSize().width, height});
    // The furthest scroll is the height that does not fit in the view. A content of 628 in a view
    // of 300 scrolls by 328; a panel raised by 200 uncovers that much more and leaves 128. A
    // lowered panel has a negative offset, which lengthens the range.
    optionsScroller->setMaxPosition({0, height - optionsClipNode->getContentSize().height - bottomOffset});
}

void ClosetMenu::scrollToRow(int row) {
    const float y = static_cast<float>(row) * layoutNode("itemsNode")->getContentSize().height;
    optionsScroller->scrollToPosition(0, y, kScrollSeconds, false, true);
}

void ClosetMenu::setOverlayToCell(EngineNode* cell) {
    // There is a single marker, which moves from cell to cell, so its own mark for new items has
    // to be set anew each time.
    moveMarkerInto(cell, layoutNode("selectedOverlay"));
    layoutNode("selectedNewTag")->setVisible(isNewItem(cell->getTag()));
}

void ClosetMenu::setOverlayToColorCell(EngineNode* cell) {
    moveMarkerInto(cell, layoutNode("selectedColorOverlay"));
}

void ClosetMenu::markSelectedCell() {
    EngineNode* cell = layoutNode("itemsNode")->getChildByTag(choices.getIdForSelectedIndex(currentLookType));
    // No cell is found when nothing is selected or when the item's page is not loaded yet; the
    // marker then leaves the grid, and loadOptions puts it back with the page.
    cell ? setOverlayToCell(cell) : layoutNode("selectedOverlay")->removeFromParent();
}

void ClosetMenu::animateOptions() {
    // No page of the new category may be added to the cells of the old one.
    allOptionsLoaded = true;
    // Touches stay blocked until the new cells are in, so no tap can reach an old cell under the
    // new category. The reload passes the raised flag because it is a reset, and then sets the
    // flag afresh.
    dipAndReload(layoutNode("itemsNode"), itemsNodePosition, {0, -kDipDistance * LuxDeviceInfo::getDeviceScale()},
                 [this, block = TouchBlock(*this)] {
                     loadOptions(true);
                     block.release();
                 });
}

void ClosetMenu::toggleShowMore() {
    using enum BottomNodePosition;
    // Leads from the lowered place straight to the raised one; toggleExpand likewise goes from
    // raised to lowered without stopping at normal.
    setBottomNodePosition(bottomNodePosition == Raised ? Normal : Raised, true);
}

void ClosetMenu::toggleExpand() {
    using enum BottomNodePosition;
    setBottomNodePosition(bottomNodePosition == Lowered ? Normal : Lowered, true);
}

void ClosetMenu::setBottomNodePosition(BottomNodePosition position, bool blockTouches) {
    const bool isRaised = position == BottomNodePosition::Raised;
    const bool isLowered = position == BottomNodePosition::Lowered;
    bottomNodePosition = position;
    layoutNode("arrows")->setVisible(!isRaised);
    layoutNode("moreButton")->setVisible(!isRaised);
    layoutNode("lessButton")->setVisible(isRaised);
    layoutNode("shrinkButton")->setVisible(!isLowered);
    layoutNode("expandButton")->setVisible(isLowered);

    // Has to be set before updateScrollBounds, which subtracts it from the scroll range.
    bottomOffset = getBottomOffsetFor(position);
    updateScrollBounds();
    // Goes to the position the grid already has, but after the range has changed, since a raised
    // panel may have moved the limit below that position.
    optionsScroller->scrollToPosition(0, optionsScroller->getPositionY(), kMoveDelay + kPanelSeconds, false, true);

    EngineNode* panel = layoutNode("selectNode");
    // The offset counts in the space of the panel's parent, while the clip hangs in the closet
    // itself, so it is converted before it is added to the clip's resting height.
    const float clipY = panel->getParent()->convertToOtherNodeSpace(this, {0, bottomOffset}).y;
    animateNodeToHeight(panel, static_cast<int>(bottomOffset), blockTouches);
    animateNodeToHeight(optionsClipNode, static_cast<int>(gridBottom + clipY), blockTouches);
}

float ClosetMenu::getBottomOffsetFor(BottomNodePosition position) {
    if (position == BottomNodePosition::Normal) return 0;
    const float panelHeight =
        layoutNode("selectNode")->getContentSize().height + layoutNode("categoryBack")->getBoundingBox().size.height;
    // The lowered panel keeps its row of buttons above the save bar, or nothing would show how to bring it back.
    if (position == BottomNodePosition::Lowered)
        return layoutNode("createAvatarNode")->getContentSize().height - panelHeight;

    const float modelHeight = getVisibleModel().getContentSize().height * getVisibleModel().getScaleY();
    // A model 1600 high on a screen of 2000 with a panel of 700 gives 1200 - 80 - 700 = 420. The
    // scaled height is used, so a smaller model gets a lower panel.
    return modelHeight * kRaisedModelShare - getContentSize().height * kRaisedScreenShare - panelHeight;
}

void ClosetMenu::animateNodeToHeight(EngineNode* node, int height, bool blockTouches) {
    // The block is held by the callback and let go when the move ends. The panel and the clip each
    // make their own.
    auto finish = [block = blockTouches ? TouchBlock(*this) : TouchBlock()] { block.release(); };
    // A toggle during a move replaces that move, so the node heads for the newest height only.
    node->stopAllActions();
    node->runAction(AnimationController::getMoveNode({0, static_cast<float>(height)}, kPanelSeconds, kMoveDelay,
                                                     std::move(finish), kNoTag));
}
