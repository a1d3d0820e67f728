/*
 * Fits a surface of fixed size in points into a framebuffer of any shape, with one scale for both
 * axes, and maps framebuffer pixels back to points through the same viewport.
 */
#include "platform/scene/EngineGLView.h"

#include <algorithm>
#include <cmath>
#include <utility>

EngineGLView::EngineGLView(std::string title, const EngineSize& sizeInPoints)
    : title(std::move(title)), size(sizeInPoints), frameSize(sizeInPoints) {}

void EngineGLView::setFrameSize(const EngineSize& pixels) {
    // A minimised window reports no size at all.
    if (!pixels.isEmpty()) frameSize = pixels;
}

EngineRect EngineGLView::getViewport() const {
    // The tighter axis sets the scale: 750 x 1448 points in 1500 x 3000 pixels give min(2, 2.07) =
    // 2, so 1500 x 2896 pixels are covered.
    const float pixelsPerPoint = std::min(frameSize.width / size.width, frameSize.height / size.height);
    const EngineSize covered{std::round(size.width * pixelsPerPoint), std::round(size.height * pixelsPerPoint)};
    const EngineVec2 margin = (frameSize - covered).center();
    return {{std::floor(margin.x), std::floor(margin.y)}, covered};
}

EngineVec2 EngineGLView::convertToWorld(const EngineVec2& pixel) const {
    const EngineRect viewport = getViewport();
    // Nothing is clamped, so a pixel in the margin gives a point outside the surface.
    const EngineVec2 inViewport = EngineVec2(pixel.x, frameSize.height - pixel.y) - viewport.origin;
    return {inViewport.x * size.width / viewport.size.width, inViewport.y * size.height / viewport.size.height};
}
