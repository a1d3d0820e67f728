/*
 * Checks that pictures survive being packed into 4 x 4 blocks and unpacked again, and that the
 * decoder reads the block layouts as GL does. Painted pictures go through the encoder and decoder,
 * and compare() reduces the result to the worst error of each channel, which is held against a
 * tolerance. Blocks written out by hand test the decoder alone, since a round trip would not
 * notice a mistake that both directions share. Sample art is judged by its signal-to-noise ratio
 * instead, which weighs the error over all its pixels.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "platform/render/backend/BlockCodec.h"
#include "support/TestPaths.h"

namespace {

using ColorAt = std::function<EngineColor4B(int x, int y)>;

// colorAt is called once for each pixel, and its x and y are the ones that getPixel() takes later.
EngineImage paint(int width, int height, const ColorAt& colorAt) {
    EngineImage image(width, height);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) image.setPixel(x, y, colorAt(x, y));
    }
    return image;
}

// A wrong size is only reported, and decoding still goes on. The decoder needs the size again
// because the blocks do not tell it: 1 x 1 and 4 x 4 pictures both fill one block.
EngineImage roundTrip(const EngineImage& image, BlockFormat format) {
    const std::vector<uint8_t> blocks = encodeBlocks(image, format);
    EXPECT_EQ(blocks.size(), blockBytes(format, image.getWidth(), image.getHeight()));
    return decodeBlocks(blocks, format, image.getWidth(), image.getHeight());
}

/// RGB565 can be off by half of its step: 4 of red and blue, 2 of green.
constexpr std::array<int, 3> kRoundingOf565{4, 2, 4};

// Colour and alpha hold the greatest difference found in the picture, not a sum, so one bad pixel
// is enough to break a tolerance. The other two fields count pixels.
struct Differences {
    std::array<int, 3> color{};
    int alpha = 0;
    /// Pixels that were transparent black and are no longer.
    int lostClearPixels = 0;
    /// Colour brighter than alpha by more than rounding, which premultiplied blending shows as a fringe of light.
    int brighterThanAlpha = 0;
};

Differences compare(const EngineImage& original, const EngineImage& decoded) {
    Differences differences;
    for (int y = 0; y < original.getHeight(); ++y) {
        for (int x = 0; x < original.getWidth(); ++x) {
            const EngineColor4B a = original.getPixel(x, y);
            const EngineColor4B b = decoded.getPixel(x, y);
            // The channels are subtracted as ints, so a decoded value above the original gives a
            // negative number for abs() and does not wrap.
            const std::array<int, 3> channels{std::abs(a.r - b.r), std::abs(a.g - b.g), std::abs(a.b - b.b)};
            for (int c = 0; c < 3; ++c) differences.color[c] = std::max(differences.color[c], channels[c]);
            differences.alpha = std::max(differences.alpha, std::abs(a.a - b.a));
            if (a == EngineColor4B::CLEAR && b != EngineColor4B::CLEAR) ++differences.lostClearPixels;
            // The slack is 4, the rounding of red and blue, for all three channels: at alpha 85 a
            // channel of 89 still passes and 90 counts.
            if (std::max({b.r, b.g, b.b}) > b.a + kRoundingOf565[0]) ++differences.brighterThanAlpha;
        }
    }
    return differences;
}

// Adding 127 before the division rounds to the nearest value. kGold at alpha 85 becomes (85, 67,
// 29, 85): for green, 200 * 85 + 127 = 17127, and 17127 / 255 = 67. The alpha that the colour came
// with is replaced, not multiplied.
EngineColor4B premultiplied(EngineColor4B color, int alpha) {
    const auto scale = [alpha](int channel) { return uint8_t((channel * alpha + 127) / 255); };
    return {scale(color.r), scale(color.g), scale(color.b), uint8_t(alpha)};
}

constexpr EngineColor4B kCoral{255, 94, 126, 255};
constexpr EngineColor4B kLagoon{25, 195, 177, 255};
constexpr EngineColor4B kPlum{43, 18, 66, 255};
constexpr EngineColor4B kGold{255, 200, 87, 255};

struct BlockCase {
    const char* name;
    ColorAt colorAt;
    /// The most that a colour channel or alpha may differ by.
    std::array<int, 3> colorTolerance;
    int alphaTolerance;
};

// Each case fills exactly one block, so its tolerance speaks of a single choice of end colours and
// indices, with no neighbours involved.
TEST(BlockCodec, BlocksComeBackAsCloseAsTheFormatAllows) {
    // The alpha tolerances follow from the eight levels a block can hold. Four steps of 85 can be
    // met exactly, so they allow 0. Sixteen steps of 17 cannot: eight levels spread from 0 to 255
    // lie about 36.4 apart, which leaves up to half of that, 18, for a value between two of them.
    const BlockCase cases[] = {
        {"flat colour", [](int, int) { return kCoral; }, kRoundingOf565, 0},
        {"flat white", [](int, int) { return EngineColor4B::WHITE; }, {0, 0, 0}, 0},
        {"two colours", [](int x, int y) { return (x + y) % 2 ? kLagoon : kPlum; }, kRoundingOf565, 0},
        {"gradient",
         [](int x, int /*y*/) {
             // The four columns run evenly from (40, 200, 90) to (190, 80, 150), so they lie on
             // one line through colour space, as the four colours of a block do.
             return EngineColor4B(uint8_t(40 + 50 * x), uint8_t(200 - 40 * x), uint8_t(90 + 20 * x), 255);
         },
         {8, 8, 8},
         0},
        {"soft edge to transparent", [](int x, int /*y*/) { return premultiplied(kGold, 85 * x); }, {8, 8, 8}, 0},
        {"transparent", [](int, int) { return EngineColor4B::CLEAR; }, {0, 0, 0}, 0},
        {"alpha ramp in four steps", [](int x, int) { return EngineColor4B(0, 0, 0, uint8_t(85 * x)); }, {0, 0, 0}, 0},
        {"alpha ramp in sixteen steps",
         [](int x, int y) { return EngineColor4B(0, 0, 0, uint8_t(17 * (y * 4 + x))); },
         {0, 0, 0},
         18},
        {"extremes",
         [](int x, int y) {
             // Colour is 255 only where alpha is too, so the block mixes three kinds of pixel: (0,
             // 0) is clear, (1, 0) opaque white and (3, 0) opaque black. All of them must come
             // back exactly.
             const uint8_t channel = (x + y) % 2 && (x + 2 * y) % 3 ? 255 : 0;
             return EngineColor4B(channel, channel, channel, uint8_t((x + y) % 2 ? 255 : 0));
         },
         {0, 0, 0},
         0},
    };
    for (const BlockCase& block : cases) {
        const EngineImage original = paint(4, 4, block.colorAt);
        for (const BlockFormat format : {BlockFormat::WithAlpha, BlockFormat::Opaque}) {
            const bool opaque = format == BlockFormat::Opaque;
            // The opaque format has no alpha to compare, so pictures with transparency are tried
            // in the other format only.
            if (opaque && !original.isOpaque()) continue;
            const Differences differences = compare(original, roundTrip(original, format));
            for (int c = 0; c < 3; ++c) {
                EXPECT_LE(differences.color[c], block.colorTolerance[c]) << block.name << ", channel " << c;
            }
            EXPECT_LE(differences.alpha, block.alphaTolerance) << block.name;
            // Clear pixels must stay exactly clear, in colour as well as alpha, whatever the
            // tolerances above allow.
            EXPECT_EQ(differences.lostClearPixels, 0) << block.name;
            EXPECT_EQ(differences.brighterThanAlpha, 0) << block.name;
        }
    }
}

/// The first colour of a block that GL reads in its four-colour mode is the greater; DXT5's colour follows its alpha.
bool everyColorBlockHasFourColors(const std::vector<uint8_t>& blocks, BlockFormat format) {
    // An opaque block is 8 bytes of colour. With alpha it is 16, of which the last 8 are colour,
    // so the walk starts at 0 or 8 and goes on a whole block at a time. The vector must hold whole
    // blocks, and an empty one passes.
    const std::size_t size = format == BlockFormat::Opaque ? 8 : 16;
    const std::size_t colorAt = size - 8;
    for (std::size_t at = colorAt; at < blocks.size(); at += size) {
        // The two end colours are stored low byte first: the bytes 0x00, 0xF8 make 0xF800, which
        // is pure red in RGB565.
        const unsigned first = blocks[at] | unsigned(blocks[at + 1]) << 8U;
        const unsigned second = blocks[at + 2] | unsigned(blocks[at + 3]) << 8U;
        // Equal end colours fail as well, since GL takes the four-colour mode only when the first
        // is greater. A block of a single colour, such as that of a 1 x 1 picture, therefore still
        // needs two different ends.
        if (first <= second) return false;
    }
    return true;
}

TEST(BlockCodec, PartialBlocksAndTheOrderOfBlocksComeOutRight) {
    // Each block holds two colours of its own, so a block out of place or an edge not repeated shows.
    constexpr std::array<EngineColor4B, 6> kColors{
        kCoral, kLagoon, kPlum, kGold, EngineColor4B::WHITE, EngineColor4B::BLACK};
    const ColorAt colorAt = [&](int x, int y) {
        // Blocks are numbered with three to a row, enough for the widest picture of 12 pixels.
        // Pixel (5, 2) is in block 1 and has an odd sum, so it takes colour 2, kPlum. Neighbouring
        // blocks share one colour but never both.
        const int block = x / 4 + 3 * (y / 4);
        return kColors[(block + (x + y) % 2) % kColors.size()];
    };
    // The sizes cover a lone pixel, blocks cut on the right and at the bottom, a single column of
    // two blocks, and three rows of three blocks whose last row is one pixel high.
    for (const auto& [width, height] : {std::pair{1, 1}, {5, 3}, {4, 7}, {12, 9}}) {
        const EngineImage original = paint(width, height, colorAt);
        for (const BlockFormat format : {BlockFormat::WithAlpha, BlockFormat::Opaque}) {
            const std::vector<uint8_t> blocks = encodeBlocks(original, format);
            EXPECT_TRUE(everyColorBlockHasFourColors(blocks, format)) << width << " x " << height;
            const EngineImage decoded = decodeBlocks(blocks, format, width, height);
            // The size has to be right before compare() runs, because it reads the decoded picture
            // at every coordinate of the original.
            ASSERT_EQ(decoded.getWidth(), width);
            ASSERT_EQ(decoded.getHeight(), height);
            const Differences differences = compare(original, decoded);
            for (int c = 0; c < 3; ++c) {
                EXPECT_LE(differences.color[c], kRoundingOf565[c]) << width << " x " << height << ", channel " << c;
            }
            EXPECT_EQ(differences.alpha, 0) << width << " x " << height;
        }
    }
}

TEST(BlockCodec, EncodesOnSeveralThreadsAtOnce) {
    // Alpha is 0 on and below the diagonal where x equals y and reaches 255 once x is 32 greater,
    // so the 256 blocks include clear, soft and solid ones.
    const EngineImage picture = paint(64, 64, [](int x, int y) {
        return premultiplied(EngineColor4B(uint8_t(4 * x), uint8_t(4 * y), 160, 255), std::clamp(8 * (x - y), 0, 255));
    });
    // The reference is made before any of the threads starts, so a state shared between encodings
    // would show as a difference from it.
    const std::vector<uint8_t> alone = encodeBlocks(picture, BlockFormat::WithAlpha);
    // All four results exist before the first thread starts. The threads keep references to them,
    // which growing this vector would leave dangling.
    std::vector<std::vector<uint8_t>> together(4);
    std::vector<std::thread> threads;
    threads.reserve(together.size());
    for (std::vector<uint8_t>& blocks : together) {
        threads.emplace_back([&picture, &blocks] { blocks = encodeBlocks(picture, BlockFormat::WithAlpha); });
    }
    // The results may be read only after the joins, as each thread writes to its own until it
    // ends.
    for (std::thread& thread : threads) thread.join();
    for (const std::vector<uint8_t>& blocks : together) EXPECT_EQ(blocks, alone);
}

// Width and height are each rounded up to whole blocks of four: 5 x 3 takes 2 x 1 blocks, so 16
// bytes when opaque, and 4 x 7 takes 1 x 2, so 32 bytes with alpha. A side of 0 gives no blocks at
// all.
TEST(BlockCodec, SizesCountPartialBlocksWhole) {
    struct Size {
        BlockFormat format;
        int width;
        int height;
        std::size_t bytes;
    };
    const Size sizes[] = {
        {BlockFormat::Opaque, 1, 1, 8},
        {BlockFormat::WithAlpha, 1, 1, 16},
        {BlockFormat::Opaque, 5, 3, 16},
        {BlockFormat::WithAlpha, 4, 7, 32},
        {BlockFormat::Opaque, 8, 8, 32},
        {BlockFormat::WithAlpha, 4096, 4096, 16 << 20},
        {BlockFormat::Opaque, 4096, 4096, 8 << 20},
        {BlockFormat::WithAlpha, 0, 5, 0},
    };
    for (const Size& size : sizes) {
        EXPECT_EQ(blockBytes(size.format, size.width, size.height), size.bytes) << size.width << " x " << size.height;
    }
}

TEST(BlockCodec, HandMadeBlocksDecodeAsGlReadsThem) {
    // Red then blue gives four colours, blue then red three and black; a pixel's index is in two bits from the lowest,
    // the rows from the top.
    const std::vector<uint8_t> opaque{0x00, 0xF8, 0x1F, 0x00, 0xE4, 0xE4, 0x1B, 0x1B,
                                      0x1F, 0x00, 0x00, 0xF8, 0xE4, 0x00, 0x00, 0x00};
    // The two blocks lie side by side. In the first, 0xE4 is 11 10 01 00 in bits and gives the
    // indices 0, 1, 2, 3 from the left, while 0x1B in the lower rows gives them backwards.
    const EngineImage colors = decodeBlocks(opaque, BlockFormat::Opaque, 8, 4);
    // Indices 2 and 3 lie a third and two thirds of the way from the first colour to the second:
    // red falls from 255 to 170 and 85.
    const std::array<EngineColor4B, 4> four{
        EngineColor4B{255, 0, 0, 255}, {0, 0, 255, 255}, {170, 0, 85, 255}, {85, 0, 170, 255}};
    // Here index 2 is the mean of both ends, rounded down to 127, and index 3 is black that stays
    // opaque in this format.
    const std::array<EngineColor4B, 4> three{
        EngineColor4B{0, 0, 255, 255}, {255, 0, 0, 255}, {127, 0, 127, 255}, {0, 0, 0, 255}};
    for (int x = 0; x < 4; ++x) {
        EXPECT_EQ(colors.getPixel(x, 0), four[x]) << x;
        EXPECT_EQ(colors.getPixel(x, 3), four[3 - x]) << x;
        EXPECT_EQ(colors.getPixel(4 + x, 0), three[x]) << x;
    }

    // Alpha in three bits a pixel: 255 above 0 with six levels between, then 40 below 200 with four levels between
    // and 0 and 255; the colour blocks follow.
    const std::vector<uint8_t> withAlpha{255,  0,    0x88, 0x06, 0x00, 0x00, 0x00, 0x00,   // alpha
                                         0x00, 0xF8, 0x1F, 0x00, 0xE4, 0x00, 0x00, 0x00,   // red and blue
                                         40,   200,  0xBE, 0x0A, 0x00, 0x00, 0x00, 0x00,   // alpha
                                         0x00, 0xF8, 0x1F, 0x00, 0x00, 0x00, 0x00, 0x00};  // red
    // The alpha indices are read from the low bits up. In the first block 0x88, 0x06 make 0x0688,
    // in groups of three bits 0, 1, 2, 3. In the second 0xBE, 0x0A make 0x0ABE, which gives 6, 7,
    // 2, 5.
    const EngineImage alpha = decodeBlocks(withAlpha, BlockFormat::WithAlpha, 8, 4);
    // Interpolated alpha is rounded down: 6 * 255 / 7 gives 218 and 5 * 255 / 7 gives 182. In the
    // second block indices 6 and 7 are the fixed 0 and 255, index 2 is (4 * 40 + 200) / 5 = 72 and
    // index 5 is (40 + 4 * 200) / 5 = 168.
    const std::array<EngineColor4B, 8> firstRow{EngineColor4B{255, 0, 0, 255},
                                                {0, 0, 255, 0},
                                                {170, 0, 85, 218},
                                                {85, 0, 170, 182},
                                                {255, 0, 0, 0},
                                                {255, 0, 0, 255},
                                                {255, 0, 0, 72},
                                                {255, 0, 0, 168}};
    for (int x = 0; x < 8; ++x) EXPECT_EQ(alpha.getPixel(x, 0), firstRow[x]) << x;
    EXPECT_EQ(alpha.getPixel(0, 1), EngineColor4B(255, 0, 0, 255));
    EXPECT_EQ(alpha.getPixel(4, 1), EngineColor4B(255, 0, 0, 40));

    // The 24 bytes are a block and a half where the size calls for 32. The picture keeps its full
    // size, and even the first pixel, whose own block is complete, is expected to be clear.
    const EngineImage cut = decodeBlocks(std::span(withAlpha).first(24), BlockFormat::WithAlpha, 8, 4);
    ASSERT_EQ(cut.getWidth(), 8);
    EXPECT_EQ(cut.getPixel(0, 0), EngineColor4B::CLEAR);
}

// Both values are in decibels, and a greater one means a closer match.
struct Quality {
    double color;
    double alpha;
};

// Takes the sum of squared errors and the number of values it was summed over. A mean squared
// error of 1 gives about 48.1 dB.
double psnr(double squaredError, double samples) {
    // Identical pictures have no finite ratio, so 99 stands for them. A floor of 99 in the table
    // of art thus asks for no error worth measuring.
    if (squaredError == 0) return 99;
    return 10 * std::log10(255.0 * 255.0 * samples / squaredError);
}

// Every fourth byte is alpha and the rest are colour, so colour has three samples a pixel. Both
// pictures must have the same size, as b is read at the indices of a.
Quality qualityOf(const EngineImage& original, const EngineImage& decoded) {
    double colorError = 0;
    double alphaError = 0;
    const std::span<const uint8_t> a = original.getBytes();
    const std::span<const uint8_t> b = decoded.getBytes();
    for (std::size_t i = 0; i < a.size(); ++i) {
        const double difference = double(a[i]) - double(b[i]);
        (i % 4 == 3 ? alphaError : colorError) += difference * difference;
    }
    const double pixels = double(a.size()) / 4;
    return {psnr(colorError, 3 * pixels), psnr(alphaError, pixels)};
}

/// The middle of a picture, at most `side` square, which keeps the test quick under the sanitizers.
EngineImage middleOf(const EngineImage& picture, int side) {
    const int width = std::min(side, picture.getWidth());
    const int height = std::min(side, picture.getHeight());
    // A picture smaller than `side` starts at 0 and is copied whole. When the margin is odd, the
    // division leaves the extra pixel on the right or at the bottom.
    const int left = (picture.getWidth() - width) / 2;
    const int top = (picture.getHeight() - height) / 2;
    EngineImage middle(width, height);
    for (int y = 0; y < height; ++y) {
        // Rows are spans of bytes, so both the offset and the length are scaled by the bytes of a
        // pixel.
        const auto row = picture.getRow(top + y).subspan(std::size_t(left) * EngineImage::kBytesPerPixel,
                                                         std::size_t(width) * EngineImage::kBytesPerPixel);
        std::ranges::copy(row, middle.getRow(y).begin());
    }
    return middle;
}

/// The sample's art as the stage shows it: premultiplied, and opaque pictures without alpha. The floors lie a little
/// under what the encoder reaches.
TEST(BlockCodec, TheSampleArtKeepsItsLook) {
    struct Art {
        const char* file;
        BlockFormat format;
        double colorFloor;
        double alphaFloor;
    };
    const Art art[] = {
        {"places/64008_tova.png", BlockFormat::WithAlpha, 45.5, 55.4},  // a character's atlas page
        {"items-hd/clothes1700000.png", BlockFormat::WithAlpha, 43.0, 55.8},
        {"places/terrace_above.png", BlockFormat::WithAlpha, 39.7, 46.8},
        {"places/deck_sky.jpg", BlockFormat::Opaque, 45.3, 99},
    };
    constexpr int kSide = 512;
    for (const Art& picture : art) {
        // A picture that cannot be loaded ends the test here, since the optional is dereferenced
        // right after.
        const std::optional<EngineImage> whole = EngineImage::load(TestPaths::content() + picture.file);
        ASSERT_TRUE(whole) << picture.file;
        EngineImage image = middleOf(*whole, kSide);
        // Multiplying turns pixels of alpha 0 into transparent black whatever colour the file gave
        // them, which is what lets the last check count them as clear.
        image.premultiplyAlpha();
        const std::vector<uint8_t> blocks = encodeBlocks(image, picture.format);
        EXPECT_TRUE(everyColorBlockHasFourColors(blocks, picture.format)) << picture.file;
        const EngineImage decoded = decodeBlocks(blocks, picture.format, image.getWidth(), image.getHeight());
        const Quality quality = qualityOf(image, decoded);
        EXPECT_GE(quality.color, picture.colorFloor) << picture.file;
        EXPECT_GE(quality.alpha, picture.alphaFloor) << picture.file;
        EXPECT_EQ(compare(image, decoded).lostClearPixels, 0) << picture.file;
    }
}

}  // namespace
