#pragma once

#include <optional>
#include <span>
#include <vector>

#include "platform/base/AutoManagedPtr.h"
#include "platform/render/DrawTypes.h"
#include "platform/render/EngineShaderProgramState.h"
#include "platform/render/EngineTexture.h"

/// Everything queued for one surface, the screen or a render target: geometry, batches and clips. It knows nothing of
/// GL, and keeps its storage from one use to the next. GL thread only.
class DrawPass {
public:
    /// A stencil clip, by the numbers of its two command lists.
    struct Clip {
        size_t shapeList;
        size_t contentList;
        float alphaThreshold;
        bool inverted;
    };

    /// A batch of triangles, or a clip.
    struct Command {
        int stratum = 0;
        int globalZ = 0;
        size_t sequence = 0;
        std::optional<Clip> clip;
        AutoManagedPtr<EngineTexture> texture;
        AutoManagedPtr<EngineShaderProgramState> programState;
        EngineBlendFunc blend;
        EnginePixelRect scissor;
        size_t baseVertex = 0;  ///< What the 16-bit indices count from.
        size_t firstIndex = 0;
        size_t indexCount = 0;
        bool hidesEverything = false;
    };

    struct Surface {
        AutoManagedPtr<EngineTexture> target;  ///< Null is the screen.
        EngineSize worldSize;
        EnginePixelRect viewport;
        std::optional<EngineColor4F> clearColor;
    };

    static constexpr size_t kRootList = 0;

    DrawPass() { start({}); }

    /// Forgets all that was queued, and lets go of what it held.
    void start(Surface newSurface);

    void addQuad(const EngineMaterial& material, const EngineQuad& quad, int globalZ);

    /// Returns the stored copy of the vertices, which the caller may still move.
    std::span<EngineVertex> addTriangles(const EngineMaterial& material, std::span<const EngineVertex> newVertices,
                                         std::span<const uint16_t> newIndices, int globalZ);

    void beginStratum() { ++stratum; }
    void pushScissor(const EngineRect& worldRect);
    void popScissor();
    void beginStencil(float alphaThreshold, bool inverted, int globalZ);
    void beginStencilContent();
    void endStencil();

    /// Puts the commands into drawing order and drops those that an opaque, surface-filling quad hides.
    void finish();

    const Surface& getSurface() const { return surface; }
    std::span<const EngineVertex> getVertices() const { return vertices; }
    std::span<const uint16_t> getIndices() const { return indices; }
    std::span<const Command> getList(size_t list) const { return lists[list]; }
    bool usesStencil() const { return listsInUse > 1; }
    int countBatches() const;

    /// Whether a batch replaces every pixel that it touches, so that it needs no blending.
    bool isOpaque(const Command& batch) const;

private:
    struct Bounds {
        float left, bottom, right, top;
    };

    /// What can still be seen, in pixels and in world points.
    struct Window {
        EnginePixelRect pixels;
        Bounds world;
    };

    struct OpenList {
        size_t list;
        bool isShape;
    };

    size_t addList();
    Command& addCommand(int globalZ);
    Command& batchFor(const EngineMaterial& material, size_t vertexCount, int globalZ);
    bool leavesNoTrace(const EngineMaterial& material, const EngineQuad& quad) const;
    bool fillsSurface(const EngineQuad& quad, const Bounds& bounds) const;

    Surface surface;
    std::vector<EngineVertex> vertices;
    std::vector<uint16_t> indices;
    size_t baseVertex = 0;
    std::vector<std::vector<Command>> lists;
    size_t listsInUse = 0;
    int stratum = 0;
    std::vector<OpenList> openLists;
    std::vector<Window> windows;
};
