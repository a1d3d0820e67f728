/*
 * Covers the helpers that turn JSON text into EngineValue trees or reference-counted objects,
 * write both back, and pick out single members as text. Parsing is bounded by a nesting limit and
 * gives nothing while the director is paused; the plain validity check obeys the limit but not the
 * pause. The same sample text runs through most of the tests, so both representations can be
 * compared.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "core/json/JsonUtils.h"
#include "core/json/Nesting.h"
#include "platform/base/EngineDictionary.h"
#include "platform/scene/EngineDirector.h"

using namespace veskutils::json;

namespace {

// The sample holds a repeated key, whose later value counts, a number beyond the int range, and a
// string with a zero byte inside.
const std::string everyKind = R"({"a":0,"a":1,"b":1.5,"c":3000000000,"d":[null,true,"x\u0000y"]})";

}  // namespace

TEST(JsonUtils, ReadsAndWritesValues) {
    // The length of 3 is needed because the string would otherwise end at its zero byte.
    const EngineValue expected = EngineValueMap{
        {"a", 1}, {"b", 1.5}, {"c", 3e9}, {"d", EngineValueVector{EngineValue(), true, std::string("x\0y", 3)}}};
    EXPECT_EQ(toEngineValue(everyKind), expected);
    // A whole double is written with ".0", so it is still a double when read back.
    EXPECT_EQ(fromEngineValue(expected), R"({"a":1,"b":1.5,"c":3000000000.0,"d":[null,true,"x\u0000y"]})");
}

TEST(JsonUtils, ReadsObjectsThatOnlyTheirHolderOwns) {
    // With false the caller receives the one reference itself, and adopt takes it over without
    // adding another. That is why the counts below are 1 for the root and for the nested array.
    const auto root = AutoManagedPtr<EngineRef>::adopt(toEngineObject(everyKind, false));
    const auto& dictionary = dynamic_cast<EngineDictionary&>(*root);
    EXPECT_TRUE(dictionary.objectForKey<EngineInteger>("a"));
    EXPECT_TRUE(dictionary.objectForKey<EngineDouble>("b"));
    // A whole number too large for an int arrives as a JsonNumber, and a null in the text is a
    // JsonNull object, not a null pointer.
    EXPECT_TRUE(dictionary.objectForKey<JsonNumber>("c"));
    EXPECT_TRUE(dictionary.arrayForKey("d")->objectAtIndex<JsonNull>(0));
    EXPECT_EQ(root->getReferenceCount(), 1);
    EXPECT_EQ(dictionary.arrayForKey("d")->getReferenceCount(), 1);
    EXPECT_EQ(fromEngineObject(root), fromEngineValue(toEngineValue(everyKind)));
}

TEST(JsonUtils, WhatItWritesIsAlwaysJson) {
    // A JsonNumber prints 2.0 as "2", unlike a double in an EngineValue. NaN has no JSON form and
    // becomes null.
    EXPECT_EQ(fromEngineObject(EngineArray::create({JsonNumber::create(2.0), JsonNumber::create(2.5),
                                                    EngineFloat::create(0.5f), EngineDouble::create(NAN)})),
              "[2,2.5,0.5,null]");
    EXPECT_EQ(fromEngineValue(EngineValueVector{4000000000u, std::uint8_t{1}, EngineValueMapIntKey{}, HUGE_VAL}),
              "[4000000000,null,null,null]");
    EXPECT_EQ(fromEngineObject(nullptr), "");
}

TEST(JsonUtils, BrokenOrEndlesslyNestedTextIsNull) {
    const auto nested = [](int depth) { return std::string(depth, '[') + std::string(depth, ']'); };
    for (const std::string& text :
         {everyKind.substr(0, 30), everyKind + "x", nested(kMaxNestingDepth + 1), nested(1e6)}) {
        EXPECT_FALSE(isValid(text));
        EXPECT_TRUE(toEngineValue(text).isNull());
        EXPECT_TRUE(dynamic_cast<JsonNull*>(toEngineObject(text, true)));
        EXPECT_TRUE(innerJsonMap(text).empty());
    }
    EXPECT_TRUE(isValid(nested(kMaxNestingDepth)));
    EXPECT_TRUE(toEngineValue(nested(kMaxNestingDepth)).isVector());
    EXPECT_FALSE(isValid(""));
    // Empty text gives a null pointer, whereas broken text gives a JsonNull object, so a caller
    // has to expect both.
    EXPECT_EQ(toEngineObject("", true), nullptr);
}

TEST(JsonUtils, ReadsNothingWhileTheDirectorIsPaused) {
    EngineDirector::get().pause();
    EXPECT_TRUE(toEngineValue(everyKind).isNull());
    EXPECT_EQ(toEngineObject(everyKind, true), nullptr);
    EXPECT_TRUE(isValid(everyKind));
    // The director is shared, so leaving it paused would make later reads come back empty.
    EngineDirector::get().resume();
}

TEST(JsonUtils, PicksMembersAsText) {
    const std::string text = R"({"a": {"x": 1}, "b": 2})";
    // The member is written anew and not cut out of the text, which is why the blank after the
    // colon is gone.
    EXPECT_EQ(innerJson(text, "a"), R"({"x":1})");
    // Keys are matched by case, and a root that is not an object has no members to pick.
    EXPECT_EQ(innerJson(text, "A") + innerJson("[1]", "a"), "");
    EXPECT_EQ(innerJsonMap(text), (std::map<std::string, std::string>{{"a", R"({"x":1})"}, {"b", "2"}}));
}
