/*
 * Gives the creation popups their common frame: loading the layout, queueing another step, finding
 * the tapped cell and switching a cell between its two looks. A subclass calls initWithLayout
 * first and stops if it fails, because its later steps fetch nodes from that layout.
 */
#include "closet/popups/CreationPopup.h"

#include "menus/hud/HudLayer.h"
#include "ui/nodes/NodeGeometry.h"

namespace {

// The children of a cell: a picture and a label for each of its looks
constexpr int kSelectedTags[] = {435, 425};
constexpr int kPlainTags[] = {436, 426};

// A tag without a child is passed over, so a cell may lack a picture or a label.
void showChildren(const EngineNode* cell, const auto& tags, bool show) {
    for (const int tag : tags) {
        if (EngineNode* child = cell->getChildByTag(tag)) child->setVisible(show);
    }
}

}  // namespace

bool CreationPopup::initWithLayout(const std::string& layoutFile) {
    if (!LuxLayer::init(layoutFile, true, MenuDisplayMode::FullScreen) || !widget->getNode("rootNode")) return false;
    hideAllReturnButtons = true;
    backKeyExits = false;
    addChild(layoutNode("rootNode"));
    return true;
}

void CreationPopup::queueStep(LuxLayer* popup) {
    // Without a HUD nothing is queued.
    if (HudLayer* hud = HudLayer::get()) hud->showMenu(popup, true);
}

void CreationPopup::updateSelection(EngineNode* cell, bool selected) {
    showChildren(cell, kSelectedTags, selected);
    showChildren(cell, kPlainTags, !selected);
}

EngineNode* CreationPopup::tappedCell(const EngineTouch* touch, const EngineNode* holder) {
    if (!isInputATap(touch, ipadRetinaScaleFactor)) return nullptr;
    // The first child hit wins, so where cells overlap the earlier one gets the tap.
    for (EngineNode* cell : holder->getChildren()) {
        if (isTouchWithinNode(touch, cell)) return cell;
    }
    return nullptr;
}
