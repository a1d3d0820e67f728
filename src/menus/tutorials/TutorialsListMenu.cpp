/*
 * Lists the tutorials already seen as numbered rows and shows the tapped one again. The list area
 * is first cut to whole rows, then the rows are placed in it from the top, and last it is wrapped
 * in a clipped, scrollable layer. Each row keeps its profile id as its tag, which is all that
 * tutorialClicked needs.
 */
#include "menus/tutorials/TutorialsListMenu.h"

#include <cmath>

#include "model/data/GameProfile.h"
#include "model/prompts/TutorialController.h"
#include "model/records/TutorialProfile.h"
#include "platform/render/EngineClippingNode.h"
#include "ui/nodes/NodeBuilders.h"
#include "ui/scroll/ScrollableLayer.h"

namespace {

// A tutorial without a name has nothing to show in a row, so it is left out just like a hidden
// one.
bool isListed(const TutorialProfile& tutorial) {
    return !tutorial.name.empty() && !tutorial.hideFromList &&
           TutorialController::get()->wasTutorialShown(static_cast<TutorialType>(tutorial.profileId));
}

}  // namespace

bool TutorialsListMenu::init() {
    if (!LuxLayer::init("TutorialsListMenu.plist", false, MenuDisplayMode::SafeArea)) return false;

    showExitButton = true;
    headerOverlayType = HeaderOverlayType::None;
    widget->adoptInto(this);
    setAppearance();
    return true;
}

MenuHandler TutorialsListMenu::getHandleForSelector(std::string_view name) {
    if (name == "tutorialClicked") return &TutorialsListMenu::tutorialClicked;
    return &TutorialsListMenu::exitMenu;
}

void TutorialsListMenu::setAppearance() {
    // Has to come first: the rows are placed from the menu's height, and the viewport copies its
    // size.
    const float lowered = endOnAWholeRow();
    EngineNode* lines = EngineNode::create();
    int count = 0;
    for (const TutorialProfile* tutorial : GameProfile::all<TutorialProfile>()) {
        // The counter moves only for listed tutorials, so the numbers that the player sees have no
        // gaps.
        if (isListed(*tutorial)) addRow(*tutorial, count++, *lines);
    }

    EngineNode* menu = layoutNode("menu");
    EngineClippingNode* viewport = EngineClippingNode::createWithRect({{}, menu->getContentSize()});
    viewport->setContentSize(menu->getContentSize());
    viewport->setPositionY(lowered);
    layoutNode("scrollableArea")->addChild(viewport);

    const float height = layoutNode("tutorial")->getContentSize().height * static_cast<float>(count);
    // A short list is still made as high as the visible area.
    list = createScrollableLayer(viewport, menu, std::max(height, menu->getContentSize().height));
    list->setTouchEnabled(false);
    list->addChild(lines);
}

float TutorialsListMenu::endOnAWholeRow() {
    // A row cut in half at the foot of the list looks broken; the rows below it show as the list scrolls.
    EngineNode* menu = layoutNode("menu");
    const EngineSize area = menu->getContentSize();
    const float row = layoutNode("tutorial")->getContentSize().height;
    // Guards the division below, and keeps an area lower than one row from shrinking to nothing.
    if (row <= 0 || area.height <= row) return 0;

    // An area of 500 with rows of 120 holds 4: the menu becomes 480 high, and the 20 returned lift
    // the viewport so that its top stays in place.
    const float rows = std::floor(area.height / row);
    menu->setContentSize({area.width, rows * row});
    return area.height - rows * row;
}

void TutorialsListMenu::addRow(const TutorialProfile& tutorial, int index, EngineNode& lines) {
    // Written before the row is taken from the layout, so that the row carries this text and the
    // width below is measured from it.
    setLabel("tutorialLabel", std::to_string(index + 1) + ". " + tutorial.name);
    EngineNode* label = layoutNode("tutorialLabel");
    // Anchored at its left end, the label reaches as far right as its text is long, which getMaxX
    // then reads.
    label->setAnchorPoint({0, 0.5f});

    EngineNode* row = widget->detachAndClone("tutorial");
    EngineNode* line = widget->detachAndClone("buttonLine");
    if (!row || !line) return;

    // A row takes touches only as far as its text goes, which leaves the rest for scrolling.
    EngineNode* menu = layoutNode("menu");
    const float height = row->getContentSize().height;
    row->setContentSize({label->getBoundingBox().getMaxX(), height});
    row->setTag(tutorial.profileId);
    // The position is the row's middle: in a menu of 480 with rows of 120 the first lies at 420
    // and the second at 300.
    row->setPositionY(menu->getContentSize().height - height * (static_cast<float>(index) + 0.5f));
    menu->addChild(row);

    // Half a row further down is the row's lower edge, so the line separates it from the next.
    line->setPositionY(row->getPositionY() - height / 2);
    lines.addChild(line);
}

void TutorialsListMenu::tutorialClicked(EngineRef* row) {
    TutorialController::get()->showTutorial(static_cast<TutorialType>(static_cast<EngineNode*>(row)->getTag()), {},
                                            true);
}
