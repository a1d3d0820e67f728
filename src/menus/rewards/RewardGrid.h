#pragma once

#include <string>

class EngineNode;
class LuxLayer;

/// Lays cells out in two columns from the top down, for the rewards grid and the gallery. GL thread only.
class RewardGrid {
public:
    /// A cell from a layout that has a node called "cell", anchored at its top centre.
    static LuxLayer* createCell(const std::string& layoutFile);

    explicit RewardGrid(EngineNode* parent) : parent(parent) {}

    void addCellToNode(EngineNode* cell);
    int getCellCount() const { return cellCount; }
    /// Moves the cells into a scroller that fills `viewport`.
    void scrollIn(EngineNode* viewport) const;

private:
    static constexpr float kTopMargin = 16;

    EngineNode* parent;
    int cellCount = 0;
    /// How far down the next cell's row begins.
    float depth = kTopMargin;
};
