/*
 * Collects geometry into passes and has them rasterised later. `openPasses` is a stack with the
 * screen at the bottom, and drawing calls go to the pass on top. `endTarget` moves a finished
 * target to `endedPasses`, which are drawn oldest first and then kept in `sparePasses` for reuse.
 * `finishFrame` draws the remaining targets before the screen, because the screen may show their
 * textures. The rasteriser is made when first needed, so collecting works without one.
 */
#include "platform/render/EngineRenderer.h"

#include <algorithm>
#include <utility>

#include "platform/render/backend/DrawPass.h"
#include "platform/render/backend/GlRasteriser.h"

namespace {

const EngineColor4F kScreenBackground{0, 0, 0, 1};

/// Uploading ahead fills a frame's own work up to this, so that it never makes a quick frame slow.
constexpr std::chrono::microseconds kFrameFilledTo{500};

void moveIntoWorld(EngineVertex& vertex, const EngineTransform& world) {
    const EngineVec2 position = world.apply(EngineVec2{vertex.x, vertex.y});
    vertex.x = position.x;
    vertex.y = position.y;
}

}  // namespace

EngineRenderer::EngineRenderer() {
    // The screen's pass stays at the bottom for the renderer's whole life, so `front` and `back`
    // have something to return.
    openPasses.push_back(std::make_unique<DrawPass>());
}

EngineRenderer::~EngineRenderer() = default;

void EngineRenderer::setScreen(const EngineSize& points, const EnginePixelRect& viewport) {
    // Goes to the bottom pass even while a target is open.
    openPasses.front()->start({{}, points, viewport, kScreenBackground});
}

float EngineRenderer::getPixelsPerPoint() const {
    const DrawPass::Surface& surface = openPasses.back()->getSurface();
    // A viewport 1080 pixels high for 720 points gives 1.5. Until a size is set the answer is 1.
    return surface.worldSize.isEmpty() ? 1 : static_cast<float>(surface.viewport.height) / surface.worldSize.height;
}

void EngineRenderer::render() {
    renderFirst(endedPasses.size());
}

void EngineRenderer::renderFirst(size_t count) {
    const auto drawn = endedPasses.begin() + static_cast<std::ptrdiff_t>(count);
    for (auto pass = endedPasses.begin(); pass != drawn; ++pass) {
        // Targets are rasterised even when the screen is not, so their textures can still be read.
        finishPass(**pass, true);
        (*pass)->start({});
        sparePasses.push_back(std::move(*pass));
    }
    // Erased in one go after the loop, since erasing inside it would invalidate the iterators.
    endedPasses.erase(endedPasses.begin(), drawn);
}

void EngineRenderer::finishFrame() {
    while (openPasses.size() > 1) endTarget();
    render();

    DrawPass& screen = currentPass();
    // After the loop above only the screen's pass is left open, so this is the screen.
    finishPass(screen, rasterisingScreen);
    screen.start(screen.getSurface());
    // Targets drawn early, by `render` or a read, are already counted in these figures.
    lastFrameStats = std::exchange(frameStats, {});
}

void EngineRenderer::uploadAhead(std::chrono::steady_clock::time_point frameStart) {
    if (!rasteriser) return;
    // The limit runs from the start of the frame, not from now: a frame 300 microseconds old
    // leaves 200 for uploads, and one older than 500 leaves none.
    EngineTexture::uploadAhead(frameStart, frameStart + kFrameFilledTo);
}

void EngineRenderer::prepareToDraw() {
    if (rasterisingScreen && !rasteriser) rasteriser = std::make_unique<GlRasteriser>();
}

void EngineRenderer::releaseGlObjects() {
    // `finishPass` makes a new rasteriser when it next has something to draw.
    rasteriser.reset();
}

void EngineRenderer::finishPass(DrawPass& pass, bool rasterise) {
    pass.finish();
    // Counted before the early return, so the figures are kept even when nothing is rasterised.
    frameStats.drawCalls += pass.countBatches();
    frameStats.triangles += static_cast<int>(pass.getIndices().size() / 3);
    if (!rasterise) return;

    if (!rasteriser) rasteriser = std::make_unique<GlRasteriser>();
    rasteriser->draw(pass);
}

void EngineRenderer::drawQuad(const EngineMaterial& material, const EngineQuad& quad, int globalZ) {
    // The corners are taken as world positions; `drawQuads` is the one that applies a transform.
    currentPass().addQuad(material, quad, globalZ);
}

void EngineRenderer::drawQuads(const EngineMaterial& material, std::span<const EngineQuad> quads,
                               const EngineTransform& world, int globalZ) {
    DrawPass& pass = currentPass();
    // Copied on purpose, as the caller's quads are const and must stay in local space.
    for (EngineQuad quad : quads) {
        moveIntoWorld(quad.bottomLeft, world);
        moveIntoWorld(quad.bottomRight, world);
        moveIntoWorld(quad.topLeft, world);
        moveIntoWorld(quad.topRight, world);
        pass.addQuad(material, quad, globalZ);
    }
}

void EngineRenderer::drawTriangles(const EngineMaterial& material, std::span<const EngineVertex> vertices,
                                   std::span<const uint16_t> indices, int globalZ) {
    currentPass().addTriangles(material, vertices, indices, globalZ);
}

void EngineRenderer::drawTriangles(const EngineMaterial& material, std::span<const EngineVertex> vertices,
                                   std::span<const uint16_t> indices, const EngineTransform& world, int globalZ) {
    // Moves the pass's own vertices in place, so the caller's array is neither changed nor copied
    // a second time.
    for (EngineVertex& vertex : currentPass().addTriangles(material, vertices, indices, globalZ)) {
        moveIntoWorld(vertex, world);
    }
}

void EngineRenderer::beginStratum() {
    currentPass().beginStratum();
}

void EngineRenderer::pushScissor(const EngineRect& worldRect) {
    // Scissors belong to the pass on top, so a push and its pop need the same target open.
    currentPass().pushScissor(worldRect);
}

void EngineRenderer::popScissor() {
    currentPass().popScissor();
}

void EngineRenderer::beginStencil(float alphaThreshold, bool inverted, int globalZ) {
    // The three stencil calls must reach one pass too: a target begun between them has to end
    // before the next.
    currentPass().beginStencil(alphaThreshold, inverted, globalZ);
}

void EngineRenderer::beginStencilContent() {
    currentPass().beginStencilContent();
}

void EngineRenderer::endStencil() {
    currentPass().endStencil();
}

void EngineRenderer::beginTarget(EngineTexture& target, std::optional<EngineColor4F> clearColor) {
    if (sparePasses.empty()) sparePasses.push_back(std::make_unique<DrawPass>());
    openPasses.push_back(std::move(sparePasses.back()));
    sparePasses.pop_back();

    const EnginePixelRect wholeTexture{0, 0, target.getPixelsWide(), target.getPixelsHigh()};
    // The pass holds a reference to the texture, which may lose its other owners before the pass
    // is drawn. Without a clear colour the earlier contents stay.
    currentPass().start({AutoManagedPtr<EngineTexture>(&target), target.getContentSize(), wholeTexture, clearColor});
}

void EngineRenderer::endTarget() {
    // An `end` without a matching begin is ignored, which keeps the screen's pass in place.
    if (openPasses.size() == 1) return;
    endedPasses.push_back(std::move(openPasses.back()));
    openPasses.pop_back();
}

// A read waits until GL has carried out all that it was given, so the targets that come after the last one drawn into
// this texture, which cannot change it, wait for the frame's end.
void EngineRenderer::readTarget(EngineTexture& target, const EnginePixelRect& area, std::span<uint8_t> rgba) {
    const auto last = std::find_if(endedPasses.rbegin(), endedPasses.rend(),
                                   [&](const auto& pass) { return pass->getSurface().target.get() == &target; });
    // Counts the passes up to and including the last one for this texture: with targets A, B, A,
    // C, a read of A draws three and leaves C. B is drawn too, as A may show it. With no such pass
    // the count is 0.
    renderFirst(static_cast<size_t>(std::distance(last, endedPasses.rend())));
    // A buffer that is too small is left untouched; 2 by 2 pixels need 16 bytes. The passes above
    // have been drawn by then all the same.
    if (area.isEmpty() || rgba.size() < size_t(area.width) * size_t(area.height) * EngineImage::kBytesPerPixel) return;
    GlRasteriser::read(target, area, rgba);
}
