/*
 * Checks the affine transforms and the edge rules of rectangles with small numbers that can be
 * followed by hand.
 */
#include <gtest/gtest.h>

#include "platform/base/Geometry.h"

namespace {

constexpr EngineTransform kQuarterTurn{0, 1, -1, 0, 0, 0};

TEST(Geometry, TransformsComposeChildFirstAndInvert) {
    // The rightmost factor applies first: (1, 1) scales to (2, -4), turns to (4, 2) and moves to
    // (14, 22).
    const auto transform = EngineTransform::translation({10, 20}) * kQuarterTurn * EngineTransform::scaling(2, -4);
    EXPECT_EQ(transform.apply({1, 1}), EngineVec2(14, 22));
    EXPECT_EQ(transform.inverse().apply({14, 22}), EngineVec2(1, 1));
    EXPECT_EQ(transform.applyToRect({0, 0, 3, 1}), EngineRect(10, 20, 4, 6));
}

TEST(Geometry, NothingHitsAFlattenedRectangle) {
    // A scale of 0 cannot be undone. The inverse must not map the point into the rectangle, even
    // though (0, 0) itself lies in it.
    EXPECT_FALSE(EngineRect(0, 0, 100, 100).containsPoint(EngineTransform::scaling(0, 1).inverse().apply({0, 0})));
}

TEST(Geometry, RectangleTestsIncludeTheEdges) {
    const EngineRect rect(-1, -1, 2, 2);
    EXPECT_TRUE(rect.containsPoint({1, -1}));
    EXPECT_FALSE(rect.containsPoint({1.001f, 0}));
    EXPECT_TRUE(rect.intersectsRect({1, 1, 5, 5}));
    EXPECT_EQ(rect.intersection({0, 0, 5, 5}), EngineRect(0, 0, 1, 1));
    EXPECT_TRUE(rect.intersection({3, 0, 5, 5}).size.isEmpty());
}

}  // namespace
