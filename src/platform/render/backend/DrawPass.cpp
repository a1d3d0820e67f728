/*
 * Gathers quads and triangles into shared vertex and index arrays and records them as batches in
 * numbered command lists: list 0 for the surface itself, two more for a stencil clip. The top of
 * `openLists` decides which list takes a new batch, and the top of `windows` gives its scissor.
 * `start` resets this state while the vectors keep their capacity. A clip is queued as
 * `beginStencil`, the shape's geometry, `beginStencilContent`, the content, `endStencil`. `finish`
 * comes after the last addition, since it reorders the lists that batches are joined in.
 */
#include "platform/render/backend/DrawPass.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <tuple>

namespace {

// A 16-bit index reaches 0 to 65535, so a batch can address this many vertices from its
// `baseVertex`.
constexpr size_t kVerticesPerIndexRange = 65536;
constexpr uint8_t kFullAlpha = 255;

/// The corners in the order of `EngineQuad`.
constexpr std::array<uint16_t, 6> kQuadIndices = {0, 1, 2, 2, 1, 3};

// A plain white texture counts as no texture, so its geometry can share a batch with untextured
// geometry.
EngineTexture* sampledTexture(const EngineMaterial& material) {
    return material.texture && !material.texture->isPlainWhite() ? material.texture : nullptr;
}

bool isNormalBlend(const EngineBlendFunc& blend) {
    return blend == EngineBlendFunc::premultiplied() || blend == EngineBlendFunc::straightAlpha();
}

// Both normal blends replace the destination at full alpha. A program state rules this out because
// its output can't be judged here. Vertex alpha is left for the callers to test.
bool isOpaqueMaterial(const DrawPass::Command& batch) {
    return !batch.programState && isNormalBlend(batch.blend) && (!batch.texture || batch.texture->isOpaque());
}

template <typename Test>
bool allCorners(const EngineQuad& quad, Test test) {
    return test(quad.bottomLeft.color) && test(quad.bottomRight.color) && test(quad.topLeft.color) &&
           test(quad.topRight.color);
}

// Edges are rounded, not sizes, so rectangles that share a world edge share a pixel edge. Position
// 50 of 100 in a viewport from 10 with length 201 gives 10 + lround(100.5) = 111.
int toPixel(float position, float worldLength, int viewportStart, int viewportLength) {
    if (worldLength <= 0) return viewportStart;
    return viewportStart + static_cast<int>(std::lround(position / worldLength * static_cast<float>(viewportLength)));
}

}  // namespace

void DrawPass::start(Surface newSurface) {
    surface = std::move(newSurface);
    vertices.clear();
    indices.clear();
    baseVertex = 0;
    for (auto& list : lists) list.clear();
    listsInUse = 0;
    stratum = 0;
    // With `listsInUse` back at 0, `addList` returns 0 here, which is `kRootList`. This entry and
    // the first window are never popped, so `back()` is valid on both stacks.
    openLists.assign(1, {addList(), false});
    windows.assign(1, {surface.viewport, {0, 0, surface.worldSize.width, surface.worldSize.height}});
}

void DrawPass::addQuad(const EngineMaterial& material, const EngineQuad& quad, int globalZ) {
    const auto& [a, b, c, d] = quad;
    const Bounds bounds{
        std::min(std::min(a.x, b.x), std::min(c.x, d.x)), std::min(std::min(a.y, b.y), std::min(c.y, d.y)),
        std::max(std::max(a.x, b.x), std::max(c.x, d.x)), std::max(std::max(a.y, b.y), std::max(c.y, d.y))};
    const Bounds& window = windows.back().world;
    const bool inView = bounds.right > window.left && bounds.left < window.right && bounds.top > window.bottom &&
                        bounds.bottom < window.top;
    // The strict comparisons above also drop a quad that merely touches the window's edge. The
    // pixel test is separate because a narrow world window can round to no pixels.
    if (!inView || windows.back().pixels.isEmpty() || leavesNoTrace(material, quad)) return;

    const std::array corners = {a, b, c, d};
    Command& batch = batchFor(material, corners.size(), globalZ);
    // This must follow `batchFor`, which may move `baseVertex`, and precede the insertion. With 8
    // vertices already in the range, the quad's indices become 8, 9, 10, 10, 9, 11.
    const size_t first = vertices.size() - baseVertex;
    std::array<uint16_t, kQuadIndices.size()> shifted;
    std::ranges::transform(kQuadIndices, shifted.begin(), [=](uint16_t index) { return uint16_t(first + index); });
    vertices.insert(vertices.end(), corners.begin(), corners.end());
    indices.insert(indices.end(), shifted.begin(), shifted.end());
    batch.indexCount += shifted.size();

    // The flag covers the whole batch, including quads that joined it earlier; those are still
    // drawn.
    if (fillsSurface(quad, bounds) && isOpaqueMaterial(batch)) batch.hidesEverything = true;
}

std::span<EngineVertex> DrawPass::addTriangles(const EngineMaterial& material,
                                               std::span<const EngineVertex> newVertices,
                                               std::span<const uint16_t> newIndices, int globalZ) {
    // The empty check also guards `std::ranges::max` below, which needs at least one element.
    // Positions aren't tested against the window, because the caller may still move the vertices.
    if (newIndices.empty() || newVertices.size() > kVerticesPerIndexRange || windows.back().pixels.isEmpty()) return {};
    if (std::ranges::max(newIndices) >= newVertices.size()) return {};

    batchFor(material, newVertices.size(), globalZ).indexCount += newIndices.size();
    const size_t first = vertices.size() - baseVertex;
    vertices.insert(vertices.end(), newVertices.begin(), newVertices.end());
    indices.insert(indices.end(), newIndices.begin(), newIndices.end());
    // The sum fits in 16 bits: `batchFor` keeps the range within 65536 vertices, and every new
    // index is below the new vertex count.
    for (uint16_t& index : std::span(indices).last(newIndices.size())) index = static_cast<uint16_t>(first + index);
    // The span points into `vertices`, so it holds only until a later addition reallocates them or
    // `start` clears them.
    return std::span(vertices).last(newVertices.size());
}

bool DrawPass::leavesNoTrace(const EngineMaterial& material, const EngineQuad& quad) const {
    const bool clear = allCorners(quad, [](const EngineColor4B& color) { return color.a == 0; });
    // A program state may produce colour from clear vertices, and a clip's shape counts for its
    // stencil, not its colour, so both are kept.
    if (!clear || material.programState || openLists.back().isShape) return false;
    if (material.blend == EngineBlendFunc::straightAlpha()) return true;

    // A premultiplied colour without alpha still adds its light.
    return material.blend == EngineBlendFunc::premultiplied() &&
           allCorners(quad, [](const EngineColor4B& color) { return (color.r | color.g | color.b) == 0; });
}

bool DrawPass::fillsSurface(const EngineQuad& quad, const Bounds& bounds) const {
    const bool reachesEveryEdge = bounds.left <= 0 && bounds.bottom <= 0 && bounds.right >= surface.worldSize.width &&
                                  bounds.top >= surface.worldSize.height;
    // Inside a clip or a narrower scissor, even a quad of full size can leave parts of the surface
    // untouched.
    if (!reachesEveryEdge || openLists.size() > 1 || windows.back().pixels != surface.viewport) return false;

    // Bounds alone don't prove coverage: a rotated quad can have bounds beyond every edge and
    // still leave the corners bare.
    const bool upright = quad.bottomLeft.x == quad.topLeft.x && quad.bottomRight.x == quad.topRight.x &&
                         quad.bottomLeft.y == quad.bottomRight.y && quad.topLeft.y == quad.topRight.y;
    return upright && allCorners(quad, [](const EngineColor4B& color) { return color.a == kFullAlpha; });
}

DrawPass::Command& DrawPass::batchFor(const EngineMaterial& material, size_t vertexCount, int globalZ) {
    // With 65534 vertices in the range, a quad would make 65538, so a new range starts at the
    // current end and the quad's indices count from 0 again.
    if (vertices.size() + vertexCount - baseVertex > kVerticesPerIndexRange) baseVertex = vertices.size();

    EngineTexture* texture = sampledTexture(material);
    const EnginePixelRect& scissor = windows.back().pixels;
    if (auto& list = lists[openLists.back().list]; !list.empty()) {
        Command& last = list.back();
        const bool sameMaterial = last.texture.get() == texture && last.blend == material.blend &&
                                  last.programState.get() == material.programState;
        // A batch is one unbroken run of indices. A clip as the last command prevents joining
        // across it, because the indices queued since the batch before it may belong to the clip's
        // own lists.
        if (sameMaterial && !last.clip && last.stratum == stratum && last.globalZ == globalZ &&
            last.scissor == scissor && last.baseVertex == baseVertex) {
            return last;
        }
    }

    // What is drawn needs its pixels, whether or not this pass reaches GL.
    if (texture) texture->awaitPixels();
    Command& batch = addCommand(globalZ);
    batch.texture = texture;
    batch.programState = material.programState;
    batch.blend = material.blend;
    batch.scissor = scissor;
    batch.baseVertex = baseVertex;
    batch.firstIndex = indices.size();
    return batch;
}

DrawPass::Command& DrawPass::addCommand(int globalZ) {
    auto& list = lists[openLists.back().list];
    Command& command = list.emplace_back();
    command.stratum = stratum;
    command.globalZ = globalZ;
    // Counted after insertion, so it starts at 1 and is unique in its list, which lets `finish`
    // keep the queued order between equal strata and depths.
    command.sequence = list.size();
    return command;
}

size_t DrawPass::addList() {
    if (listsInUse == lists.size()) lists.emplace_back();
    return listsInUse++;
}

void DrawPass::pushScissor(const EngineRect& worldRect) {
    const Bounds outer = windows.back().world;
    // `fmax` and `fmin` return the other operand when one is NaN, so a NaN coordinate becomes the
    // lower limit.
    const auto within = [](float value, float low, float high) { return std::fmin(std::fmax(value, low), high); };
    Bounds world;
    world.left = within(worldRect.origin.x, outer.left, outer.right);
    world.bottom = within(worldRect.origin.y, outer.bottom, outer.top);
    // The lower limit is the new left edge, so the width can't be negative. In a window from 0 to
    // 100, a rectangle at 120 with width 50 gets left 100 and right 100, an empty window.
    world.right = within(worldRect.origin.x + worldRect.size.width, world.left, outer.right);
    world.top = within(worldRect.origin.y + worldRect.size.height, world.bottom, outer.top);

    const EnginePixelRect& viewport = surface.viewport;
    const auto column = [&](float x) { return toPixel(x, surface.worldSize.width, viewport.x, viewport.width); };
    const auto row = [&](float y) { return toPixel(y, surface.worldSize.height, viewport.y, viewport.height); };
    const int x = column(world.left);
    const int y = row(world.bottom);
    windows.push_back({{x, y, column(world.right) - x, row(world.top) - y}, world});
}

void DrawPass::popScissor() {
    if (windows.size() > 1) windows.pop_back();
}

void DrawPass::beginStencil(float alphaThreshold, bool inverted, int globalZ) {
    // Both lists are made before `addCommand` takes a reference into `lists`, which `addList` may
    // reallocate. Braced initialisers run left to right, so the shape gets the lower number.
    const Clip clip{addList(), addList(), alphaThreshold, inverted};
    addCommand(globalZ).clip = clip;
    // The content goes beneath the shape, so that `beginStencilContent` uncovers it by one pop and
    // `endStencil` returns to the outer list. Content of a clip nested in a shape still counts as
    // shape.
    openLists.push_back({clip.contentList, openLists.back().isShape});
    openLists.push_back({clip.shapeList, true});
}

void DrawPass::beginStencilContent() {
    if (openLists.size() > 1) openLists.pop_back();
}

void DrawPass::endStencil() {
    if (openLists.size() > 1) openLists.pop_back();
}

void DrawPass::finish() {
    const auto drawnBefore = [](const Command& a, const Command& b) {
        return std::tie(a.stratum, a.globalZ, a.sequence) < std::tie(b.stratum, b.globalZ, b.sequence);
    };
    // Sorting moves commands within their lists only, so the list numbers held by clips stay
    // right.
    for (auto& list : std::span(lists).first(listsInUse)) {
        if (!std::ranges::is_sorted(list, drawnBefore)) std::ranges::sort(list, drawnBefore);
    }

    auto& root = lists[kRootList];
    const auto cover = std::find_if(root.rbegin(), root.rend(), [](const Command& c) { return c.hidesEverything; });
    // The search from the back finds the last cover in drawing order, hence the sort first.
    // `base()` points one past it: for a cover at position 3, `std::prev` steps back from 4 to 3,
    // and commands 0 to 2 go while the cover stays.
    if (cover != root.rend()) root.erase(root.begin(), std::prev(cover.base()));
}

int DrawPass::countBatches() const {
    int count = 0;
    for (const auto& list : std::span(lists).first(listsInUse)) {
        // A clip command has no triangles of its own; the batches in its two lists are counted
        // when the loop reaches those lists.
        count += static_cast<int>(std::ranges::count_if(list, [](const Command& command) { return !command.clip; }));
    }
    return count;
}

// Alpha is read from the stored vertices through the batch's indices, so changes made through the
// span from `addTriangles` are seen.
bool DrawPass::isOpaque(const Command& batch) const {
    return isOpaqueMaterial(batch) &&
           std::ranges::all_of(getIndices().subspan(batch.firstIndex, batch.indexCount), [&](uint16_t index) {
               return vertices[batch.baseVertex + index].color.a == kFullAlpha;
           });
}
