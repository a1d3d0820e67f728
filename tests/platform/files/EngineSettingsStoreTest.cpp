/*
 * Tests that settings survive from one store object to the next, which stands for a new run, and
 * that a failed write is reported without losing the value in memory.
 */
#include "platform/files/EngineSettingsStore.h"
#include "platform/files/FileAccess.h"
#include "support/FileTest.h"

namespace {

using SettingsStore = FileTest;

TEST_F(SettingsStore, KeepsValuesAcrossRunsUntilWiped) {
    EngineSettingsStore store;
    EXPECT_TRUE(store.setStringForKey("pushMsg", " <b>é 😀\n"));
    EXPECT_TRUE(store.setStringForKey("pushId", ""));
    EXPECT_TRUE(store.setBoolForKey("didRateGame", false));
    EXPECT_TRUE(store.setBoolForKey("deleted", true));
    EXPECT_TRUE(store.deleteValueForKey("deleted"));

    // The first store still exists, so its setters must already have written everything out.
    EngineSettingsStore nextRun;
    EXPECT_EQ(nextRun.getStringForKey("pushMsg"), " <b>é 😀\n");
    EXPECT_EQ(nextRun.getStringForKey("pushId", "default"), "");
    EXPECT_FALSE(nextRun.getBoolForKey("didRateGame", true));
    EXPECT_FALSE(nextRun.getBoolForKey("deleted"));

    EXPECT_TRUE(nextRun.wipe());
    EXPECT_TRUE(EngineSettingsStore().getBoolForKey("didRateGame", true));
}

TEST_F(SettingsStore, ReportsAFailedWriteAndMakesUpForItLater) {
    // The folder does not exist yet, which makes the write fail.
    files.setWritablePath(data.path("later"));
    EngineSettingsStore store;
    EXPECT_FALSE(store.setBoolForKey("flag", true));
    EXPECT_TRUE(store.getBoolForKey("flag"));

    createDirectories(data.path("later"));
    // The value equals the one in memory, yet it must be written again because the earlier write
    // failed.
    EXPECT_TRUE(store.setBoolForKey("flag", true));
    EXPECT_TRUE(EngineSettingsStore().getBoolForKey("flag"));
}

}  // namespace
