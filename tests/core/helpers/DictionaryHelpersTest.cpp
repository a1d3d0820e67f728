/*
 * Checks three ways to put a value into a dictionary, which differ in whether an empty or
 * unchanged value is stored.
 */
#include <gmock/gmock.h>

#include "core/helpers/DictionaryHelpers.h"
#include "platform/base/EngineDictionary.h"

namespace {

TEST(DictionaryHelpers, StoreOnlyWhatIsPresentOrChanged) {
    const auto dictionary = makeManaged<EngineDictionary>();
    setDictionaryObject(dictionary, "empty", "");
    setNonEmptyDictionaryObject(dictionary, "skipped", "");
    setNonEmptyDictionaryObject(dictionary, "name", "Imani");
    setChangedDictionaryObject(dictionary, "text", "unchanged", 2, 1);
    // With 2 and 1, which share no bit, the value above is left out; 3 and 1 share the lowest bit
    // and it is stored, the integer as text.
    setChangedDictionaryObject(dictionary, -4, "changed", 3, 1);

    EXPECT_THAT(dictionary->allKeysSet(), testing::ElementsAre("changed", "empty", "name"));
    EXPECT_EQ(dictionary->stringForKey("changed"), "-4");
}

}  // namespace
