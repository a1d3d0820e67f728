/*
 * Runs the row of tabs and the strip that shows colours, subcategories or a plain label for the
 * chosen tab. A tap first updates the shared state (current tab, subcategory, look type and colour
 * row), and the strip, options and zoom are then rebuilt from it, so the state has to be set
 * before the loaders run. Buttons carry their tab or position as a tag, which the click handlers
 * read back. setUpStrips has to come before any strip is loaded, as it creates the scrollers that
 * the loaders resize.
 */
#include <algorithm>

#include "closet/screen/ClosetMenu.h"
#include "closet/screen/ClosetNodes.h"
#include "core/text/StringUtils.h"
#include "model/looks/ChangeLookHelper.h"
#include "model/records/AppearanceProfiles.h"
#include "platform/input/EngineMenuItemSprite.h"
#include "platform/render/EngineClippingNode.h"
#include "platform/scene/EngineDirector.h"
#include "platform/text/EngineLabel.h"
#include "ui/nodes/NodeBuilders.h"
#include "ui/nodes/NodeGeometry.h"
#include "ui/scroll/ScrollableLayer.h"

namespace {

/// How far the picture behind the tabs reaches beyond them, on both sides together.
constexpr float kTabBackWings = 332;
/// What the row of tabs leaves free at each side of a screen too narrow for it.
constexpr float kTabRowMargin = 16;

// The layout must hold subCategory_0 to subCategory_8, since each is looked up by name on every
// load.
constexpr int kSubCategoryButtons = 9;
constexpr float kSubCategoryWidth = 75;
constexpr float kSubCategoryMargins = 60;

/// Moves `content` into a horizontal scroller under `viewport`. The closet hands it its touches.
ScrollableLayer* createStripScroller(EngineNode* viewport, EngineNode* content) {
    ScrollableLayer* scroller = ScrollableLayer::create(ScrollableLayer::kHorizontal);
    scroller->setAnchorPoint({});
    // Content and view start out equally wide, which leaves nothing to scroll until a loader
    // widens the content.
    scroller->setContentSize(viewport->getContentSize());
    scroller->setViewSize(viewport->getContentSize());
    scroller->setTouchEnabled(false);
    changeNodeParent(content, scroller);
    viewport->addChild(scroller);
    return scroller;
}

void fadeAndScale(EngineNode* node, std::uint8_t opacity, float scale) {
    // Quick taps would otherwise leave an older fade pulling against the new one.
    node->stopAllActions();
    node->runAction(
        EngineSpawn::create(EngineFadeTo::create(kSwitchSeconds, opacity),
                            EngineEaseOut::create(EngineScaleTo::create(kSwitchSeconds, scale), kEaseRate)));
}

int tagOf(EngineRef* button) {
    // The cast is unchecked, so these handlers may only be attached to nodes that had their tag
    // set.
    return static_cast<EngineNode*>(button)->getTag();
}

}  // namespace

// Joins stem and number, so "image_" and the tab with value 2 give "image_2". The numbers of the
// enum and the names in the layout have to agree.
EngineNode* ClosetMenu::tabNode(std::string_view stem, ClosetTabs tab) {
    return layoutNode(std::string(stem) + std::to_string(static_cast<int>(tab)));
}

void ClosetMenu::setTabs() {
    // Read before any tab is animated, and used as the full size of every tab's images.
    tabImageScale = layoutNode("image_0")->getScale();
    for (const auto& [tab, types] : closetTabLookTypes) {
        EngineNode* button = tabNode("tab_", tab);
        button->setTag(static_cast<int>(tab));
        button->setVisible(choices.getVisibleTabs().contains(tab));
    }
    // A single tab leaves nothing to choose, so the bar is hidden and never laid out.
    if (choices.getVisibleTabs().size() > 1) return centerTabs();
    layoutNode("categoryBack")->setVisible(false);
}

void ClosetMenu::centerTabs() {
    const float deviceScale = LuxDeviceInfo::getDeviceScale();
    const float tabWidth = layoutNode("selectedBack_0")->getContentSize().width * deviceScale;
    float width = 0;
    for (const ClosetTabs tab : choices.getVisibleTabs()) {
        // Hidden tabs leave no gap: with tabs 100 wide the visible ones are centred at 50, 150 and
        // 250.
        tabNode("tab_", tab)->setPositionX(width + tabWidth / 2);
        width += tabWidth;

        const bool isSelected = tab == currentTab;
        tabNode("image_", tab)->setOpacity(isSelected ? 0 : kOpaque);
        for (EngineNode* highlight : {tabNode("image_active_", tab), tabNode("selectedBack_", tab)}) {
            highlight->setOpacity(isSelected ? kOpaque : 0);
            highlight->setScale(isSelected ? tabImageScale : 0);
        }
    }

    EngineNode* back = layoutNode("categoryBack");
    EngineNode* row = layoutNode("categorySelection");
    // The row's width includes the device scale and the back's does not. At scale 2, three tabs
    // 100 wide make a row of 600 and a back of 300 + 332 = 632.
    setContentWidth(back, width / deviceScale + kTabBackWings);
    setContentWidth(row, width);
    // Reads the back's width, so it has to follow the resizing above.
    row->setPositionX(back->getContentSize().width / 2);
    fitTabsToScreen(*row);
}

// A narrow phone has fewer units across than the row needs, so the row shrinks to fit, icons and all.
void ClosetMenu::fitTabsToScreen(EngineNode& row) {
    const float room = EngineDirector::get().getWinSize().width - 2 * kTabRowMargin * LuxDeviceInfo::getDeviceScale();
    // Measured between two points in world space, so the scale of every parent counts while the
    // row's position drops out. With 608 of room and a row 760 across, the row's scale is
    // multiplied by 0.8; a row that fits is left alone.
    const float across = row.convertToWorldSpace({row.getContentSize().width, 0}).x - row.convertToWorldSpace({}).x;
    if (across > room && across > 0) row.setScale(row.getScale() * room / across);
}

void ClosetMenu::tabSelected(EngineRef* button) {
    const auto tab = static_cast<ClosetTabs>(tagOf(button));
    if (tab == currentTab) return;

    // Has to run while currentTab still names the old tab, whose highlight it fades out.
    animateTabButtonSwitch(tab);
    currentTab = tab;
    currentSubTab = 0;
    currentColorType = colorTypeIn(tabColorTypes, tab);
    colorStripFromSubTab = false;
    animateTabContentSwitch();
    showCurrentLookType();
}

void ClosetMenu::subTabSelected(EngineRef* button) {
    // Stores the tapped position and compares the previous one with it in a single step.
    const bool isOther = std::exchange(currentSubTab, tagOf(button)) != tagOf(button);
    if (isOther) showCurrentLookType();

    // Looked up after showCurrentLookType, which has just refreshed currentLookType.
    const ChangeColorType row = colorTypeIn(lookTypeColorTypes, currentLookType);
    // Tapping the current subcategory again reopens its colours, for instance after applyClicked
    // closed them. Without a colour row there is nothing to reopen.
    if (!isOther && row == ChangeColorType::None) return;
    currentColorType = row;
    colorStripFromSubTab = row != ChangeColorType::None;
    // Reloading the subcategories here would send the marker back to the first button.
    loadFilterNode(false);
    moveMarkerInto(static_cast<EngineNode*>(button), layoutNode("subCategorySelected"));
}

void ClosetMenu::showCurrentLookType() {
    // The look type comes first, then its zoom levels, then the move to the middle one, as each
    // step reads what the one before has set.
    currentLookType = choices.getLookTypeForTab(currentTab, currentSubTab);
    updateZoomParameters();
    animateOptions();
    zoomAndPosition(ZoomType::Middle, true, getVisibleModel());
    resetBottomNodeState();
    updateClosetCategoryName();
    currentLookType == ChangeLookType::Vitiligo ? checkAndShowVitiligoBubble() : checkAndHideVitiligoBubble();
}

void ClosetMenu::applyClicked() {
    // With no colour row current, loadFilterNode finds no colours and returns to the
    // subcategories.
    currentColorType = ChangeColorType::None;
    colorStripFromSubTab = false;
    loadFilterNode(false);
}

void ClosetMenu::animateTabButtonSwitch(ClosetTabs newTab) {
    fadeAndScale(tabNode("image_", currentTab), kOpaque, tabImageScale);
    fadeAndScale(tabNode("image_", newTab), 0, tabImageScale);
    for (const char* highlight : {"image_active_", "selectedBack_"}) {
        fadeAndScale(tabNode(highlight, currentTab), 0, 0);
        fadeAndScale(tabNode(highlight, newTab), kOpaque, tabImageScale);
    }
}

void ClosetMenu::animateTabContentSwitch() {
    dipAndReload(layoutNode("filterNode"), filterNodePosition, {kDipDistance * LuxDeviceInfo::getDeviceScale(), 0},
                 [this] { loadFilterNode(true); });
}

void ClosetMenu::setUpStrips() {
    // Taken once while the node is at rest; read during a dip, it would give a displaced position.
    filterNodePosition = layoutNode("filterNode")->getPosition();
    // The swatches that it moves between have the device's scale already.
    layoutNode("selectedColorOverlay")->setScale(1);
    colorScroller = createStripScroller(layoutNode("colorsNode"), layoutNode("colorHolder"));
    // Draws the swatches behind the other children of colorsNode.
    colorScroller->setLocalZOrder(-1);
    setScrollableLayerSubMenus();
}

void ClosetMenu::setScrollableLayerSubMenus() {
    EngineNode* holder = layoutNode("subCategoriesHolder");
    const EngineSize size = holder->getContentSize();
    // Cuts at the left and right edges but leaves room below: a holder 60 high is clipped from -60
    // to 60.
    auto* clip = EngineClippingNode::createWithRect({0, -size.height, size.width, 2 * size.height});
    clip->setContentSize(size);
    clip->setPosition(holder->getPosition());
    clip->setCascadeOpacityEnabled(true);
    layoutNode("subCategoriesNode")->addChild(clip);
    // The clip has taken over the holder's position, which therefore had to be copied before this
    // reset.
    holder->setPosition({});
    subCategoryScroller = createStripScroller(clip, holder);
}

// Shows exactly one of three things: colours if there are any, otherwise two or more
// subcategories, otherwise the label. Subcategories are rebuilt even when colours cover them, so
// they are ready once the colours close.
void ClosetMenu::loadFilterNode(bool reloadSubCategories) {
    const std::vector<ChangeLookType> types = choices.getSubCategories(currentTab);
    const bool hasSubCategories = types.size() > 1;
    if (hasSubCategories && reloadSubCategories) loadSubCategories(types);

    // A character's hair, for one, comes without colours, which would leave the strip empty.
    const bool hasColors = !choices.getColorIds(currentColorType).empty();
    if (hasColors) loadColors();
    layoutNode("colorsNode")->setVisible(hasColors);
    layoutNode("subCategoriesNode")->setVisible(!hasColors && hasSubCategories);
    layoutNode("infoLabelHigh")->setVisible(!hasColors && !hasSubCategories);
}

void ClosetMenu::loadSubCategories(const std::vector<ChangeLookType>& types) {
    for (int position = 0; position < kSubCategoryButtons; ++position) {
        auto* button = layoutNode<EngineMenuItemImage>("subCategory_" + std::to_string(position));
        // Index into types, which subTabSelected later stores as currentSubTab.
        button->setTag(position);
        button->setEnabled(false);
        button->setVisible(position < std::ssize(types));
        if (!button->isVisible()) continue;

        const std::string tag = veskutils::string::toLower(ChangeLookHelper::changeLookTypeToString(types[position]));
        changeMenuItemImages(button, "th_cat_" + tag + ".png", "", "");
    }
    // Matches the currentSubTab of 0 that tabSelected sets before a reload.
    moveMarkerInto(layoutNode("subCategory_0"), layoutNode("subCategorySelected"));
    updateSubMenusScrollability(types.size());
}

void ClosetMenu::updateSubMenusScrollability(std::size_t count) {
    // Before the scale factor, five types need 5 * 75 + 60 = 435. If 400 is available the row
    // scrolls and the content becomes 435 wide; three types need 285, so it stays at 400 and does
    // not scroll.
    const float needed = (static_cast<float>(count) * kSubCategoryWidth + kSubCategoryMargins) * ipadRetinaScaleFactor;
    const float available = layoutNode("subCategoriesHolder")->getContentSize().width;
    subCategoriesScrollable = available <= needed;
    setContentWidth(subCategoryScroller, std::max(available, needed));
    subCategoryScroller->scrollToPosition(0, 0, 0, false, true);
}

void ClosetMenu::loadColors() {
    EngineNode* holder = layoutNode("colorHolder");
    holder->removeAllChildren();
    // Starts past the left shadow, so the first swatch is not underneath it.
    float x = layoutNode("filterShadowNodeLeft")->getContentSize().width;
    float selectedX = 0;
    for (int position = 0; const int id : choices.getColorIds(currentColorType)) {
        EngineNode* cell = widget->detachAndClone("colorCell");
        if (!cell) break;
        // An id without a profile still gets a cell, in the template's own colour.
        if (const auto* color = ChangeLookHelper::getColorProfileForColorType(currentColorType, id)) {
            cell->setColor(color->iconColorRgb);
        }
        cell->setTag(id);
        cell->setAnchorPoint({0, 0.5f});
        cell->setPosition(x, holder->getContentSize().height / 2);
        holder->addChild(cell);
        if (position++ == choices.getSelectedColorIndex(currentColorType)) {
            setOverlayToColorCell(cell);
            selectedX = x;
        }
        // The bounding box includes the cell's scale, which its content size would not.
        x += cell->getBoundingBox().size.width;
    }

    EngineNode* plainEnd = layoutNode("filterShadowNodeRight");
    EngineNode* applyEnd = layoutNode("filterRightLong");
    plainEnd->setVisible(!colorStripFromSubTab);
    applyEnd->setVisible(colorStripFromSubTab);
    // The end piece on show counts towards the width, so the last swatch can be scrolled clear of
    // it.
    x += (colorStripFromSubTab ? applyEnd : plainEnd)->getContentSize().width;
    setContentWidth(colorScroller, std::max(getContentSize().width, x));
    // Brings the selected swatch into view, or the start of the strip if none is selected.
    colorScroller->scrollToPosition(selectedX, 0, kScrollSeconds, true, true);
}

void ClosetMenu::updateClosetCategoryName() {
    // Tabs listed in tabColorTypes leave the label's text untouched.
    if (tabColorTypes.contains(currentTab)) return;
    const std::string name = ChangeLookHelper::getShortInfoLabelForLookType(currentLookType);
    layoutNode<EngineLabel>("categoriesLabel")->setString(name);
}
