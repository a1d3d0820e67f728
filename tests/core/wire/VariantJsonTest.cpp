/*
 * Fixes which malformed JSON the reader accepts, what it leaves behind when it gives up, and how
 * the writer spells values. Reading tests go through parse, which pairs the verdict with the
 * value, so that partial results are checked along with failures.
 */
#include <gtest/gtest.h>

#include <sstream>

#include "core/json/Nesting.h"
#include "core/wire/VariantJson.h"

using veskwire::variant;

namespace {

std::pair<bool, variant> parse(const std::string& text) {
    std::istringstream in(text);
    variant value = "before";
    const bool sound = veskwire::json::deserialize(in, value);
    return {sound, value};
}

}  // namespace

TEST(VariantJson, ReadsLaxly) {
    // Text after a complete value is ignored, so "1-2" reads as 1, and of two equal keys the later
    // wins. Integers beyond 64 bits stop at the nearest limit. Surrogate pairs join into one
    // character: d83d and de00 give 0x10000 + (0x3D << 10) + 0x200, which is 0x1F600.
    const std::pair<const char*, variant> cases[] = {
        {"nope", nullptr},
        {"Falsy", false},
        {"tru", true},
        {"[1,2,]", variant::array{1u, 2u}},
        {"[ ]", variant::array{}},
        {R"({"a":1, "a" : 2,} rest)", variant::object{{"a", 2u}}},
        {"007", 7u},
        {"-", 0},
        {"-0", 0},
        {"1e5", 100000.0},
        {"1.5e", 1.5},
        {"-2.5", -2.5},
        {"1-2", 1u},
        {"18446744073709551616", UINT64_MAX},
        {"-9223372036854775809", INT64_MIN},
        {R"("\u00e9\u0041\u20AC\q\n\"")", "éA€q\n\""},
        {R"("\ud83d\ude00\uD834\uDD1E\udbff\udfff")", "😀𝄞\U0010FFFF"},
        {"// note\n5", 5u},
    };
    for (const auto& [text, value] : cases) EXPECT_EQ(parse(text), std::pair(true, value)) << text;
}

TEST(VariantJson, KeepsWhatItReadBeforeAFailure) {
    // An array element gets its place before it is read, so "[,1]" leaves a null, but a key
    // without its colon is not stored. Half a surrogate pair ends the text before it.
    const std::pair<const char*, variant> cases[] = {
        {"", "before"},
        {"/5", "before"},
        {"[,1]", variant::array{nullptr}},
        {"[1 2]", variant::array{1u}},
        {R"({"a":[1,"cu)", variant::object{{"a", variant::array{1u, "cu"}}}},
        {R"({"a" 1})", variant::object{}},
        {"{a:1}", variant::object{}},
        {R"("x\u12)", "x"},
        {R"("x\ug000")", "x"},
        {R"(["x\ud83d"])", variant::array{"x"}},
        {R"("x\ude00\ud83d")", "x"},
        {R"("x\ud83d\ud83d")", "x"},
        {R"("x\ud83d\u0041")", "x"},
        {R"("x\ud83d\n")", "x"},
        {R"("x\ud83dy")", "x"},
        {R"("x\ud83d\)", "x"},
    };
    for (const auto& [text, value] : cases) EXPECT_EQ(parse(text), std::pair(false, value)) << text;
}

TEST(VariantJson, RefusesEndlessNesting) {
    const auto nested = [](int depth) { return std::string(depth, '[') + std::string(depth, ']'); };
    EXPECT_TRUE(parse(nested(kMaxNestingDepth)).first);
    EXPECT_FALSE(parse(nested(kMaxNestingDepth + 1)).first);
    // A million brackets must be refused without exhausting the stack.
    EXPECT_FALSE(parse(nested(1'000'000)).first);
}

TEST(VariantJson, WritesCompactlyInKeyOrder) {
    std::ostringstream out;
    veskwire::json::serialize(
        variant::object{
            {"b", -1}, {"a", variant::array{true, nullptr, 1234567.0, "/\té"}}, {"c", variant::binary{7, 8}}},
        out);
    // Reals keep six significant digits, and binary data turns into an array of numbers, so
    // neither survives a round trip unchanged.
    EXPECT_EQ(out.str(), R"({"a":[true,null,1.23457e+06,"\/\té"],"b":-1,"c":[7,8]})");
}
