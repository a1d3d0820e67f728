/*
 * Pins the random generator to exact numbers, so that a seed replays the same draws. The static
 * functions share one sequence, while instances keep their own.
 */
#include <gmock/gmock.h>

#include "core/random/SqRandom.h"
#include "platform/base/Clock.h"

using testing::ElementsAre;

namespace {

template <typename Draw>
auto threeDraws(std::uint32_t seed, Draw draw) {
    SqRandom::seed(seed);
    // Elements of a braced list are evaluated from left to right, so the array holds the draws in
    // order.
    return std::array{draw(), draw(), draw()};
}

}  // namespace

TEST(SqRandom, ASeedFixesTheSequence) {
    EXPECT_THAT(threeDraws(0, [] { return SqRandom::getInt(0); }), ElementsAre(436901570, 725778245, 61355516));
    // A bound takes the remainder of the raw draw above: 436901570 % 6 is 2 and 725778245 % 6 is
    // 5.
    EXPECT_THAT(threeDraws(0, [] { return SqRandom::getInt(6); }), ElementsAre(2, 5, 2));
    EXPECT_THAT(threeDraws(0, SqRandom::getBool), ElementsAre(false, true, false));
    EXPECT_THAT(threeDraws(0, [] { return SqRandom::getProbability(10); }), ElementsAre(0.0f, 0.5f, 0.6f));
    EXPECT_THAT(threeDraws(12345, [] { return SqRandom::getIntInRange(10, 16); }), ElementsAre(12, 15, testing::_));
}

TEST(SqRandom, ATextSeedsByItsDigest) {
    SqRandom::seed("abc");
    // The seed is the first four bytes of the MD5 of the text, read with the highest byte first.
    EXPECT_EQ(SqRandom::getInt(0), SqRandom::noise(0, 0x90015098));
}

TEST(SqRandom, AnInstanceIsSeededByTheClockAndDrawsOnItsOwn) {
    const ManualClock clock(12345.9);
    SqRandom first, second;
    EXPECT_EQ(first.random(0, 0), 3220422020u);
    EXPECT_EQ(first.random(0, 0), 4234179005u);
    // Both instances got the same clock time as seed, and the two draws from the first leave the
    // second at its start.
    EXPECT_EQ(second.random(0, 0), 3220422020u);
}
