#include "platform/render/backend/BlockCodec.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <optional>
#include <utility>

namespace {

constexpr int kSide = 4;
constexpr int kPixels = kSide * kSide;
constexpr int kChannels = 3;
constexpr int kFull = 255;
constexpr std::size_t kColorBlockBytes = 8;
constexpr std::size_t kAlphaBlockBytes = 8;
/// Least-squares fits of the endpoints against the indices they chose; later rounds seldom change a block.
constexpr int kRefinements = 3;
/// A block's squared error below which a wider search for its endpoints is not worth its time: one of each channel
/// on each pixel.
constexpr int kCloseEnough = 48;

using Color = std::array<int, kChannels>;
using Vector = std::array<float, kChannels>;
using Indices = std::array<uint8_t, kPixels>;

/// One block's pixels, a channel at a time, so that the loops over its pixels vectorise.
struct Block {
    std::array<std::array<float, kPixels>, kChannels> color{};
    std::array<float, kPixels> alpha{};
    /// Pixels that are transparent black, which must decode as exactly that.
    bool hasClearPixels = false;
};

std::size_t blockCount(int side) {
    return side > 0 ? std::size_t(side + kSide - 1) / kSide : 0;
}

std::size_t bytesPerBlock(BlockFormat format) {
    return format == BlockFormat::Opaque ? kColorBlockBytes : kAlphaBlockBytes + kColorBlockBytes;
}

Block gatherBlock(const EngineImage& image, int blockX, int blockY) {
    Block block;
    const int lastX = image.getWidth() - 1;
    const int lastY = image.getHeight() - 1;
    for (int y = 0; y < kSide; ++y) {
        const std::span<const uint8_t> row = image.getRow(std::min(blockY * kSide + y, lastY));
        for (int x = 0; x < kSide; ++x) {
            const uint8_t* pixel = &row[std::size_t(std::min(blockX * kSide + x, lastX)) * EngineImage::kBytesPerPixel];
            const int i = y * kSide + x;
            for (int c = 0; c < kChannels; ++c) block.color[c][i] = pixel[c];
            block.alpha[i] = pixel[kChannels];
            if ((pixel[0] | pixel[1] | pixel[2] | pixel[kChannels]) == 0) block.hasClearPixels = true;
        }
    }
    return block;
}

// Colour: two endpoints in RGB565 and a palette of them and the two colours a third and two thirds between.

constexpr Color kBits{5, 6, 5};
/// Weight of the first endpoint in each palette entry, in thirds.
constexpr std::array<int, 4> kColorWeights{3, 0, 2, 1};

constexpr int expand(int value, int bits) {
    return (value << (8 - bits)) | (value >> (2 * bits - 8));
}

/// For each eight-bit value, the value of so many bits whose expansion comes nearest: the encoder rounds often.
template <int kBitCount>
constexpr std::array<uint8_t, kFull + 1> nearestValues() {
    std::array<uint8_t, kFull + 1> nearest{};
    for (int value = 0; value <= kFull; ++value) {
        int best = 0;
        for (int candidate = 1; candidate < (1 << kBitCount); ++candidate) {
            const int distance = expand(candidate, kBitCount) - value;
            const int bestDistance = expand(best, kBitCount) - value;
            if (distance * distance < bestDistance * bestDistance) best = candidate;
        }
        nearest[value] = uint8_t(best);
    }
    return nearest;
}
constexpr std::array<uint8_t, kFull + 1> kNearestOfFive = nearestValues<5>();
constexpr std::array<uint8_t, kFull + 1> kNearestOfSix = nearestValues<6>();

/// For each eight-bit value, the endpoint values of so many bits whose colour a third of the way between them comes
/// nearest, the closest such pair where several do.
template <int kBitCount>
constexpr std::array<std::array<uint8_t, 2>, kFull + 1> oneColorEndpoints() {
    constexpr int kMost = (1 << kBitCount) - 1;
    constexpr int kReach = 3;
    std::array<std::array<uint8_t, 2>, kFull + 1> endpoints{};
    for (int value = 0; value <= kFull; ++value) {
        int least = std::numeric_limits<int>::max();
        const int middle = (value * kMost + kFull / 2) / kFull;
        for (int first = std::max(middle - kReach, 0); first <= std::min(middle + kReach, kMost); ++first) {
            for (int second = std::max(first - kReach, 0); second <= std::min(first + kReach, kMost); ++second) {
                const int between = (2 * expand(first, kBitCount) + expand(second, kBitCount)) / 3;
                const int apart = first - second;
                const int error = (between - value) * (between - value) * (kFull + 1) + apart * apart;
                if (error >= least) continue;
                least = error;
                endpoints[value] = {uint8_t(first), uint8_t(second)};
            }
        }
    }
    return endpoints;
}
constexpr std::array<std::array<uint8_t, 2>, kFull + 1> kOneColorOfFive = oneColorEndpoints<5>();
constexpr std::array<std::array<uint8_t, 2>, kFull + 1> kOneColorOfSix = oneColorEndpoints<6>();

Color expanded(const Color& endpoint) {
    return {expand(endpoint[0], kBits[0]), expand(endpoint[1], kBits[1]), expand(endpoint[2], kBits[2])};
}

uint16_t pack(const Color& endpoint) {
    return uint16_t(endpoint[0] << (kBits[1] + kBits[2]) | endpoint[1] << kBits[2] | endpoint[2]);
}

Color unpack(unsigned packed) {
    const unsigned greenMask = (1U << kBits[1]) - 1;
    const unsigned blueMask = (1U << kBits[2]) - 1;
    return {int(packed >> (kBits[1] + kBits[2])), int((packed >> kBits[2]) & greenMask), int(packed & blueMask)};
}

/// The value of so many bits whose expansion to eight bits comes nearest.
int quantise(float value, int bits) {
    // Never negative, so adding a half rounds; a call of the library's rounding would cost more than the rest.
    const auto whole =
        std::size_t(std::clamp(value, 0.0F, float(kFull)) + 0.5F);  // NOLINT(bugprone-incorrect-roundings)
    return bits == kBits[1] ? kNearestOfSix[whole] : kNearestOfFive[whole];
}

Color quantise(const Vector& color) {
    Color result{};
    for (int c = 0; c < kChannels; ++c) result[c] = quantise(color[c], kBits[c]);
    return result;
}

/// The four colours in the order of their indices, as the decoder makes them.
std::array<Color, 4> paletteOf(const Color& first, const Color& second) {
    const Color a = expanded(first);
    const Color b = expanded(second);
    std::array<Color, 4> palette{};
    for (int c = 0; c < kChannels; ++c) {
        palette[0][c] = a[c];
        palette[1][c] = b[c];
        palette[2][c] = (2 * a[c] + b[c]) / 3;
        palette[3][c] = (a[c] + 2 * b[c]) / 3;
    }
    return palette;
}

struct ColorFit {
    Color first{};
    Color second{};
    Indices indices{};
    int error = std::numeric_limits<int>::max();
};

/// Each pixel's nearest palette entry so far, and its distance to it; `closerTo` takes entry `k` where it is nearer.
/// In floats, which are exact here, since the baseline's vector instructions multiply and compare them but not 32-bit
/// integers, and without branches, so that the loops over the pixels vectorise.
struct Nearest {
    std::array<float, kPixels> distances;
    std::array<int, kPixels> entries{};

    Nearest() { distances.fill(std::numeric_limits<float>::max()); }

    void closerTo(int k, int i, float distance) {
        const int closer = -int(distance < distances[i]);
        entries[i] = (entries[i] & ~closer) | (k & closer);
        distances[i] = std::min(distances[i], distance);
    }

    /// Writes each pixel's entry, and returns the sum of their distances.
    int takeInto(Indices& indices) const {
        int error = 0;
        for (int i = 0; i < kPixels; ++i) {
            indices[i] = uint8_t(entries[i]);
            error += int(distances[i]);
        }
        return error;
    }
};

/// Each pixel takes the nearest colour of the endpoints' palette.
ColorFit evaluate(const Block& block, const Color& first, const Color& second) {
    const std::array<Color, 4> palette = paletteOf(first, second);
    Nearest nearest;
    for (int k = 0; k < 4; ++k) {
        const float red = float(palette[k][0]);
        const float green = float(palette[k][1]);
        const float blue = float(palette[k][2]);
        for (int i = 0; i < kPixels; ++i) {
            const float r = block.color[0][i] - red;
            const float g = block.color[1][i] - green;
            const float b = block.color[2][i] - blue;
            nearest.closerTo(k, i, r * r + g * g + b * b);
        }
    }
    ColorFit fit{first, second, {}, 0};
    fit.error = nearest.takeInto(fit.indices);
    return fit;
}

/// The sum of the products of two rows of values, in four lanes so that it vectorises without reordering the sums.
float sumOfProducts(const std::array<float, kPixels>& a, const std::array<float, kPixels>& b) {
    constexpr int kLanes = 4;
    std::array<float, kLanes> lanes{};
    for (int i = 0; i < kPixels; i += kLanes) {
        for (int lane = 0; lane < kLanes; ++lane) lanes[lane] += a[i + lane] * b[i + lane];
    }
    return (lanes[0] + lanes[1]) + (lanes[2] + lanes[3]);
}

/// What the indices a block's pixels chose say of any endpoints' fit: how many pixels chose each palette entry, and
/// the sums of their channels.
struct FitSums {
    std::array<int, 4> counts{};
    std::array<Vector, 4> sums{};
};

FitSums sumsFor(const Block& block, const Indices& indices) {
    FitSums sums;
    for (int i = 0; i < kPixels; ++i) {
        ++sums.counts[indices[i]];
        for (int c = 0; c < kChannels; ++c) sums.sums[indices[i]][c] += block.color[c][i];
    }
    return sums;
}

/// The endpoints that fit best by least squares, before rounding; none when every pixel chose the same weight. A ramp
/// down to black frees only the first.
std::optional<std::pair<Vector, Vector>> solve(const FitSums& sums, bool throughBlack) {
    int firstFirst = 0;
    int firstSecond = 0;
    int secondSecond = 0;
    Vector firstPixels{};
    Vector secondPixels{};
    for (int k = 0; k < 4; ++k) {
        const int first = kColorWeights[k];
        const int second = 3 - first;
        firstFirst += sums.counts[k] * first * first;
        firstSecond += sums.counts[k] * first * second;
        secondSecond += sums.counts[k] * second * second;
        for (int c = 0; c < kChannels; ++c) {
            firstPixels[c] += float(first) * sums.sums[k][c];
            secondPixels[c] += float(second) * sums.sums[k][c];
        }
    }
    std::pair<Vector, Vector> endpoints{};
    if (throughBlack) {
        if (firstFirst == 0) return std::nullopt;
        for (int c = 0; c < kChannels; ++c) endpoints.first[c] = 3 * firstPixels[c] / float(firstFirst);
        return endpoints;
    }
    const int determinant = firstFirst * secondSecond - firstSecond * firstSecond;
    if (determinant == 0) return std::nullopt;
    const float scale = 3.0F / float(determinant);
    for (int c = 0; c < kChannels; ++c) {
        endpoints.first[c] = scale * (firstPixels[c] * float(secondSecond) - secondPixels[c] * float(firstSecond));
        endpoints.second[c] = scale * (secondPixels[c] * float(firstFirst) - firstPixels[c] * float(firstSecond));
    }
    return endpoints;
}

/// The values of so many bits around `value`: the two whose expansions lie either side of it, and one more each way,
/// where the colours between the endpoints may round better.
std::array<int, 4> valuesAround(float value, int bits) {
    const int most = (1 << bits) - 1;
    const int nearest = quantise(value, bits);
    const int below = float(expand(nearest, bits)) > value ? nearest - 1 : nearest;
    std::array<int, 4> values{};
    for (int k = 0; k < 4; ++k) values[k] = std::clamp(below - 1 + k, 0, most);
    return values;
}

/// Rounds each channel of the endpoints to the neighbouring values that fit the indices best: the channels are
/// independent while the indices stay. Each channel's error is counted exactly as the decoder rounds the colours
/// between the endpoints, less what no endpoints change.
std::pair<Color, Color> roundBest(const FitSums& sums, const std::pair<Vector, Vector>& endpoints, bool throughBlack) {
    std::pair<Color, Color> rounded{};
    for (int c = 0; c < kChannels; ++c) {
        const std::array<int, 4> firsts = valuesAround(endpoints.first[c], kBits[c]);
        const std::array<int, 4> seconds =
            throughBlack ? std::array<int, 4>{} : valuesAround(endpoints.second[c], kBits[c]);
        // A palette entry of this value adds so much to the squared error of the pixels that chose it.
        const auto errorOf = [&sums, c](int entry, int value) {
            return float(value) * (float(sums.counts[entry] * value) - 2 * sums.sums[entry][c]);
        };
        std::array<int, 4> first{};
        std::array<int, 4> second{};
        std::array<float, 4> firstErrors{};
        std::array<float, 4> secondErrors{};
        for (int k = 0; k < 4; ++k) {
            first[k] = expand(firsts[k], kBits[c]);
            second[k] = expand(seconds[k], kBits[c]);
            firstErrors[k] = errorOf(0, first[k]);
            secondErrors[k] = errorOf(1, second[k]);
        }
        float least = std::numeric_limits<float>::max();
        int bestFirst = 0;
        int bestSecond = 0;
        for (int i = 0; i < 4; ++i) {
            for (int j = 0; j < (throughBlack ? 1 : 4); ++j) {
                const float error = firstErrors[i] + secondErrors[j] + errorOf(2, (2 * first[i] + second[j]) / 3) +
                                    errorOf(3, (first[i] + 2 * second[j]) / 3);
                const bool better = error < least;
                least = better ? error : least;
                bestFirst = better ? i : bestFirst;
                bestSecond = better ? j : bestSecond;
            }
        }
        rounded.first[c] = firsts[bestFirst];
        rounded.second[c] = seconds[bestSecond];
    }
    return rounded;
}

/// Tries each endpoint's channels one step up and down, keeping what lowers the error.
void tryNeighbours(const Block& block, ColorFit& best, bool throughBlack) {
    for (int endpoint = 0; endpoint < (throughBlack ? 1 : 2); ++endpoint) {
        for (int c = 0; c < kChannels; ++c) {
            for (const int step : {-1, 1}) {
                Color first = best.first;
                Color second = best.second;
                int& value = (endpoint == 0 ? first : second)[c];
                value += step;
                if (value < 0 || value >= (1 << kBits[c])) continue;
                const ColorFit next = evaluate(block, first, second);
                if (next.error < best.error) best = next;
            }
            if (best.error == 0) return;
        }
    }
}

/// The endpoints for pixels that all chose one colour, of about this mean: the colour a third of the way between two
/// endpoints can come nearer to it than either.
ColorFit fitOneColor(const Block& block, const Vector& mean) {
    Color first{};
    Color second{};
    for (int c = 0; c < kChannels; ++c) {
        const auto whole =
            std::size_t(std::clamp(mean[c], 0.0F, float(kFull)) + 0.5F);  // NOLINT(bugprone-incorrect-roundings)
        const std::array<uint8_t, 2>& endpoints = (c == 1 ? kOneColorOfSix : kOneColorOfFive)[whole];
        first[c] = endpoints[0];
        second[c] = endpoints[1];
    }
    return evaluate(block, first, second);
}

ColorFit refineColor(const Block& block, const Vector& first, const Vector& second, bool throughBlack) {
    ColorFit best = evaluate(block, quantise(first), throughBlack ? Color{} : quantise(second));
    for (int round = 0; round < kRefinements && best.error > 0; ++round) {
        const FitSums sums = sumsFor(block, best.indices);
        const std::optional<std::pair<Vector, Vector>> fitted = solve(sums, throughBlack);
        ColorFit next;
        if (fitted) {
            const auto [nextFirst, nextSecond] = roundBest(sums, *fitted, throughBlack);
            next = evaluate(block, nextFirst, nextSecond);
        } else if (!throughBlack) {
            Vector mean{};
            for (int c = 0; c < kChannels; ++c) mean[c] = sums.sums[best.indices[0]][c] / kPixels;
            next = fitOneColor(block, mean);
        } else {
            break;
        }
        if (next.error >= best.error) break;
        best = next;
    }
    if (best.error > kCloseEnough) tryNeighbours(block, best, throughBlack);
    return best;
}

/// The direction along which the pixels vary most around `origin` (their mean, or black for a ramp down to black),
/// by power iteration.
Vector principalAxis(const Block& block, const Vector& origin) {
    std::array<std::array<float, kPixels>, kChannels> offsets{};
    for (int c = 0; c < kChannels; ++c) {
        for (int i = 0; i < kPixels; ++i) offsets[c][i] = block.color[c][i] - origin[c];
    }
    std::array<std::array<float, kChannels>, kChannels> covariance{};
    for (int row = 0; row < kChannels; ++row) {
        for (int column = row; column < kChannels; ++column) {
            covariance[row][column] = covariance[column][row] = sumOfProducts(offsets[row], offsets[column]);
        }
    }
    int widest = 0;
    for (int c = 1; c < kChannels; ++c) {
        if (covariance[c][c] > covariance[widest][widest]) widest = c;
    }
    Vector axis = covariance[widest];
    constexpr int kIterations = 4;
    for (int iteration = 0; iteration < kIterations; ++iteration) {
        Vector next{};
        for (int row = 0; row < kChannels; ++row) {
            for (int column = 0; column < kChannels; ++column) next[row] += covariance[row][column] * axis[column];
        }
        const float largest = std::max({std::abs(next[0]), std::abs(next[1]), std::abs(next[2])});
        if (largest == 0) break;
        for (int c = 0; c < kChannels; ++c) axis[c] = next[c] * (1 / largest);
    }
    const float length = std::sqrt(axis[0] * axis[0] + axis[1] * axis[1] + axis[2] * axis[2]);
    if (length == 0) return {};
    for (float& value : axis) value *= 1 / length;
    return axis;
}

Vector clamped(const Vector& color) {
    Vector result{};
    for (int c = 0; c < kChannels; ++c) result[c] = std::clamp(color[c], 0.0F, float(kFull));
    return result;
}

/// The pixels' extremes along the line through `origin` in the direction `axis`.
std::pair<Vector, Vector> extremesAlong(const Block& block, const Vector& origin, const Vector& axis) {
    float lowest = std::numeric_limits<float>::max();
    float highest = std::numeric_limits<float>::lowest();
    for (int i = 0; i < kPixels; ++i) {
        float position = 0;
        for (int c = 0; c < kChannels; ++c) position += (block.color[c][i] - origin[c]) * axis[c];
        lowest = std::min(lowest, position);
        highest = std::max(highest, position);
    }
    Vector high{};
    Vector low{};
    for (int c = 0; c < kChannels; ++c) {
        high[c] = origin[c] + highest * axis[c];
        low[c] = origin[c] + lowest * axis[c];
    }
    return {clamped(high), clamped(low)};
}

bool isOneColor(const Block& block) {
    for (int c = 0; c < kChannels; ++c) {
        if (std::ranges::any_of(block.color[c], [&](float value) { return value != block.color[c][0]; })) {
            return false;
        }
    }
    return true;
}

ColorFit fitColor(const Block& block) {
    // Most blocks of flat art, and all of its transparent space, hold one colour.
    if (isOneColor(block)) return fitOneColor(block, {block.color[0][0], block.color[1][0], block.color[2][0]});
    Vector mean{};
    for (int c = 0; c < kChannels; ++c) {
        for (int i = 0; i < kPixels; ++i) mean[c] += block.color[c][i];
        mean[c] /= kPixels;
    }
    if (block.hasClearPixels) {
        // The palette is a ramp down to black, so that the transparent pixels stay black and an edge of a shape's
        // premultiplied colour, which lies on such a ramp, keeps its shade.
        const Vector axis = principalAxis(block, Vector{});
        const Vector brightest = extremesAlong(block, Vector{}, axis).first;
        return refineColor(block, brightest, Vector{}, true);
    }
    const auto [high, low] = extremesAlong(block, mean, principalAxis(block, mean));
    return refineColor(block, high, low, false);
}

/// Always four colours: the first endpoint is the greater, and equal endpoints are told apart by one step of blue.
void writeColorBlock(const ColorFit& fit, uint8_t* out) {
    unsigned first = pack(fit.first);
    unsigned second = pack(fit.second);
    Indices indices = fit.indices;
    if (first < second) {
        std::swap(first, second);
        for (uint8_t& index : indices) index ^= 1U;  // 0 and 1 swap places, and so do 2 and 3
    } else if (first == second) {
        if (first > 0) {
            second = first - 1;
            indices.fill(0);
        } else {
            first = 1;
            indices.fill(1);
        }
    }
    out[0] = uint8_t(first & 0xFFU);
    out[1] = uint8_t(first >> 8U);
    out[2] = uint8_t(second & 0xFFU);
    out[3] = uint8_t(second >> 8U);
    for (int y = 0; y < kSide; ++y) {
        unsigned row = 0;
        for (int x = 0; x < kSide; ++x) row |= unsigned(indices[y * kSide + x]) << (2 * x);
        out[4 + y] = uint8_t(row);
    }
}

/// A block's colours as GL decodes them; equal or rising endpoints would be its three-colour mode, with black.
std::array<Color, kPixels> readColorBlock(const uint8_t* in) {
    const unsigned first = in[0] | unsigned(in[1]) << 8U;
    const unsigned second = in[2] | unsigned(in[3]) << 8U;
    std::array<Color, 4> palette = paletteOf(unpack(first), unpack(second));
    if (first <= second) {
        for (int c = 0; c < kChannels; ++c) palette[2][c] = (palette[0][c] + palette[1][c]) / 2;
        palette[3] = Color{};
    }
    std::array<Color, kPixels> colors{};
    for (int i = 0; i < kPixels; ++i) colors[i] = palette[(in[4 + i / kSide] >> (2 * (i % kSide))) & 3U];
    return colors;
}

// Alpha: two endpoints and six levels between them, or four between them and 0 and 255.

constexpr int kAlphaLevels = 8;
constexpr int kIndexBits = 3;
using AlphaLevels = std::array<int, kAlphaLevels>;

AlphaLevels alphaLevelsOf(int first, int second) {
    AlphaLevels levels{first, second};
    if (first > second) {
        for (int k = 2; k < kAlphaLevels; ++k) levels[k] = ((8 - k) * first + (k - 1) * second) / 7;
    } else {
        for (int k = 2; k < 6; ++k) levels[k] = ((6 - k) * first + (k - 1) * second) / 5;
        levels[6] = 0;
        levels[7] = kFull;
    }
    return levels;
}

/// The first endpoint's weight in each level, over `denominator`; the six-level mode's own 0 and 255 weigh nothing.
struct AlphaWeights {
    std::array<int, kAlphaLevels> first;
    std::array<bool, kAlphaLevels> fitted;
    int denominator;
};
constexpr AlphaWeights kEightLevels{{7, 0, 6, 5, 4, 3, 2, 1}, {true, true, true, true, true, true, true, true}, 7};
constexpr AlphaWeights kSixLevels{{5, 0, 4, 3, 2, 1, 0, 0}, {true, true, true, true, true, true, false, false}, 5};

struct AlphaFit {
    int first = 0;
    int second = 0;
    Indices indices{};
    int error = std::numeric_limits<int>::max();
};

AlphaFit evaluateAlpha(const Block& block, int first, int second) {
    const AlphaLevels levels = alphaLevelsOf(first, second);
    Nearest nearest;
    for (int k = 0; k < kAlphaLevels; ++k) {
        const float level = float(levels[k]);
        for (int i = 0; i < kPixels; ++i) {
            const float difference = block.alpha[i] - level;
            nearest.closerTo(k, i, difference * difference);
        }
    }
    AlphaFit fit{first, second, {}, 0};
    fit.error = nearest.takeInto(fit.indices);
    return fit;
}

/// Least squares for the endpoints against the chosen levels. `keepSecond` holds the second endpoint where it is, at
/// 0, so that transparent pixels stay exactly transparent.
std::optional<std::pair<int, int>> fitAlphaEndpoints(const Block& block, const AlphaFit& fit,
                                                     const AlphaWeights& weights, bool keepSecond) {
    float firstFirst = 0;
    float firstSecond = 0;
    float secondSecond = 0;
    float firstPixels = 0;
    float secondPixels = 0;
    for (int i = 0; i < kPixels; ++i) {
        if (!weights.fitted[fit.indices[i]]) continue;
        const float first = float(weights.first[fit.indices[i]]) / float(weights.denominator);
        const float second = 1 - first;
        firstFirst += first * first;
        firstSecond += first * second;
        secondSecond += second * second;
        firstPixels += first * block.alpha[i];
        secondPixels += second * block.alpha[i];
    }
    float first = float(fit.first);
    float second = float(fit.second);
    if (keepSecond) {
        if (firstFirst == 0) return std::nullopt;
        first = (firstPixels - firstSecond * second) / firstFirst;
    } else {
        const float determinant = firstFirst * secondSecond - firstSecond * firstSecond;
        if (std::abs(determinant) < 1e-6F) return std::nullopt;
        first = (firstPixels * secondSecond - secondPixels * firstSecond) / determinant;
        second = (secondPixels * firstFirst - firstPixels * firstSecond) / determinant;
    }
    return std::pair{std::clamp(int(std::lround(first)), 0, kFull), std::clamp(int(std::lround(second)), 0, kFull)};
}

/// Refines endpoints of one mode: `eightLevels` asks the first to stay above the second, otherwise at or below it.
AlphaFit refineAlpha(const Block& block, int first, int second, bool eightLevels) {
    const AlphaWeights& weights = eightLevels ? kEightLevels : kSixLevels;
    const auto keepsMode = [eightLevels](int a, int b) { return eightLevels ? a > b : a <= b; };
    const bool keepSecond = eightLevels && second == 0;
    AlphaFit best = evaluateAlpha(block, first, second);
    for (int round = 0; round < kRefinements && best.error > 0; ++round) {
        const std::optional<std::pair<int, int>> fitted = fitAlphaEndpoints(block, best, weights, keepSecond);
        if (!fitted || !keepsMode(fitted->first, fitted->second)) break;
        const AlphaFit next = evaluateAlpha(block, fitted->first, fitted->second);
        if (next.error >= best.error) break;
        best = next;
    }
    for (int endpoint = 0; endpoint < (keepSecond ? 1 : 2) && best.error > 0; ++endpoint) {
        for (const int step : {-1, 1}) {
            const int a = best.first + (endpoint == 0 ? step : 0);
            const int b = best.second + (endpoint == 1 ? step : 0);
            if (a < 0 || a > kFull || b < 0 || b > kFull || !keepsMode(a, b)) continue;
            const AlphaFit next = evaluateAlpha(block, a, b);
            if (next.error < best.error) best = next;
        }
    }
    return best;
}

AlphaFit fitAlpha(const Block& block) {
    const auto [low, high] = std::ranges::minmax(block.alpha);
    const int lowest = int(low);
    const int highest = int(high);
    if (lowest == highest) return evaluateAlpha(block, highest, highest);
    AlphaFit best = refineAlpha(block, highest, lowest, true);
    if (lowest == 0 || highest == kFull) {
        // The six-level mode has 0 and 255 of its own, and its endpoints can close in on the values between.
        int innerLowest = kFull;
        int innerHighest = 0;
        for (const float value : block.alpha) {
            const int alpha = int(value);
            if (alpha == 0 || alpha == kFull) continue;
            innerLowest = std::min(innerLowest, alpha);
            innerHighest = std::max(innerHighest, alpha);
        }
        if (innerLowest > innerHighest) innerLowest = innerHighest = 0;
        const AlphaFit six = refineAlpha(block, innerLowest, innerHighest, false);
        if (six.error < best.error) best = six;
    }
    return best;
}

void writeAlphaBlock(const AlphaFit& fit, uint8_t* out) {
    out[0] = uint8_t(fit.first);
    out[1] = uint8_t(fit.second);
    uint64_t bits = 0;
    for (int i = 0; i < kPixels; ++i) bits |= uint64_t(fit.indices[i]) << (kIndexBits * i);
    for (std::size_t k = 0; k < kAlphaBlockBytes - 2; ++k) out[2 + k] = uint8_t(bits >> (8 * k));
}

std::array<int, kPixels> readAlphaBlock(const uint8_t* in) {
    const AlphaLevels levels = alphaLevelsOf(in[0], in[1]);
    uint64_t bits = 0;
    for (std::size_t k = 0; k < kAlphaBlockBytes - 2; ++k) bits |= uint64_t(in[2 + k]) << (8 * k);
    std::array<int, kPixels> alpha{};
    for (int i = 0; i < kPixels; ++i) alpha[i] = levels[(bits >> (kIndexBits * i)) & (kAlphaLevels - 1)];
    return alpha;
}

}  // namespace

std::size_t blockBytes(BlockFormat format, int width, int height) {
    return blockCount(width) * blockCount(height) * bytesPerBlock(format);
}

std::vector<uint8_t> encodeBlocks(const EngineImage& image, BlockFormat format) {
    std::vector<uint8_t> blocks(blockBytes(format, image.getWidth(), image.getHeight()));
    const int across = int(blockCount(image.getWidth()));
    const int down = int(blockCount(image.getHeight()));
    uint8_t* out = blocks.data();
    for (int blockY = 0; blockY < down; ++blockY) {
        for (int blockX = 0; blockX < across; ++blockX) {
            Block block = gatherBlock(image, blockX, blockY);
            if (format == BlockFormat::WithAlpha) {
                writeAlphaBlock(fitAlpha(block), out);
                out += kAlphaBlockBytes;
            } else {
                block.hasClearPixels = false;
            }
            writeColorBlock(fitColor(block), out);
            out += kColorBlockBytes;
        }
    }
    return blocks;
}

EngineImage decodeBlocks(std::span<const uint8_t> blocks, BlockFormat format, int width, int height) {
    EngineImage image(width, height);
    if (blocks.size() < blockBytes(format, width, height)) return image;
    const int across = int(blockCount(width));
    const int down = int(blockCount(height));
    const uint8_t* in = blocks.data();
    for (int blockY = 0; blockY < down; ++blockY) {
        for (int blockX = 0; blockX < across; ++blockX) {
            std::array<int, kPixels> alpha{};
            alpha.fill(kFull);
            if (format == BlockFormat::WithAlpha) {
                alpha = readAlphaBlock(in);
                in += kAlphaBlockBytes;
            }
            const std::array<Color, kPixels> colors = readColorBlock(in);
            in += kColorBlockBytes;
            for (int i = 0; i < kPixels; ++i) {
                const int x = blockX * kSide + i % kSide;
                const int y = blockY * kSide + i / kSide;
                if (x >= width || y >= height) continue;
                image.setPixel(x, y,
                               EngineColor4B(uint8_t(colors[i][0]), uint8_t(colors[i][1]), uint8_t(colors[i][2]),
                                             uint8_t(alpha[i])));
            }
        }
    }
    return image;
}
