#pragma once

#include <optional>
#include <span>
#include <utility>
#include <vector>

#include "platform/render/EngineImage.h"

/// PNG and JPEG in memory, behind `EngineImage`. A decoder gives nothing for bytes that are damaged or of another
/// format, and an encoder gives no bytes when it fails. Any thread.
std::optional<EngineImage> decodePng(std::span<const uint8_t> encoded);
/// The width and height that a PNG's or JPEG's header gives, when the decoders would take that size, read without
/// decoding. A file cut short, such as by a broken download, gives nothing.
std::optional<std::pair<int, int>> measureImage(std::span<const uint8_t> encoded);
std::optional<EngineImage> decodeJpeg(std::span<const uint8_t> encoded);
std::vector<uint8_t> encodePng(const EngineImage& image);
std::vector<uint8_t> encodeJpeg(const EngineImage& image);
