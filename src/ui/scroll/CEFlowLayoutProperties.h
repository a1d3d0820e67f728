#pragma once

#include <algorithm>

#include "platform/base/Geometry.h"

enum kCEFlowLayoutSwipeAction { kCEFlowLayoutSwipeActionScroll = 1, kCEFlowLayoutSwipeActionPage = 2 };

/// What can be tuned in a `CEFlowLayout`. Setting a property moves and rebuilds nothing: the grid reads it when it
/// next needs it. GL thread only.
class CEFlowLayoutProperties {
public:
    // Cells

    /// Cells that leave the view are kept instead of removed.
    bool getKeepInvisibleNodes() const { return keepInvisibleNodes; }
    void setKeepInvisibleNodes(bool value) { keepInvisibleNodes = value; }
    /// Kept cells are hidden while out of view. Keeping without hiding builds every cell.
    bool getHideInvisibleNodes() const { return hideInvisibleNodes; }
    void setHideInvisibleNodes(bool value) { hideInvisibleNodes = value; }
    bool getLoadAll() const { return loadAll; }
    void setLoadAll(bool value) { loadAll = value; }

    // Touches

    /// A locked grid does not move, and only the cells of its lock list take taps.
    bool getLock() const { return lock; }
    void setLock(bool value) { lock = value; }
    bool getAllowMoveLR() const { return allowMoveLR; }
    void setAllowMoveLR(bool value) { allowMoveLR = value; }
    bool getAllowMoveUD() const { return allowMoveUD; }
    void setAllowMoveUD(bool value) { allowMoveUD = value; }
    bool getActivateTouchedMenuItems() const { return activateTouchedMenuItems; }
    void setActivateTouchedMenuItems(bool value) { activateTouchedMenuItems = value; }
    /// Seconds until the item under a resting finger is highlighted.
    float getTouchedMenuItemSelectDelay() const { return touchedMenuItemSelectDelay; }
    void setTouchedMenuItemSelectDelay(float value) { touchedMenuItemSelectDelay = value; }
    /// How far a finger moves before its touch is a drag.
    float getToucRadiusTreshold() const { return toucRadiusTreshold; }
    void setToucRadiusTreshold(float value) { toucRadiusTreshold = value; }
    kCEFlowLayoutSwipeAction getSwipeAction() const { return swipeAction; }
    void setSwipeAction(kCEFlowLayoutSwipeAction value) { swipeAction = value; }

    // Free scrolling

    /// How far the content can be pulled past its ends, on the axes that ease.
    EngineVec2 getBorderOffset() const { return borderOffset; }
    void setBorderOffset(EngineVec2 value) { borderOffset = value; }
    bool getEaseLeftRight() const { return easeLeftRight; }
    void setEaseLeftRight(bool value) { easeLeftRight = value; }
    bool getEaseUpDown() const { return easeUpDown; }
    void setEaseUpDown(bool value) { easeUpDown = value; }
    /// A drag let go at no more than this velocity does not glide.
    float getScrollSensitivity() const { return scrollSensitivity; }
    void setScrollSensitivity(float value) { scrollSensitivity = std::clamp(value, 1.0f, kMaxSensitivity); }
    /// How quickly velocity turns into movement.
    float getScrollSmoothness() const { return scrollSmoothness; }
    void setScrollSmoothness(float value) { scrollSmoothness = std::clamp(value, kMinFactor, 1.0f); }
    /// How much of each step of a glide its velocity loses.
    float getScrollStopFactor() const { return scrollStopFactor; }
    void setScrollStopFactor(float value) { scrollStopFactor = std::clamp(value, kMinFactor, 1.0f); }

    // Paging and snapping; speeds are points a second

    EngineVec2 getPagingTreshold() const { return pagingTreshold; }
    void setPagingTreshold(EngineVec2 value) { pagingTreshold = value; }
    EngineVec2 getPageSpeed() const { return pageSpeed; }
    void setPageSpeed(EngineVec2 value) { pageSpeed = value; }
    EngineSize getPageSize() const { return pageSize; }
    void setPageSize(EngineSize value) { pageSize = value; }
    bool getShouldSnapVertically() const { return shouldSnapVertically; }
    void setShouldSnapVertically(bool value) { shouldSnapVertically = value; }
    bool getShouldSnapHorizontally() const { return shouldSnapHorizontally; }
    void setShouldSnapHorizontally(bool value) { shouldSnapHorizontally = value; }
    EngineVec2 getSnapOffset() const { return snapOffset; }
    void setSnapOffset(EngineVec2 value) { snapOffset = value; }
    EngineVec2 getSnapSpeed() const { return snapSpeed; }
    void setSnapSpeed(EngineVec2 value) { snapSpeed = value; }

private:
    static constexpr float kMaxSensitivity = 100;
    static constexpr float kMinFactor = 0.001f;

    bool keepInvisibleNodes = false;
    bool hideInvisibleNodes = true;
    bool loadAll = false;

    bool lock = false;
    bool allowMoveLR = true;
    bool allowMoveUD = true;
    bool activateTouchedMenuItems = true;
    float touchedMenuItemSelectDelay = 0.05f;
    float toucRadiusTreshold = 8;
    kCEFlowLayoutSwipeAction swipeAction = kCEFlowLayoutSwipeActionScroll;

    EngineVec2 borderOffset{50, 50};
    bool easeLeftRight = true;
    bool easeUpDown = true;
    float scrollSensitivity = 4;
    float scrollSmoothness = 0.5f;
    float scrollStopFactor = 0.5f;

    EngineVec2 pagingTreshold;
    EngineVec2 pageSpeed{300, 300};
    EngineSize pageSize;
    bool shouldSnapVertically = false;
    bool shouldSnapHorizontally = false;
    EngineVec2 snapOffset;
    EngineVec2 snapSpeed{2000, 2000};
};
