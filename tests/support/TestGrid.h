/*
 * Plays both data source and delegate of a CEFlowLayout. The layout asks it for counts, sizes and
 * cells, then reports touches, boundaries, snaps and removals back to it. Most reports become
 * short strings kept in order of arrival, which a test can compare, while cells built and removed
 * are only counted.
 */
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/scene/EngineLayerColor.h"
#include "ui/scroll/CEFlowLayout.h"

/// Feeds a grid with white cells of one size, and notes what the grid tells its delegate.
struct TestGrid final : CEFlowLayoutDataSource, CEFlowLayoutDelegate {
    int rows = 10;
    int columns = 1;
    EngineSize cellSize{300, 100};
    // Runs on a new cell after it is counted and before the layout gets it. May be empty.
    std::function<void(EngineNode& cell, int row, int column)> decorate;
    // Runs after a notice is stored, and also after a removal, which stores none.
    std::function<void()> onNotice;

    int built = 0;
    int removed = 0;
    std::vector<std::string> notices;
    // Holds the latest tap only, as each tap overwrites it.
    EngineVec2 tapFraction;

    int getLayoutNumberOfRows(CEFlowLayout*) override { return rows; }
    int getLayoutNumberOfColumns(CEFlowLayout*) override { return columns; }
    float getLayoutRowHeight(CEFlowLayout*, int) override { return cellSize.height; }
    float getLayoutColumnWidth(CEFlowLayout*, int) override { return cellSize.width; }
    EngineNode* getLayoutElement(CEFlowLayout*, int row, int column) override {
        ++built;
        EngineNode* cell = EngineLayerColor::create({255, 255, 255, 255}, cellSize);
        if (decorate) decorate(*cell, row, column);
        return cell;
    }

    void layoutElementTouched(CEFlowLayout*, int row, int column, EngineVec2 fraction, EngineNode*, EngineTouch*,
                              EngineEvent*) override {
        tapFraction = fraction;
        note("tap " + std::to_string(row) + "," + std::to_string(column));
    }
    void layoutScrolledToBoundary(CEFlowLayout*, kCEFlowLayoutSide side) override { note("at " + nameOf(side)); }
    void layoutUnscrolledFromBoundary(CEFlowLayout*, kCEFlowLayoutSide side) override { note("off " + nameOf(side)); }
    void layoutElementRemoved(CEFlowLayout*, EngineNode*) override {
        ++removed;
        if (onNotice) onNotice();
    }
    void layoutTouchEnded(CEFlowLayout*, EngineTouch* touch, EngineEvent*) override {
        note(touch ? "end" : "forced end");
    }
    void layoutSnapedToRow(CEFlowLayout*, int row) override { note("row " + std::to_string(row)); }
    void layoutSnapedToCol(CEFlowLayout*, int column) override { note("column " + std::to_string(column)); }

private:
    static std::string nameOf(kCEFlowLayoutSide side) {
        constexpr const char* kNames[] = {"left", "right", "top", "bottom"};
        // Relies on the sides having consecutive values in this order from kCEFlowLayoutSideLeft:
        // two past it gives "top". A side outside these four would index past the array.
        return kNames[side - kCEFlowLayoutSideLeft];
    }
    void note(std::string notice) {
        notices.push_back(std::move(notice));
        if (onNotice) onNotice();
    }
};
