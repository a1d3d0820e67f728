/*
 * Exercises the engine's dictionary, array and set through one fixture. Plain values go in, are
 * kept as text or as objects, and come back through typed readers that take a fallback. Other
 * tests follow insertion order, cloning and the lifetime of elements. For the latter, Mortal
 * objects report their death through a flag or a callback, and a callback may change the very
 * container that is letting the object go.
 */
#include <gmock/gmock.h>

#include "platform/base/AutoreleasePool.h"
#include "platform/base/EngineDictionary.h"
#include "platform/base/EngineSet.h"
#include "support/Mortal.h"

using testing::ElementsAre;

namespace {

class Containers : public testing::Test {
protected:
    // Members are initialised in declaration order, so the pool exists before create() runs.
    // Nothing in the fixture releases the raw dictionary pointer itself.
    AutoreleasePool pool;
    EngineDictionary* dictionary = EngineDictionary::create();
};

TEST_F(Containers, EachDictionaryReaderAcceptsOnlyItsOwnClasses) {
    // An expected -1 means that the reader refused the class and gave its fallback, and nullopt
    // means the same for bools. So an EngineInteger answers intForKey with 1 but floatForKey with
    // -1. Text is read up to the first character that does not fit, "12.5abc" giving 12 and 12.5,
    // and "False" counts as true because the match with "false" is case-sensitive.
    const struct {
        EngineRef* object;
        int asInt;
        float asFloat;
        std::optional<bool> asBool;
    } cases[] = {
        {EngineString::create("12.5abc"), 12, 12.5f, true},
        {EngineString::create("False"), 0, 0, true},
        {EngineString::create("false"), 0, 0, false},
        {EngineString::create("0"), 0, 0, false},
        {EngineString::create(""), 0, 0, false},
        {JsonNumber::create(2.5), 2, 2.5f, std::nullopt},
        {EngineInteger::create(1), 1, -1, std::nullopt},
        {EngineBool::create(true), -1, -1, true},
        {EngineFloat::create(3), -1, -1, std::nullopt},
        {EngineDouble::create(3), -1, -1, std::nullopt},
    };
    for (const auto& expected : cases) {
        SCOPED_TRACE(&expected - cases);
        dictionary->setObject(expected.object, "k");
        EXPECT_EQ(dictionary->intForKey("k", -1), expected.asInt);
        EXPECT_EQ(dictionary->floatForKey("k", -1), expected.asFloat);
        // One fallback could coincide with a converted value; trying both shows whether the result
        // follows the fallback or the object.
        for (const bool fallback : {false, true}) {
            EXPECT_EQ(dictionary->boolForKey("k", fallback), expected.asBool.value_or(fallback));
        }
        EXPECT_EQ(dictionary->dictForKey("k", dictionary), dictionary);
        EXPECT_EQ(dictionary->arrayForKey("k"), nullptr);
    }
}

TEST_F(Containers, DictionaryValuesAreStoredAsTextsAndReadBack) {
    dictionary->setObject(0.5f, "float");
    dictionary->setObject(0, "zero");
    dictionary->setObject(EngineColor3B(1, 2, 255), "bytes");
    dictionary->setObject(EngineColor4F(1, 0.5f, 0, 0.25f), "floats");
    dictionary->setObject(EngineSize(3, -4), "size");
    dictionary->setObject("1.5,2", "tight");
    dictionary->setObject("7 , 8", "spaced");

    EXPECT_EQ(dictionary->stringForKey("float"), "0.500000");
    EXPECT_EQ(dictionary->stringForKey("zero"), "0");
    EXPECT_EQ(dictionary->stringForKey("bytes"), "1, 2, 255");
    EXPECT_EQ(dictionary->stringForKey("size"), "3.000000, -4.000000");
    EXPECT_EQ(dictionary->color3BForKey("bytes", {}), EngineColor3B(1, 2, 255));
    EXPECT_EQ(dictionary->color4FForKey("floats", {}), EngineColor4F(1, 0.5f, 0, 0.25f));
    EXPECT_EQ(dictionary->sizeForKey("tight"), EngineSize(1.5f, 2));
    // The number must be followed directly by the comma. In "7 , 8" a space comes between, so y
    // keeps its default and the result is (7, 1).
    EXPECT_EQ(dictionary->pointForKey("spaced", {1, 1}), EngineVec2(7, 1));
}

// The even keys remain, in the descending order of their insertion: 300, 298 and so on down to 2.
TEST_F(Containers, ALargeDictionaryKeepsInsertionOrderThroughChanges) {
    constexpr int kCount = 300;
    for (int key = kCount; key > 0; --key) dictionary->setObject(key, key);
    for (int key = 1; key <= kCount; key += 2) dictionary->removeObjectForKey(key);
    // Overwriting a present key must keep its place, so 300 is still the first entry in the loop
    // below.
    dictionary->setObject(kCount, kCount);
    // The dictionary already has integer keys, so an entry under a text key is ignored, as is the
    // null object after it.
    dictionary->setObject(1, "a key of the other kind");
    dictionary->setObjectSafe(nullptr, 1);

    for (int key = 1; key <= kCount; ++key) EXPECT_EQ(dictionary->intForKey(key, -1), key % 2 == 0 ? key : -1);
    int expected = kCount;
    // Each step expects the next lower even key. The final 0 proves that all 150 entries were
    // visited, not just that those seen were in order.
    for (const auto& entry : *dictionary) EXPECT_EQ(entry.intKey, std::exchange(expected, expected - 2));
    EXPECT_EQ(expected, 0);
    EXPECT_TRUE(dictionary->allKeysSet().empty());
}

// The two lists follow insertion order, b before a, while allKeysSet() is sorted.
TEST_F(Containers, KeyAndObjectListsAreNullWhileEmpty) {
    EXPECT_EQ(dictionary->allObjects(), nullptr);
    dictionary->setObject(1, "b");
    dictionary->setObject(2, "a");
    EXPECT_EQ(dictionary->allObjects()->intAtIndex(1), 2);
    EXPECT_EQ(dictionary->allKeys()->stringAtIndex(0), "b");
    EXPECT_THAT(dictionary->allKeysSet(), ElementsAre("a", "b"));
}

// Empty containers are left out at the top level, and dropping happens inside lists too: the
// list's first element goes, so true moves to index 0 and the map to index 1. A tree with nothing
// in it gives null rather than an empty dictionary.
TEST_F(Containers, AValueTreeBecomesTextsWithoutItsEmptyValues) {
    const auto tree = EngineDictionary::visitDict({{"a", ""},
                                                   {"b", EngineValueVector()},
                                                   {"c", EngineValueMap()},
                                                   {"d", 3},
                                                   {"e", EngineValueVector{"", true, EngineValueMap{{"f", 1}}}}});
    EXPECT_THAT(tree->allKeysSet(), ElementsAre("d", "e"));
    EXPECT_EQ(tree->stringForKey("d"), "3");
    EXPECT_EQ(tree->arrayForKey("e")->stringAtIndex(0), "true");
    EXPECT_EQ(tree->arrayForKey("e")->objectAtIndex<EngineDictionary>(1)->intForKey("f"), 1);
    EXPECT_EQ(EngineDictionary::visitDict({}), nullptr);
}

TEST_F(Containers, ACloneSharesNothingWithItsOriginal) {
    dictionary->setObject(EngineArray::create({EngineString::create("x"), makeAutoreleased<Mortal>()}), "list");
    EngineArray* cloned = dictionary->clone()->arrayForKey("list");
    // The Mortal is left out of the clone, so one of the two elements remains, and that one is a
    // new string object.
    EXPECT_EQ(cloned->count(), 1u);
    EXPECT_EQ(cloned->stringAtIndex(0), "x");
    EXPECT_NE(cloned->objectAtIndex(0), dictionary->arrayForKey("list")->objectAtIndex(0));
}

TEST_F(Containers, PopGivesTheFirstElementAlive) {
    bool isDead = false;
    const auto array = makeManaged<EngineArray>();
    // The temporary pointer is gone after this line, which leaves the array as the sole owner.
    array->addObject(makeManaged<Mortal>(isDead));
    array->addObject(1.5f);
    EXPECT_EQ(array->intAtIndex(0, -1), -1);

    EXPECT_NE(dynamic_cast<Mortal*>(array->pop()), nullptr);
    EXPECT_FALSE(isDead);
    EXPECT_EQ(array->stringAtIndex(0), "1.500000");
    EXPECT_EQ(array->floatAtIndex(1, -1), -1);
    array->pop();
    EXPECT_EQ(array->pop(), nullptr);
    // The popped object stayed alive until here because pop() hands its reference to the pool; a
    // caller that wants it for longer must retain it.
    pool.drain();
    EXPECT_TRUE(isDead);
}

// Each Mortal clears its container while that container is still in the middle of removing it. The
// removal must therefore finish its own bookkeeping before it lets the object die.
TEST_F(Containers, ARemovedObjectMayEmptyItsContainerAsItDies) {
    EngineArray* array = EngineArray::create();
    EngineSet* set = EngineSet::create();
    array->addObject(makeManaged<Mortal>([=] { array->removeAllObjects(); }));
    set->addObject(makeManaged<Mortal>([=] { set->removeAllObjects(); }));
    dictionary->setObject(makeManaged<Mortal>([this] { dictionary->removeAllObjects(); }), "first");
    array->addObject(1);
    set->addObject(array);
    set->addObject(array);
    dictionary->setObject(1, "second");
    EXPECT_EQ(set->count(), 2u);

    array->removeObjectAtIndex(0);
    // The set ends up empty only if anyObject() gives the Mortal, which was added first, and not
    // the array.
    set->removeObject(set->anyObject());
    dictionary->removeObjectForKey("first");
    EXPECT_TRUE(array->empty() && set->empty() && dictionary->empty());
}

}  // namespace
