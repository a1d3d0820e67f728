#include <benchmark/benchmark.h>

#include <algorithm>
#include <string>

#include "platform/render/backend/BlockCodec.h"
#include "support/TestPaths.h"

namespace {

constexpr int kSide = 2048;

/// A page of 2048 x 2048 tiled from one of the sample's pictures, premultiplied as the stage keeps it.
EngineImage pageOf(const std::string& file) {
    const EngineImage picture = EngineImage::load(TestPaths::content() + file).value();
    EngineImage page(kSide, kSide);
    const std::size_t rowBytes = std::size_t(picture.getWidth()) * EngineImage::kBytesPerPixel;
    for (int y = 0; y < kSide; ++y) {
        const std::span<const uint8_t> from = picture.getRow(y % picture.getHeight());
        const std::span<uint8_t> to = page.getRow(y);
        for (std::size_t x = 0; x < to.size(); x += rowBytes) {
            const std::size_t length = std::min(rowBytes, to.size() - x);
            std::copy_n(from.begin(), length, to.begin() + std::ptrdiff_t(x));
        }
    }
    page.premultiplyAlpha();
    return page;
}

void encode(benchmark::State& state, const std::string& file, BlockFormat format) {
    const EngineImage page = pageOf(file);
    for (auto _ : state) benchmark::DoNotOptimize(encodeBlocks(page, format));
    state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(page.getBytes().size()));
}

/// A place's picture in front of its sky: shapes with soft edges over transparent space.
void EncodePlaceWithAlpha(benchmark::State& state) {
    encode(state, "places/beach_above.png", BlockFormat::WithAlpha);
}
BENCHMARK(EncodePlaceWithAlpha)->Unit(benchmark::kMillisecond);

/// A look item: a piece of clothing, mostly opaque with soft edges.
void EncodeLookItemWithAlpha(benchmark::State& state) {
    encode(state, "items-hd/clothes1700000.png", BlockFormat::WithAlpha);
}
BENCHMARK(EncodeLookItemWithAlpha)->Unit(benchmark::kMillisecond);

/// A full-screen picture without alpha.
void EncodeOpaqueSplash(benchmark::State& state) {
    encode(state, "menus-hd/palvex_splash_1668.png", BlockFormat::Opaque);
}
BENCHMARK(EncodeOpaqueSplash)->Unit(benchmark::kMillisecond);

}  // namespace
