/*
 * Keeps the edges of a grid's rows or columns as running sums, starting with a 0, so stretch i
 * lies between edges i and i + 1.
 */
#include "ui/scroll/GridAxis.h"

#include <algorithm>

void GridAxis::append(float size) {
    edges.push_back(edges.back() + std::max(0.0f, size));
}

void GridAxis::resize(int index, float size) {
    if (!contains(index)) return;
    const double growth = std::max(0.0f, size) - (edge(index + 1) - edge(index));
    // Every later edge shifts by the same amount, so the other sizes stay.
    std::for_each(edges.begin() + index + 1, edges.end(), [growth](double& later) { later += growth; });
}

int GridAxis::firstReaching(float distance) const {
    const auto ends = edges.begin() + 1;
    // With edges 0, 10 and 30, a distance of 10 gives stretch 0 here but 1 in firstPassing. An
    // empty axis gives -1 in both.
    return std::min(static_cast<int>(std::lower_bound(ends, edges.end(), distance) - ends), count() - 1);
}

int GridAxis::firstPassing(float distance) const {
    const auto ends = edges.begin() + 1;
    return std::min(static_cast<int>(std::upper_bound(ends, edges.end(), distance) - ends), count() - 1);
}

float GridAxis::fractionOf(int index, float distance) const {
    const float size = sizeOf(index);
    return size > 0 ? (distance - startOf(index)) / size : 0;
}

double GridAxis::edge(int index) const {
    return edges[static_cast<std::size_t>(std::clamp(index, 0, count()))];
}
