/*
 * Tests the free functions that read typed values out of EngineValue maps, and the value semantics
 * of EngineValue itself. Scalars convert into one another, while containers and empty values give
 * the caller's default. Composite values such as colours are parsed from text, component by
 * component, on top of a default.
 */
#include <gtest/gtest.h>

#include "platform/base/ValueAccessors.h"

namespace {

TEST(ValueAccessors, ConvertScalarsAndGiveTheDefaultForTheRest) {
    // A double too large for an int stops at INT_MAX, but an unsigned value wraps: 4,000,000,000 -
    // 2^32 = -294,967,296. Text read as a double keeps seven decimals and drops the rest without
    // rounding, so 0.123456789 gives 0.1234567. In the other direction a float prints seven
    // decimals and a double sixteen, and an unsigned char prints as its character.
    const struct {
        EngineValue value;
        int asInt;
        double asDouble;
        bool asBool;
        std::string asString;
    } cases[] = {
        {" +42abc", 42, 42, true, " +42abc"},
        {"no", 0, 0, true, "no"},
        {"", 0, 0, true, ""},
        {"0", 0, 0, false, "0"},
        {"false", 0, 0, false, "false"},
        {"0.123456789", 0, 0.1234567, true, "0.123456789"},
        {-3.75f, -3, -3.75, true, "-3.7500000"},
        {0.5, 0, 0.5, true, "0.5000000000000000"},
        {1e10, INT_MAX, 1e10, true, "10000000000.0000000000000000"},
        {4'000'000'000u, -294'967'296, 4e9, true, "4000000000"},
        {static_cast<unsigned char>('A'), 65, 65, true, "A"},
        {false, 0, 0, false, "false"},
        {EngineValue(), -1, -1, true, "default"},
        {EngineValueVector{1}, -1, -1, true, "default"},
        {EngineValueMap{{"a", 1}}, -1, -1, true, "default"},
        {EngineValueMapIntKey{{1, 1}}, -1, -1, true, "default"},
    };
    for (const auto& expected : cases) {
        SCOPED_TRACE(expected.asString);
        const EngineValueMap map{{"k", expected.value}};
        EXPECT_EQ(intForKey(map, "k", -1), expected.asInt);
        EXPECT_EQ(doubleForKey(map, "k", -1), expected.asDouble);
        EXPECT_EQ(floatForKey(map, "k", -1), static_cast<float>(expected.asDouble));
        EXPECT_EQ(boolForKey(map, "k", true), expected.asBool);
        EXPECT_EQ(stringForKey(map, "k", "default"), expected.asString);
        EXPECT_EQ(intForKey(map, "missing", 7), 7);
    }
}

TEST(ValueAccessors, ContainersComeByReferenceOrAsACopyOfATemporary) {
    EngineValueMap map{{"list", EngineValueVector{1, 2}}, {"map", EngineValueMap{{"a", 1}}}};
    const EngineValueVector fallback{9};
    // Comparing addresses proves that no copy is made: the result refers into the map, or to the
    // fallback when the value is of another type. Both must outlive the reference.
    EXPECT_EQ(&valueVectorForKey(map, "list", fallback), &map["list"].asValueVector());
    EXPECT_EQ(&valueVectorForKey(map, "map", fallback), &fallback);
    EXPECT_TRUE(valueMapForKey(map, "list").empty());

    // The move only selects the overload for temporaries, which returns a copy because a reference
    // would dangle. The map keeps its content, as the next line checks.
    EXPECT_EQ(valueMapForKey(std::move(map), "map").size(), 1u);
    EXPECT_EQ(map["map"].asValueMap().size(), 1u);
}

TEST(ValueAccessors, ColoursAndVectorsKeepTheComponentsThatTheTextLacks) {
    const EngineValueMap map{
        {"short", "255, 128"}, {"wide", "300,0,0"}, {"blank", "1, 2, 3 4"}, {"comma", "1, 2, 3, 4"}};
    EXPECT_EQ(color3BForKey(map, "short", {1, 2, 3}), EngineColor3B(255, 128, 3));
    // Components wrap to a byte instead of being clamped: 300 - 256 = 44.
    EXPECT_EQ(color3BForKey(map, "wide", {1, 2, 3}), EngineColor3B(44, 0, 0));
    EXPECT_EQ(color3BForKey(map, "missing", {1, 2, 3}), EngineColor3B(1, 2, 3));
    // The third and fourth components are separated by a blank; with a comma there, the fourth
    // keeps its default of 9.
    EXPECT_EQ(vec4fForKey(map, "blank", {9, 9, 9, 9}), (EngineVec4{1, 2, 3, 4}));
    EXPECT_EQ(vec4fForKey(map, "comma", {9, 9, 9, 9}), (EngineVec4{1, 2, 3, 9}));
}

TEST(EngineValue, CopiesAreDeepAndAValueCanTakeItsOwnElement) {
    const EngineValue original = EngineValueMap{{"inner", EngineValueVector{"a", 2}}};
    EngineValue copy = original;
    EXPECT_EQ(copy, original);
    copy.editValueMap()["inner"].editValueVector().push_back(true);
    EXPECT_NE(copy, original);

    // The source lives inside the target, so the assignment must take it out before it destroys
    // the old tree.
    copy = std::move(copy.editValueMap()["inner"]);
    EXPECT_EQ(copy, EngineValue(EngineValueVector{"a", 2, true}));
}

}  // namespace
