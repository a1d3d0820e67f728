#include "platform/base/Geometry.h"

namespace {

// Beyond every node, yet finite, so that sums and products of it stay numbers.
constexpr float kFarAway = 1e18f;

}  // namespace

EngineRect EngineTransform::applyToRect(const EngineRect& rect) const {
    const EngineVec2 middle = apply(rect.center());
    const EngineSize extent(std::abs(a * rect.size.width) + std::abs(c * rect.size.height),
                            std::abs(b * rect.size.width) + std::abs(d * rect.size.height));
    return {middle - extent.center(), extent};
}

EngineTransform EngineTransform::inverse() const {
    const float scale = 1 / determinant();
    if (!std::isfinite(scale)) return {0, 0, 0, 0, kFarAway, kFarAway};
    return {d * scale, -b * scale, -c * scale, a * scale, (c * ty - d * tx) * scale, (b * tx - a * ty) * scale};
}
