#pragma once

#include <string>

#include "platform/base/Geometry.h"

/// The surface that the game is shown on: its size in the game's points and in the framebuffer's pixels. The game keeps
/// its proportions and is centred in a framebuffer of another shape.
class EngineGLView {
public:
    static constexpr float kReferenceWidth = 750;
    static constexpr float kReferenceHeight = 1448;

    /// The framebuffer starts with one pixel to the point.
    explicit EngineGLView(std::string title, const EngineSize& sizeInPoints = {kReferenceWidth, kReferenceHeight});

    const EngineSize& getSize() const { return size; }
    void setFrameSize(const EngineSize& pixels);

    /// The framebuffer pixels that the game covers, from the lower left corner.
    EngineRect getViewport() const;
    /// From framebuffer pixels, counted from the upper left corner, to world points.
    EngineVec2 convertToWorld(const EngineVec2& pixel) const;

private:
    std::string title;
    EngineSize size;
    EngineSize frameSize;
};
