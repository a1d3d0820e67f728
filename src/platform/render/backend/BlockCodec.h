#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

#include "platform/render/EngineImage.h"

/// GL's block formats of 4 x 4 pixels, which a GL that knows them keeps as they are.
enum class BlockFormat {
    /// Opaque pictures: 8 bytes a block, two colours and the two between them (DXT1, never its transparent mode).
    Opaque,
    /// Pictures with alpha: 16 bytes a block, an alpha block of eight levels then a colour block of four (DXT5).
    WithAlpha,
};

/// The bytes a picture of this size takes; partial blocks at the right and bottom edges count whole.
std::size_t blockBytes(BlockFormat format, int width, int height);

/// The picture's blocks, left to right, the top row of blocks first, each block's rows from the top: the order GL takes
/// them in for an image whose first row is its top. Pixels beyond a partial block's edge repeat the edge. Any thread.
std::vector<uint8_t> encodeBlocks(const EngineImage& image, BlockFormat format);

/// Back to RGBA, as GL samples them. Too few bytes for the size give a transparent picture.
EngineImage decodeBlocks(std::span<const uint8_t> blocks, BlockFormat format, int width, int height);
