/*
 * Pins the exact text that two JSON converters write and what they accept when reading. One works
 * on EngineValue trees, the other on reference-counted objects. A change in number format,
 * escaping or key order alters digests taken over the text, so the expectations are literal
 * strings. Both readers give back an empty or null result when the root is of another kind than
 * the one asked for.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "core/json/JsonConverter.h"
#include "core/json/RefJsonConverter.h"
#include "platform/base/EngineDictionary.h"

TEST(JsonConverter, PrintsTheFormThatDigestsDependOn) {
    // Whole doubles print without a fraction even at 1e20, others with six digits after the point.
    // Very small or large ones with a fraction switch to exponent form, so 1e15 + 0.5 loses its
    // half. Values that JSON cannot express, and a lone byte, become null.
    const std::pair<EngineValue, const char*> cases[] = {
        {3.0, "3"},
        {0.1f, "0.100000"},
        {1e20, "100000000000000000000"},
        {1e-7, "1.000000e-07"},
        {1e15 + 0.5, "1.000000e+15"},
        {4000000000u, "4000000000"},
        {std::nan(""), "null"},
        {-HUGE_VAL, "null"},
        {std::uint8_t{1}, "null"},
        {"\t\x01/é\"", R"("\t\u0001/é\"")"},
        {EngineValueMap{{"b", 1}, {"a", EngineValueVector{true, 2.5}}, {"C", EngineValueMap{}}},
         R"({"C":{},"a":[true,2.500000],"b":1})"},
    };
    for (const auto& [value, text] : cases) {
        EXPECT_EQ(JsonConverter::strFromKeyValue("k", value, true), std::string("{\"k\":") + text + "}");
    }
    EXPECT_EQ(JsonConverter::strFromValueVector({}, false), "[]");
}

TEST(JsonConverter, ReadsEveryNumberAsADoubleAndOnlyTheRootAskedFor) {
    // The later of two equal keys wins, and keys differ by case, so "n" and "N" are separate
    // entries.
    EXPECT_EQ(JsonConverter::valueMapFrom(R"({"n":0,"n":1,"N":[null,false,"x"]})"),
              (EngineValueMap{{"n", 1.0}, {"N", EngineValueVector{EngineValue(), false, "x"}}}));
    EXPECT_EQ(JsonConverter::valueVectorFrom("[1]").size(), 1u);
    EXPECT_TRUE(JsonConverter::valueMapFrom("[1]").empty());
    EXPECT_TRUE(JsonConverter::valueVectorFrom(R"({"n":1})").empty());
    // Unbounded recursion over this many open brackets could exhaust the stack; the reader has to
    // give up with an empty result.
    EXPECT_TRUE(JsonConverter::valueVectorFrom(std::string(100'000, '[').c_str()).empty());
}

TEST(RefJsonConverter, SortsKeysAtEveryLevelOnlyWhenAsked) {
    const char* text = R"({"b":[{"z":null,"y":0.500000}],"a":true,"é":"x"})";
    const EngineDictionary* dictionary = RefJsonConverter::dictionaryFrom(text);
    EXPECT_EQ(RefJsonConverter::strFrom(dictionary, true), R"({"a":true,"b":[{"y":0.500000,"z":null}],"é":"x"})");
    // Without sorting the members keep the order of the text. The input spells 0.500000 the way
    // the writer does, so the two can be compared directly.
    EXPECT_EQ(RefJsonConverter::strFrom(dictionary, false), text);
}

TEST(RefJsonConverter, LeavesOutDoublesAndIntegerKeys) {
    EngineDictionary* dictionary = EngineDictionary::create();
    dictionary->setObject(EngineDouble::create(1), "d");
    // The double vanishes from the list altogether, while the float NaN keeps its place as null,
    // which leaves one element of two.
    dictionary->setObject(EngineArray::create({EngineDouble::create(1), EngineFloat::create(NAN)}), "list");
    EXPECT_EQ(RefJsonConverter::strFrom(dictionary, false), R"({"list":[null]})");

    EngineDictionary* byNumber = EngineDictionary::create();
    byNumber->setObject("x", 7);
    // Sorting goes by text keys, so an entry under a number is lost; unsorted, it is written under
    // an empty key.
    EXPECT_EQ(RefJsonConverter::strFrom(byNumber, true), "{}");
    EXPECT_EQ(RefJsonConverter::strFrom(byNumber, false), R"({"":"x"})");
}

TEST(RefJsonConverter, ReadsOnlyTheRootAskedFor) {
    EXPECT_EQ(RefJsonConverter::dictionaryFrom("[1]"), nullptr);
    EXPECT_EQ(RefJsonConverter::dictionaryFrom(R"({"a":)"), nullptr);
    EXPECT_EQ(RefJsonConverter::arrayFrom("{}"), nullptr);
    // 1e10 does not fit an int, so the integer view is clamped to the largest one.
    EXPECT_EQ(RefJsonConverter::arrayFrom("[1e10]")->objectAtIndex<JsonNumber>(0)->intValue, INT32_MAX);
    EXPECT_TRUE(RefJsonConverter::isStrJSON("{}"));
    // The check accepts an object as root, not an array, and tolerates a null pointer.
    EXPECT_FALSE(RefJsonConverter::isStrJSON("[1]") || RefJsonConverter::isStrJSON(nullptr));
}
