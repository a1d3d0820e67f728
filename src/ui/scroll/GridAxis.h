#pragma once

#include <vector>

/// The rows of a grid from the top, or its columns from the left: stretches laid end to end. It keeps their running
/// sums, so that finding one is a binary search however long the grid is. A value.
class GridAxis {
public:
    /// A negative size counts as 0.
    void append(float size);
    /// Ignores an index outside the axis.
    void resize(int index, float size);

    int count() const { return static_cast<int>(edges.size()) - 1; }
    bool isEmpty() const { return count() == 0; }
    bool contains(int index) const { return index >= 0 && index < count(); }
    float length() const { return static_cast<float>(edges.back()); }

    /// Distances from the axis's start, kept within the axis for any index.
    float startOf(int index) const { return static_cast<float>(edge(index)); }
    float endOf(int index) const { return startOf(index + 1); }
    float sizeOf(int index) const { return static_cast<float>(edge(index + 1) - edge(index)); }

    /// The first stretch that ends at or after `distance`; the last when none does.
    int firstReaching(float distance) const;
    /// The first stretch that ends after `distance`; the last when none does.
    int firstPassing(float distance) const;
    /// How much of a stretch lies before `distance`.
    float fractionOf(int index, float distance) const;

private:
    double edge(int index) const;

    std::vector<double> edges{0};  ///< Doubles, so that ten thousand sums gather no error.
};
