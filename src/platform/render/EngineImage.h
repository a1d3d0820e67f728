#pragma once

#include <cstdint>
#include <cstdlib>
#include <new>
#include <optional>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "platform/base/Color.h"

/// Memory that the system hands out zeroed, so that a large transparent image costs no pass over its bytes: the pages
/// are zeroed only when they are written. Only for a vector of bytes that is never resized.
template <typename T>
struct ZeroedAllocator {
    using value_type = T;

    ZeroedAllocator() = default;
    template <typename U>
    explicit ZeroedAllocator(const ZeroedAllocator<U>& /*other*/) {}

    T* allocate(size_t count) {
        void* memory = std::calloc(count, sizeof(T));  // NOLINT(cppcoreguidelines-no-malloc)
        if (!memory) throw std::bad_alloc();
        return static_cast<T*>(memory);
    }
    void deallocate(T* memory, size_t /*count*/) { std::free(memory); }  // NOLINT(cppcoreguidelines-no-malloc)

    /// A new element is zero already.
    template <typename U>
    void construct(U* /*element*/) noexcept {}
    template <typename U, typename... Arguments>
    void construct(U* element, Arguments&&... arguments) {
        ::new (static_cast<void*>(element)) U(std::forward<Arguments>(arguments)...);
    }

    bool operator==(const ZeroedAllocator&) const = default;
};

/// RGBA pixels in main memory, top row first, read from and written to PNG and JPEG. A value; any thread.
class EngineImage {
public:
    /// Larger images are refused, so that a damaged header cannot ask for gigabytes.
    static constexpr int kMaxSide = 8192;
    static constexpr int kBytesPerPixel = 4;

    /// A transparent black image.
    EngineImage(int width, int height);

    /// The format is told by the content. Nothing for a missing or damaged file. Alpha is straight, as it is stored.
    static std::optional<EngineImage> load(const std::string& fileName);
    static std::optional<EngineImage> decode(std::span<const uint8_t> encoded);

    /// An RGBA PNG's bytes; none when encoding fails.
    std::vector<uint8_t> encodePng() const;

    /// Writes a JPEG when the path ends in ".jpg" or ".jpeg", otherwise an RGBA PNG.
    bool saveToFile(const std::string& path) const;

    int getWidth() const { return width; }
    int getHeight() const { return height; }
    std::span<uint8_t> getBytes() { return bytes; }
    std::span<const uint8_t> getBytes() const { return bytes; }
    std::span<uint8_t> getRow(int y);
    std::span<const uint8_t> getRow(int y) const;

    /// `y` counts from the top.
    EngineColor4B getPixel(int x, int y) const;
    void setPixel(int x, int y, const EngineColor4B& color);

    bool isOpaque() const;
    void premultiplyAlpha();
    void unpremultiplyAlpha();
    /// Gives the transparent pixels around a shape its colour, so that filtering straight alpha leaves no dark rim.
    void bleedColorOutward();
    void flipVertically();

private:
    size_t getRowLength() const { return static_cast<size_t>(width) * kBytesPerPixel; }

    int width;
    int height;
    std::vector<uint8_t, ZeroedAllocator<uint8_t>> bytes;
};
