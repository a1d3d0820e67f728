/*
 * Checks which identity data is stored, what survives a reset, and how the table of chapter saves
 * is searched and pruned. The manager keeps its data in static members, so the fixture resets it
 * when a test ends. The table is filled directly from JSON and read back through the uploaded
 * helper.
 */
#include "core/device/IosFunctions.h"
#include "core/identity/OrbDataManager.h"
#include "core/json/RefJsonConverter.h"
#include "platform/base/EngineArray.h"
#include "platform/files/EngineSettingsStore.h"
#include "support/JavaSideTest.h"

class Identity : public JavaSideTest {
protected:
    ~Identity() override { OrbDataManager::reset(); }

    static std::pair<std::string, double> uploaded(int conversationId) {
        return OrbDataManager::getChapterSaveStateUploadedHashAndTimestamp(conversationId);
    }

    // An empty hash with time 0.0 is what a lookup without a match returns.
    const std::pair<std::string, double> nothing;
};

TEST_F(Identity, SettingTheUserStoresItAndAsksTheDeviceForItsId) {
    OrbDataManager::setUdid("player");
    EXPECT_EQ(EngineSettingsStore::get().getStringForKey("kUserDefaultOrbUdid"), "player");
    EXPECT_NE(OrbDataManager::getDeviceId(), "");
    EXPECT_EQ(OrbDataManager::getDeviceId(), IosFunctions::getUniqueDeviceIdentifier());
}

TEST_F(Identity, OnlyCountryAndLanguageComeBackAfterARestart) {
    OrbDataManager::setUdid("player");
    OrbDataManager::setCountryCode("ES");
    OrbDataManager::setLanguage("ca");
    // The reset plays the part of a restart. Country and language are found again afterwards,
    // while the user id has to be set anew even though setUdid writes it to the store.
    OrbDataManager::reset();
    EXPECT_EQ(OrbDataManager::getUdid(), "");
    EXPECT_EQ(OrbDataManager::getCountryCode(), "ES");
    EXPECT_EQ(OrbDataManager::getLanguage(), "ca");
}

TEST_F(Identity, TheServersTableTellsWhichChapterSavesItHolds) {
    // Pruning has to cope with a table that has not been filled yet.
    OrbDataManager::removeChapterSaveStateTableConversations({1});
    EXPECT_EQ(uploaded(1), nothing);

    OrbDataManager::chapterSaveStateTable = RefJsonConverter::arrayFrom(R"([
        "no entry",
        {"conversation_id": 1, "hash": "first", "timestamp": "1750000000.5"},
        {"conversation_id": 1, "hash": "second", "timestamp": "2"},
        {"conversation_id": 2, "hash": "undated"},
        {"conversation_id": 3, "hash": "garbled", "timestamp": "soon"}])");
    // The plain string in the table is skipped, and of the two entries for conversation 1 the
    // first wins. Its time is text that is parsed to a double; a missing or unreadable time counts
    // as 0.0.
    EXPECT_EQ(uploaded(1), std::pair(std::string("first"), 1750000000.5));
    EXPECT_EQ(uploaded(3), std::pair(std::string("garbled"), 0.0));

    // Both entries of conversation 1 must go, or the lookup below would now find "second". The
    // unknown id 99 is ignored.
    OrbDataManager::removeChapterSaveStateTableConversations({1, 3, 99});
    EXPECT_EQ(uploaded(1), nothing);
    EXPECT_EQ(uploaded(3), nothing);
    EXPECT_EQ(uploaded(2), std::pair(std::string("undated"), 0.0));
}
