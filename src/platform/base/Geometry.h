/*
 * Provides the arithmetic for placing and hit-testing boxes in the plane. Rectangles store an
 * origin and a size and work out their edges on demand, and the tests and combinations of
 * rectangles are built on those edges. A transform maps points, and transforms chain by
 * multiplication, with the parent on the left. Nothing here keeps shared state or checks its
 * input: negative sizes stay as given, and division by zero follows the float rules.
 */
#pragma once

#include <algorithm>
#include <cmath>
#include <numbers>

/// Points, sizes, rectangles and the 2-D transform: plain values, in points, with y pointing up.

constexpr float degreesToRadians(float degrees) {
    // 180 degrees give pi, and 90 give about 1.5708.
    return degrees * (std::numbers::pi_v<float> / 180);
}

struct EngineVec2 {
    float x = 0;
    float y = 0;

    constexpr EngineVec2() = default;
    constexpr EngineVec2(float x, float y) : x(x), y(y) {}

    // Compares the floats exactly, so two results that differ by rounding are unequal.
    constexpr bool operator==(const EngineVec2&) const = default;
    constexpr EngineVec2 operator-() const { return {-x, -y}; }
    constexpr EngineVec2& operator+=(EngineVec2 other) { return *this = {x + other.x, y + other.y}; }
    constexpr EngineVec2& operator-=(EngineVec2 other) { return *this = {x - other.x, y - other.y}; }
    // The factor comes by value and both products are computed before the assignment, so `v *=
    // v.x` scales y by the old x as well.
    constexpr EngineVec2& operator*=(float factor) { return *this = {x * factor, y * factor}; }
    constexpr EngineVec2& operator/=(float divisor) { return *this = {x / divisor, y / divisor}; }

    constexpr float dot(EngineVec2 other) const { return x * other.x + y * other.y; }
    // Positive when `other` points counter-clockwise from this vector: (1, 0) with (0, 1) gives 1,
    // and the reverse order gives -1. Parallel vectors give 0.
    constexpr float cross(EngineVec2 other) const { return x * other.y - y * other.x; }
    // Saves the square root where lengths are merely compared.
    constexpr float lengthSquared() const { return dot(*this); }
    float length() const { return std::sqrt(lengthSquared()); }
    float distance(EngineVec2 other) const { return EngineVec2(other.x - x, other.y - y).length(); }
    /// The zero vector stays zero.
    EngineVec2 normalized() const {
        const float size = length();
        // The test keeps 0 / 0 from producing NaN. It also catches a vector so short that its
        // squares underflow to zero, which comes back unchanged and not at length 1. Otherwise (3,
        // 4) gives (0.6, 0.8).
        return size > 0 ? EngineVec2(x / size, y / size) : *this;
    }
    /// Turned a quarter counter-clockwise.
    constexpr EngineVec2 perpendicular() const { return {-y, x}; }
    // `t` is not clamped: from 10 to 20, 0.25 gives 12.5 and 1.5 runs on to 25.
    constexpr EngineVec2 lerp(EngineVec2 to, float t) const { return {x + (to.x - x) * t, y + (to.y - y) * t}; }

    static const EngineVec2 ZERO;
    static const EngineVec2 ONE;
    static const EngineVec2 CENTER;  ///< The anchor in the middle of a node.
};
// Defined after the struct because its type is incomplete inside its own body; `inline` lets each
// source file that includes the header share one definition.
inline constexpr EngineVec2 EngineVec2::ZERO{0, 0};
inline constexpr EngineVec2 EngineVec2::ONE{1, 1};
inline constexpr EngineVec2 EngineVec2::CENTER{0.5f, 0.5f};

constexpr EngineVec2 operator+(EngineVec2 a, EngineVec2 b) {
    // `a` is a copy, so the compound operator leaves the caller's vector alone.
    return a += b;
}
constexpr EngineVec2 operator-(EngineVec2 a, EngineVec2 b) {
    return a -= b;
}
constexpr EngineVec2 operator*(EngineVec2 a, float factor) {
    return a *= factor;
}
constexpr EngineVec2 operator*(float factor, EngineVec2 a) {
    return a *= factor;
}
constexpr EngineVec2 operator/(EngineVec2 a, float divisor) {
    return a /= divisor;
}
/// The component-wise product.
constexpr EngineVec2 operator*(EngineVec2 a, EngineVec2 b) {
    return {a.x * b.x, a.y * b.y};
}

// An aggregate without constructors: braces fill the members in order, and those left out stay 0,
// so {1, 2} has z = 0.
struct EngineVec3 {
    float x = 0;
    float y = 0;
    float z = 0;

    constexpr bool operator==(const EngineVec3&) const = default;
    constexpr EngineVec3 operator+(EngineVec3 other) const { return {x + other.x, y + other.y, z + other.z}; }
    constexpr EngineVec3 operator-(EngineVec3 other) const { return {x - other.x, y - other.y, z - other.z}; }
    constexpr EngineVec3 operator*(float factor) const { return {x * factor, y * factor, z * factor}; }
};

struct EngineVec4 {
    float x = 0;
    float y = 0;
    float z = 0;
    float w = 0;

    constexpr bool operator==(const EngineVec4&) const = default;
};

struct EngineSize {
    float width = 0;
    float height = 0;

    constexpr EngineSize() = default;
    constexpr EngineSize(float width, float height) : width(width), height(height) {}
    // Explicit, so that a point is not taken for a size by accident.
    constexpr explicit EngineSize(EngineVec2 extent) : width(extent.x), height(extent.y) {}

    constexpr bool operator==(const EngineSize&) const = default;
    constexpr EngineSize operator+(EngineSize other) const { return {width + other.width, height + other.height}; }
    constexpr EngineSize operator-(EngineSize other) const { return {width - other.width, height - other.height}; }
    constexpr EngineSize operator*(float factor) const { return {width * factor, height * factor}; }
    constexpr EngineSize operator/(float divisor) const { return {width / divisor, height / divisor}; }

    constexpr EngineVec2 toVec2() const { return {width, height}; }
    // Measured from the corner of the area, so it also serves as half the extent; a rectangle adds
    // its origin to get its own centre.
    constexpr EngineVec2 center() const { return {width / 2, height / 2}; }
    // One side at or below zero is enough.
    constexpr bool isEmpty() const { return width <= 0 || height <= 0; }

    static const EngineSize ZERO;
};
inline constexpr EngineSize EngineSize::ZERO{0, 0};

/// Every test counts the edges as inside.
struct EngineRect {
    EngineVec2 origin;
    EngineSize size;

    constexpr EngineRect() = default;
    constexpr EngineRect(EngineVec2 origin, EngineSize size) : origin(origin), size(size) {}
    constexpr EngineRect(float x, float y, float width, float height) : origin(x, y), size(width, height) {}
    static constexpr EngineRect fromEdges(float left, float bottom, float right, float top) {
        // The edges are not sorted: 1, 2, 4, 6 give the origin (1, 2) and the size 3 by 4, but a
        // right edge left of the left one gives a negative width.
        return {left, bottom, right - left, top - bottom};
    }

    constexpr bool operator==(const EngineRect&) const = default;

    constexpr float getMinX() const { return origin.x; }
    constexpr float getMidX() const { return origin.x + size.width / 2; }
    constexpr float getMaxX() const { return origin.x + size.width; }
    constexpr float getMinY() const { return origin.y; }
    constexpr float getMidY() const { return origin.y + size.height / 2; }
    constexpr float getMaxY() const { return origin.y + size.height; }
    constexpr EngineVec2 center() const { return origin + size.center(); }

    constexpr bool containsPoint(EngineVec2 point) const {
        // A point on the border shared by two neighbours is inside both, and a rectangle of zero
        // size still contains its origin.
        return point.x >= getMinX() && point.x <= getMaxX() && point.y >= getMinY() && point.y <= getMaxY();
    }
    constexpr bool intersectsRect(const EngineRect& other) const {
        // On each axis, both must start no later than the other ends. Rectangles that merely touch
        // pass, although their intersection has no area.
        return getMinX() <= other.getMaxX() && other.getMinX() <= getMaxX() && getMinY() <= other.getMaxY() &&
               other.getMinY() <= getMaxY();
    }
    /// The common area; it has no width or no height when the two lie apart.
    constexpr EngineRect intersection(const EngineRect& other) const {
        const float left = std::max(getMinX(), other.getMinX());
        const float bottom = std::max(getMinY(), other.getMinY());
        // The outer `max` keeps the size from going negative: for the spans 0 to 4 and 6 to 9,
        // left is 6, the smaller right edge 4 is raised to 6, and the width is 0.
        return fromEdges(left, bottom, std::max(left, std::min(getMaxX(), other.getMaxX())),
                         std::max(bottom, std::min(getMaxY(), other.getMaxY())));
    }
    constexpr EngineRect unionWithRect(const EngineRect& other) const {
        // An empty rectangle still counts: ZERO joined with (5, 5, 2, 2) gives (0, 0, 7, 7), so a
        // union gathered from ZERO includes the origin.
        return fromEdges(std::min(getMinX(), other.getMinX()), std::min(getMinY(), other.getMinY()),
                         std::max(getMaxX(), other.getMaxX()), std::max(getMaxY(), other.getMaxY()));
    }

    static const EngineRect ZERO;
};
inline constexpr EngineRect EngineRect::ZERO{0, 0, 0, 0};

/// A 2-D affine map, by default the identity: x' = a x + c y + tx, y' = b x + d y + ty.
struct EngineTransform {
    // Leaving the translation aside, (1, 0) lands on (a, b) and (0, 1) on (c, d); (tx, ty) is
    // where the origin lands. The brace lists below depend on this member order.
    float a = 1;
    float b = 0;
    float c = 0;
    float d = 1;
    float tx = 0;
    float ty = 0;

    static constexpr EngineTransform translation(EngineVec2 offset) { return {1, 0, 0, 1, offset.x, offset.y}; }
    static constexpr EngineTransform scaling(float x, float y) { return {x, 0, 0, y, 0, 0}; }

    constexpr bool operator==(const EngineTransform&) const = default;
    /// `parent * child` applies `child` first.
    constexpr EngineTransform operator*(const EngineTransform& child) const {
        // The order matters: a translation by (10, 0) times a scaling by 2 sends (1, 1) to (12,
        // 2), while the scaling times the translation sends it to (22, 2).
        return {a * child.a + c * child.b, b * child.a + d * child.b,        a * child.c + c * child.d,
                b * child.c + d * child.d, a * child.tx + c * child.ty + tx, b * child.tx + d * child.ty + ty};
    }

    constexpr EngineVec2 apply(EngineVec2 point) const {
        // The translation is included, so this suits positions; to map a direction, subtract the
        // images of two points.
        return {a * point.x + c * point.y + tx, b * point.x + d * point.y + ty};
    }
    /// The upright box around the mapped rectangle.
    EngineRect applyToRect(const EngineRect& rect) const;
    // The factor by which areas grow, negative when the map mirrors: scaling by 2 and 3 gives 6.
    // `inverse` divides by it.
    constexpr float determinant() const { return a * d - b * c; }
    /// A map that flattens the plane has no inverse: it then sends every point far away, so that nothing is hit.
    EngineTransform inverse() const;

    static const EngineTransform IDENTITY;
};
inline constexpr EngineTransform EngineTransform::IDENTITY{};
