/*
 * Routes the closet's touches. The start of a touch goes to the scrollers that lie under the
 * finger, and its later events go to those that report a touch in progress. When a touch ends as a
 * tap while the closet is being edited, the options, the colors, the subcategories and the model
 * are tried in that order until one claims it. The tap methods return true to end that search,
 * which for some also covers a tap on the gaps between their cells.
 */
#include "closet/screen/ClosetMenu.h"
#include "platform/input/EngineMenuItem.h"
#include "platform/input/EngineTouch.h"
#include "platform/render/EngineClippingNode.h"
#include "story/characters/Model.h"
#include "ui/nodes/NodeGeometry.h"
#include "ui/scroll/ScrollableLayer.h"

namespace {

/// The first visible child under the finger, with its position among the children; null when there is none.
std::pair<EngineNode*, int> childUnder(const EngineTouch* touch, const EngineNode* holder) {
    int position = 0;
    for (EngineNode* child : holder->getChildren()) {
        if (child->isVisible() && TouchableLayer::isTouchWithinNode(touch, child)) return {child, position};
        // Hidden children are counted too, so the position is the index among all children: with
        // the first of three hidden, a touch on the second gives 1.
        ++position;
    }
    // A null node comes with position 0, which is also the first child's, so callers have to test
    // the node and not the position.
    return {};
}

}  // namespace

// Claims the touch even when no scroller is under the finger, since a tap on the model has to
// reach `onTouchEnded` as well.
bool ClosetMenu::onTouchBegan(EngineTouch* touch, EngineEvent* event) {
    if (isInOptions(touch)) optionsScroller->onTouchBegan(touch, event);
    if (isInColors(touch)) colorScroller->onTouchBegan(touch, event);
    if (subCategoriesScrollable && isTouchWithinNode(touch, subCategoryScroller)) {
        subCategoryScroller->onTouchBegan(touch, event);
    }
    return true;
}

void ClosetMenu::onTouchMoved(EngineTouch* touch, EngineEvent* event) {
    forEachScroller([&](ScrollableLayer& scroller) { scroller.onTouchMoved(touch, event); });
}

void ClosetMenu::onTouchEnded(EngineTouch* touch, EngineEvent* event) {
    // Comes before the early return, so that a scroller's drag is ended outside editing too, and
    // when the touch was no tap.
    forEachScroller([&](ScrollableLayer& scroller) { scroller.onTouchEnded(touch, event); });
    if (!editing || !isInputATap(touch, ipadRetinaScaleFactor)) return;
    if (!tapOption(touch) && !tapColor(touch) && !tapSubCategory(touch)) tapModel(touch);
}

void ClosetMenu::onTouchCancelled(EngineTouch* touch, EngineEvent* event) {
    forEachScroller([&](ScrollableLayer& scroller) { scroller.onTouchCancelled(touch, event); });
}

// Asks each scroller whether it is being touched, not where the finger is, so a drag that has left
// the scroller's area still reaches it. All three must exist before the first touch, even if the
// subcategories do not scroll.
void ClosetMenu::forEachScroller(const std::function<void(ScrollableLayer&)>& forward) {
    for (ScrollableLayer* scroller : {optionsScroller.get(), colorScroller.get(), subCategoryScroller.get()}) {
        if (scroller->isTouching()) forward(*scroller);
    }
}

// Tests the clipping window and not the cells, so an option that has scrolled out of sight cannot
// be hit. The touch is converted because the region is in the clip node's own coordinates.
bool ClosetMenu::isInOptions(const EngineTouch* touch) const {
    return optionsClipNode->getClippingRegion().containsPoint(optionsClipNode->convertTouchToNodeSpace(touch));
}

bool ClosetMenu::isInColors(const EngineTouch* touch) {
    const EngineNode* colorsNode = layoutNode("colorsNode");
    return colorsNode->isVisible() && isTouchWithinNode(touch, colorsNode);
}

bool ClosetMenu::tapOption(const EngineTouch* touch) {
    if (!isInOptions(touch) || isTouchWithinNode(touch, layoutNode("createAvatarNode"))) return false;
    const auto [cell, position] = childUnder(touch, layoutNode("itemsNode"));
    // A tap between two cells is not claimed. It falls through to `tapModel`, which turns it down
    // because it lies on the options.
    if (cell) lookClicked(cell, position, SwipeDirection::Next);
    return cell != nullptr;
}

bool ClosetMenu::tapColor(const EngineTouch* touch) {
    if (!isInColors(touch)) return false;
    const auto [cell, position] = childUnder(touch, layoutNode("colorHolder"));
    // The position is compared with an index of the choices, so the holder's children must stand
    // in the order of the colors. A tap on the selected color changes nothing but is still
    // claimed.
    if (cell && position != choices.getSelectedColorIndex(currentColorType)) colorClicked(cell, position);
    return true;
}

// These buttons are kept disabled, so that a drag which begins on one scrolls the strip.
bool ClosetMenu::tapSubCategory(const EngineTouch* touch) {
    if (!layoutNode("subCategoriesNode")->isVisible()) return false;
    if (!isTouchWithinNode(touch, layoutNode("subCategoriesArea"))) return false;

    if (auto* button = dynamic_cast<EngineMenuItem*>(childUnder(touch, layoutNode("subCategoriesMenu")).first)) {
        button->setEnabled(true);
        // The button is used again after this call, so its action must not destroy it.
        button->activate();
        button->setEnabled(false);
    }
    return true;
}

void ClosetMenu::tapModel(const EngineTouch* touch) {
    const bool isOnPanel = isInOptions(touch) || isTouchWithinNode(touch, layoutNode("colorsNode")) ||
                           isTouchWithinNode(touch, layoutNode("expandNode"));
    // The model can reach behind the panels, so a tap on one of them must not count as a tap on
    // the model.
    if (isOnPanel || !isTouchWithinNode(touch, &getVisibleModel())) return;
    bottomNodePosition == BottomNodePosition::Raised ? toggleShowMore() : toggleExpand();
}
