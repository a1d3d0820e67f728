/*
 * Checks how property lists are read, either as typed values or as containers of strings, and what
 * broken or unsuitable input gives. The XML text and expectedValues() describe the same content,
 * so the tests can compare one with the other and use the serialized values as a second input
 * form. Files are written through the fixture and read back by their bare names.
 */
#include <gmock/gmock.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <thread>

#include "platform/base/EngineBoxes.h"
#include "platform/files/FileAccess.h"
#include "platform/files/PropertyList.h"
#include "support/FileTest.h"

namespace {

using PropertyLists = FileTest;

// Holds the edge cases: spaces at both ends of a text, an entity, a letter outside ASCII, an empty
// text, empty containers, and 3000000000, which is above the signed 32-bit limit of 2147483647.
constexpr std::string_view kXml = R"(<?xml version="1.0" encoding="UTF-8"?>
<plist version="1.0"><dict>
  <key>text</key><string> é &amp; b </string>
  <key>number</key><integer>-7</integer>
  <key>empty</key><string></string>
  <key>list</key><array><real>1.5</real><array/><true/><dict/><integer>3000000000</integer></array>
</dict></plist>)";

// Has to change together with kXml, value for value and type for type.
EngineValueMap expectedValues() {
    return {{"text", " é & b "},
            {"number", -7},
            {"empty", ""},
            {"list", EngineValueVector{1.5, EngineValueVector(), true, EngineValueMap(), 3'000'000'000u}}};
}

TEST_F(PropertyLists, BothFormsReadAsTypedValues) {
    content.write("xml.plist", kXml);
    content.write("binary.plist", PropertyList::serialize(expectedValues()));
    EXPECT_EQ(PropertyList::readValueMap("xml.plist"), expectedValues());
    EXPECT_EQ(PropertyList::readValueMap("binary.plist"), expectedValues());
}

TEST_F(PropertyLists, ContainersHoldTextsInTheFilesOrderWithoutEmptyValues) {
    content.write("a.plist", kXml);
    const EngineDictionary* root = PropertyList::readDictionary("a.plist");
    std::vector<std::string> keys;
    for (const auto& entry : *root) keys.push_back(entry.key);

    // The key "empty" is dropped, and the others keep the order of the file.
    EXPECT_THAT(keys, testing::ElementsAre("text", "number", "list"));
    EXPECT_EQ(root->stringForKey("number"), "-7");
    // Of the five elements the empty array and the empty dictionary are dropped. That leaves 1.5,
    // true and 3000000000, so "true" moves from index 2 to index 1.
    EXPECT_EQ(root->arrayForKey("list")->count(), 3u);
    EXPECT_EQ(root->arrayForKey("list")->stringAtIndex(1), "true");
}

TEST_F(PropertyLists, AContainerReadAgainIsTheSameAndAChangedFileIsReadAgain) {
    const std::string path = content.write("a.plist", kXml);
    // Copies everything into strings, so results can be compared after the file has been read
    // anew. An object that is no string appears as "list".
    const auto read = [] {
        std::vector<std::string> entries;
        for (const auto& entry : *PropertyList::readDictionary("a.plist")) {
            const auto* text = dynamic_cast<const EngineString*>(entry.object.get());
            entries.push_back(entry.key + '=' + (text ? text->getString() : "list"));
        }
        return entries;
    };
    // Only files that have stood unchanged for a moment are kept.
    std::this_thread::sleep_for(std::chrono::milliseconds(1100));
    const std::vector<std::string> expected{"text= é & b ", "number=-7", "list=list"};
    EXPECT_EQ(read(), expected);
    EXPECT_EQ(read(), expected);

    std::string changed(kXml);
    // Swaps two characters for two, so the size stays the same, and the old modification time is
    // put back below. Neither of them can reveal the change.
    changed.replace(changed.find("-7"), 2, "-8");
    const auto time = std::filesystem::last_write_time(path);
    std::ofstream(path, std::ios::binary | std::ios::trunc) << changed;
    std::filesystem::last_write_time(path, time);
    EXPECT_EQ(read()[1], "number=-8");
    ASSERT_TRUE(writeFileSafely(path, kXml));
    EXPECT_EQ(read(), expected);
}

TEST_F(PropertyLists, AMissingFileOrAnotherRootGivesNothing) {
    content.write("list.plist", "<plist><array><string>word</string></array></plist>");
    // The root is an array, so it can be read as a vector or an array, while the loop below gets
    // nothing when it asks the same file for a map.
    EXPECT_EQ(PropertyList::readValueVector("list.plist"), EngineValueVector{"word"});
    EXPECT_EQ(PropertyList::readArray("list.plist")->stringAtIndex(0), "word");
    for (const char* name : {"list.plist", "missing.plist", ""}) {
        EXPECT_TRUE(PropertyList::readValueMap(name).empty());
        EXPECT_EQ(PropertyList::readDictionary(name), nullptr);
    }
}

TEST_F(PropertyLists, ACutOffFileGivesNothing) {
    // Leaves out the closing tags of the root, so that even the longest prefix is incomplete.
    const std::string xml(kXml.substr(0, kXml.rfind("</dict>")));
    for (const std::string& whole : {xml, PropertyList::serialize(expectedValues())}) {
        // Starts with the empty text and stops one byte short of the whole, since the whole
        // serialized form is valid.
        for (std::size_t length = 0; length < whole.size(); ++length) {
            EXPECT_TRUE(PropertyList::parse(whole.substr(0, length)).isNull()) << length << " of " << whole.size();
        }
    }
}

}  // namespace
