/*
 * Describes the contract of the variant type: which kind a plain value takes, when a typed read
 * succeeds, how writing changes the kind, and what copies and moves leave behind. Reads of the
 * wrong kind fail quietly, whereas writes through an index, a key or push convert the value and
 * drop what it held.
 */
#include <gtest/gtest.h>

#include "core/wire/Variant.h"

using veskwire::variant;
using veskwire::variant_type;

TEST(Variant, APlainValueMakesItsKind) {
    const std::pair<variant, variant_type> cases[] = {
        {nullptr, variant_type::null},
        {true, variant_type::boolean},
        {std::int8_t{-1}, variant_type::signed_integer},
        {std::uint16_t{1}, variant_type::unsigned_integer},
        {0, variant_type::signed_integer},
        {1.5f, variant_type::floating_point},
        {"text", variant_type::string},
        {variant::binary{1}, variant_type::binary},
        {variant::array{1, 2}, variant_type::array},
        {variant::object{{"a", 1}}, variant_type::object},
    };
    for (const auto& [value, kind] : cases) {
        EXPECT_EQ(value.type(), kind);
        EXPECT_EQ(variant(kind).type(), kind);
        EXPECT_EQ(variant(kind).size(), 0u);
    }
    // An explicit length keeps the zero byte in the middle.
    EXPECT_EQ(variant("a\0b", 3).size(), 3u);
}

TEST(Variant, ACheckedReadTakesOnlyNumbersThatFit) {
    EXPECT_TRUE(variant(-128).can_be<std::int8_t>());
    EXPECT_FALSE(variant(128u).can_be<std::int8_t>());
    EXPECT_FALSE(variant(-1).can_be<std::uint32_t>());
    EXPECT_FALSE(variant(1.0).can_be<int>());
    EXPECT_FALSE(variant(true).can_be<double>());

    std::uint64_t pattern = 0;
    // A 64-bit read takes the bit pattern of a negative number, unlike the 32-bit check above. The
    // reverse, 2^63 into a signed integer, fails and leaves its target alone.
    EXPECT_TRUE(variant(-1).get(pattern));
    EXPECT_EQ(pattern, UINT64_MAX);

    std::int64_t untouched = 7;
    EXPECT_FALSE(variant(std::uint64_t{1} << 63).get(untouched));
    EXPECT_EQ(untouched, 7);

    float rounded = 0;
    // 16777217 is 2^24 + 1, one more than a float can hold exactly. Range decides here, not
    // precision.
    EXPECT_TRUE(variant(16777217).get(rounded));
    EXPECT_EQ(rounded, 16777216.0f);
}

TEST(Variant, ReadingAnotherKindGivesNothing) {
    const variant one = 1;
    bool flag = true;
    std::string text = "kept";
    EXPECT_FALSE(one.get(flag));
    EXPECT_FALSE(one.get(text));
    EXPECT_EQ(text, "kept");
    EXPECT_FALSE(static_cast<bool>(one));
    // The cast does not convert an integer, although the checked read into a float does.
    EXPECT_EQ(static_cast<double>(one), 0.0);
    EXPECT_EQ(static_cast<std::int64_t>(one), 1);
    EXPECT_TRUE(one[5].is<std::nullptr_t>());
    EXPECT_TRUE(one["key"].is<std::nullptr_t>());
    EXPECT_TRUE(variant("new").get(text));
    EXPECT_EQ(text, "new");
}

TEST(Variant, WritingAsAnotherKindChangesTheKind) {
    variant value;
    value[3] = "last";
    EXPECT_EQ(value, variant(variant::array{nullptr, nullptr, nullptr, "last"}));
    // Merely naming a key turns the array into an object and inserts a null.
    value["key"];
    EXPECT_EQ(value, variant(variant::object{{"key", nullptr}}));
    value.push(1);
    // Setting the kind that it already has keeps the contents; setting another, as below, empties
    // them.
    value.type(variant_type::array);
    EXPECT_EQ(value.size(), 1u);
    value.type(variant_type::string);
    EXPECT_EQ(value, variant(""));
}

TEST(Variant, CopiesAreDeepAndMovesLeaveAnEmptyPayload) {
    variant tree;
    tree["list"].push("a long text that does not fit a small string");
    variant copy = tree;
    copy["list"].push(2);
    EXPECT_EQ(tree["list"].size(), 1u);

    // The source lives inside the target, so it must be secured before the old tree is released.
    tree = tree["list"];
    EXPECT_EQ(tree[0], copy["list"][0]);

    const variant taken = std::move(tree);
    EXPECT_EQ(taken.size(), 1u);
    EXPECT_EQ(tree, variant(variant_type::array));
}
