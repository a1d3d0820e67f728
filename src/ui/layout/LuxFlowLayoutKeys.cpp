/*
 * Sets up a scrolling grid from its layout keys: dimensions, size, paging, scrolling and touch,
 * then the objects that feed it and listen to it. Several keys fall back on the grid's current
 * values, so the order of the loaders in loadFlowLayout affects the result.
 */
#include "ui/layout/LuxLoadingSettings.h"
#include "ui/layout/LuxNodeFactory.h"
#include "ui/scroll/CEFlowLayout.h"

namespace {

constexpr float kDefaultSmoothness = 0.5f;
constexpr float kDefaultTouchRadius = 12;

void loadScrollingKeys(CEFlowLayout& grid, NodeDescription keys) {
    // Layout files rely on "scrollSmoothness" setting the sensitivity, and on "scrollSensitivity" setting nothing.
    grid.setScrollSensitivity(keys.number("scrollSmoothness", kDefaultSmoothness));
    // autostopDuration wins over scrollStopFactor; with neither key, the grid keeps its present
    // factor.
    grid.setScrollStopFactor(
        keys.number("autostopDuration", keys.number("scrollStopFactor", grid.getScrollStopFactor())));
    grid.setEaseLeftRight(keys.flag("easeLeftRight", true));
    grid.setEaseUpDown(keys.flag("easeUpDown", true));
}

void loadPagingKeys(CEFlowLayout& grid, NodeDescription keys, float scale) {
    // The threshold is in layout units and is scaled; the page speed and size below are taken as
    // written.
    grid.setPagingTreshold(keys.point("pagingTreshold") * scale);
    grid.setPageSpeed(keys.point("pageSpeed", grid.getPageSpeed()));
    grid.setPageSize(keys.size("pageSize", grid.getContentSize()));
}

void loadTouchKeys(CEFlowLayout& grid, NodeDescription keys) {
    grid.setTouchEnabled(keys.flag("allowTouch", true));
    grid.setAllowMoveLR(keys.flag("allowTableMoveLR", true));
    grid.setAllowMoveUD(keys.flag("allowTableMoveUD", true));
    grid.setToucRadiusTreshold(keys.number("touchTresh", kDefaultTouchRadius));

    // In the file format "page" means free scrolling, and any other word means paging.
    const bool scrollsFreely = keys.text("swipeAction", "page") == "page";
    grid.setSwipeAction(scrollsFreely ? kCEFlowLayoutSwipeActionScroll : kCEFlowLayoutSwipeActionPage);
}

}  // namespace

void LuxNodeFactory::loadFlowLayout(CEFlowLayout& grid, NodeDescription keys, const LuxLoadingSettings& settings,
                                    EngineSize parentSize) {
    grid.setDimensions(keys.integer("totalRows", 1), keys.integer("totalColumns", 1));
    // Must run before loadPagingKeys, which uses the content size as the page size when the
    // pageSize key is missing.
    loadContentSize(grid, keys, settings.layoutScale, parentSize);
    loadPagingKeys(grid, keys, settings.layoutScale);
    loadScrollingKeys(grid, keys);
    loadTouchKeys(grid, keys);
    // A null pointer in the settings leaves the grid's present data source, and likewise its
    // delegate, untouched.
    if (settings.flowDataSource) grid.setDataSource(settings.flowDataSource);
    if (settings.flowDelegate) grid.setDelegate(settings.flowDelegate);
}
