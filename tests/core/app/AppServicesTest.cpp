/*
 * Checks the process-wide services of the app: the current-instance slot, the installed shell, the
 * paths of the player and the settings. They share static state, so the path tests reset it when
 * they finish, and each settings test first sets or loads what it compares with.
 */
#include <gmock/gmock.h>

#include "core/app/AppPaths.h"
#include "core/app/AppSettings.h"
#include "core/app/ApplicationShell.h"
#include "core/app/Current.h"
#include "platform/files/FileAccess.h"
#include "support/FileTest.h"
#include "support/TestPaths.h"

namespace {

using AppServices = FileTest;

TEST_F(AppServices, AControllerStaysCurrentWhenItsPredecessorDies) {
    struct Controller : Current<Controller> {};
    auto first = std::make_unique<Controller>();
    auto second = std::make_unique<Controller>();
    // The newer controller took the slot when it was built, so the death of the older one must not
    // empty it; the death of the holder does.
    first.reset();
    EXPECT_EQ(Controller::get(), second.get());
    second.reset();
    EXPECT_EQ(Controller::get(), nullptr);
}

TEST_F(AppServices, ASpareInstanceDoesNotTakeTheSlot) {
    struct State : Current<State, BecomesCurrent::WhenTold> {};
    State live;
    live.makeCurrent();
    const State spare;
    EXPECT_EQ(State::get(), &live);
}

TEST_F(AppServices, TheDefaultShellReturnsWhenTheInstalledOneDies) {
    {
        struct : ApplicationShell {
            bool isGameStarted() const override { return true; }
        } shell;
        // The shell lives in this inner scope, and its destruction alone has to bring the default
        // back.
        ApplicationShell::install(&shell);
        EXPECT_TRUE(ApplicationShell::get().isGameStarted());
    }
    EXPECT_FALSE(ApplicationShell::get().isGameStarted());
}

TEST_F(AppServices, PlayersShareDownloadsButNotTheirRoot) {
    AppPaths::reset();
    EXPECT_EQ(AppPaths::get().downloadsPath, "");
    EXPECT_TRUE(AppPaths::setPlayer("one"));
    // The result tells whether the player changed, so repeating the same id gives false.
    EXPECT_FALSE(AppPaths::setPlayer("one"));
    EXPECT_TRUE(AppPaths::setPlayer("two"));
    EXPECT_EQ(AppPaths::get().orbPath, data.path("two/orb/"));
    EXPECT_EQ(AppPaths::get().downloadsPath, data.path("downloads/"));
    AppPaths::reset();
}

TEST_F(AppServices, NoPlayerIdLeadsOutOfAFolderOfItsOwn) {
    for (const char* udid : {".", "..", "../other", "one/../two"}) {
        EXPECT_TRUE(AppPaths::setPlayer(udid));
        const std::string folder = AppPaths::get().rootPath.substr(files.getWritablePath().size());
        // The first dot or slash must be the final character, as in "abc/", where it is index 3 of
        // 4. That leaves one plain folder name.
        EXPECT_EQ(folder.find_first_of("./"), folder.size() - 1) << udid;
    }
    AppPaths::reset();
}

TEST_F(AppServices, TheShippedKeysNeverChange) {
    files.setDefaultResourceRootPath(TestPaths::content());
    std::string problem;
    ASSERT_TRUE(AppSettings::load(problem)) << problem;
    // The values are spelled out so that an edit to the shipped settings fails here.
    EXPECT_EQ(AppSettings::get().defaultSaveKey, "MossyRiverpebbles");
    EXPECT_EQ(AppSettings::get().saveDigestKey, "q7Lg");
    EXPECT_EQ(AppSettings::get().profilesDigestKey, "v3N");
}

TEST_F(AppServices, FaultySettingsAreNamedAndChangeNothing) {
    AppSettings::set({.contentAddress = "https://before/"});
    std::string shortKey = readWholeFile(TestPaths::content() + AppSettings::kFileName).value();
    // Removing one character leaves a key of three, which the length check must report by name.
    shortKey.erase(shortKey.find("q7Lg"), 1);

    const std::pair<std::string, const char*> cases[] = {
        {"{", "is not JSON"}, {R"({"serverHost":5})", "serverHost"}, {shortKey, "4 characters for saveDigestKey"}};
    for (const auto& [text, complaint] : cases) {
        content.write(AppSettings::kFileName, text);
        std::string problem;
        EXPECT_FALSE(AppSettings::load(problem));
        EXPECT_THAT(problem, testing::HasSubstr(complaint));
        // Each failed load keeps the earlier settings. The trailing slash was already dropped by
        // set.
        EXPECT_EQ(AppSettings::get().contentAddress, "https://before");
    }
}

}  // namespace
