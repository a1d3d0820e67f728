/*
 * Calls the game's device, locale, network, publisher and analytics functions and checks what the
 * desktop answers in place of Java. File tests work on two folders: a writable one, and one with
 * shipped content that must stay as it is. Plain questions are answered by return value, but login
 * and reachability answer later through notifications, so those tests read a log before and after
 * running a frame. Where a call has no answer, the tests look at the state or the calls that the
 * Java side has kept.
 */
#include <filesystem>
#include <set>

#include "core/device/IosFunctions.h"
#include "core/device/Network.h"
#include "core/device/UserLocale.h"
#include "platform/base/EngineBoxes.h"
#include "platform/files/EngineSettingsStore.h"
#include "platform/java/EngineJniBridge.h"
#include "support/JavaSideTest.h"
#include "support/NotificationLog.h"

using testing::ElementsAre;
using testing::FieldsAre;
using testing::IsEmpty;

namespace {

using DesktopAnswers = JavaSideTest;

TEST_F(DesktopAnswers, FilesAreMadeCopiedAndRemoved) {
    content.write("art/logo.png", "shipped");
    EXPECT_TRUE(IosFunctions::createDirectory(data.path("saves/season/")));
    // Making a folder that already exists counts as success.
    EXPECT_TRUE(IosFunctions::createDirectory(data.path("saves/season/")));
    // The bare source name is looked up in the shipped content, and the doubled slash in the
    // target does no harm.
    EXPECT_TRUE(IosFunctions::copyItem("art/logo.png", data.path("saves//season/1.sav")));
    EXPECT_TRUE(IosFunctions::copyItem(data.path("saves/season/1.sav"), data.path("copy")));
    // A missing source must fail without touching the earlier copy, which is read next.
    EXPECT_FALSE(IosFunctions::copyItem(data.path("nothing"), data.path("copy")));
    EXPECT_EQ(data.read("copy"), "shipped");

    // Takes the subfolder and its file but leaves the folder itself, empty.
    EXPECT_TRUE(IosFunctions::removeAllFilesInDirectory(data.path("saves/")));
    EXPECT_TRUE(std::filesystem::is_empty(data.path("saves")));
    EXPECT_FALSE(IosFunctions::removeAllFilesInDirectory(data.path("nothing/")));
    EXPECT_TRUE(IosFunctions::removeFileOrDirectory(data.path("copy")));
    EXPECT_FALSE(IosFunctions::removeFileOrDirectory(data.path("copy")));
}

TEST_F(DesktopAnswers, NothingOutsideTheWritableFolderCanBeChanged) {
    const std::string shipped = content.write("art/logo.png", "shipped");
    const std::string own = data.write("own", "mine");
    // Paths through this link begin in the writable folder but end in the shipped content, so
    // links have to be resolved before a path is judged.
    std::filesystem::create_directory_symlink(content.path("art"), data.path("link"));
    // Starts with the writable folder's own path and then climbs out with "..", so comparing the
    // beginnings of the texts would let it through.
    const std::string climbing = data.path() + std::filesystem::relative(shipped, data.path()).string();

    for (const std::string& path : {shipped, climbing, data.path("link/logo.png"), content.path("art"),
                                    std::string("art/logo.png"), std::string()}) {
        EXPECT_FALSE(IosFunctions::removeFileOrDirectory(path)) << path;
        EXPECT_FALSE(IosFunctions::removeAllFilesInDirectory(path)) << path;
        // The source is a readable file of our own, so only the target can be the reason for
        // refusal.
        EXPECT_FALSE(IosFunctions::copyItem(own, path)) << path;
    }
    EXPECT_EQ(content.read("art/logo.png"), "shipped");
}

TEST_F(DesktopAnswers, ShippedContentInsideTheWritableFolderStays) {
    const std::string shipped = data.write("game/content/logo.png", "shipped");
    // Here the shipped content lies inside the writable folder, so being inside that folder is not
    // enough to allow a change.
    const DesktopFiles files(data.path(), data.path("game/content"));
    EXPECT_FALSE(files.removeFileOrDirectory(shipped));
    // Removing a parent folder would take the shipped content with it, so that is refused as well,
    // as is emptying the whole writable folder below.
    EXPECT_FALSE(files.removeFileOrDirectory(data.path("game")));
    EXPECT_FALSE(files.removeAllFilesInDirectory(data.path()));
    EXPECT_TRUE(data.holds("game/content/logo.png"));
}

TEST_F(DesktopAnswers, AShippedFolderIsListedByBareNames) {
    for (const char* name : {"texts/en/story.plist", "texts/en/menus.plist"}) content.write(name, "");
    // The names come back sorted, without their folder, although "story.plist" was written first.
    // A folder that does not exist gives an empty list.
    EXPECT_THAT(IosFunctions::getAllFilesInDirectory("texts/en"), ElementsAre("menus.plist", "story.plist"));
    EXPECT_THAT(IosFunctions::getAllFilesInDirectory("texts/xx"), IsEmpty());
}

TEST_F(DesktopAnswers, NumbersAreGroupedWithCommasOrDotsInEveryLanguage) {
    // The region can overrule the language: "de" groups with dots but "de_CH" with commas. Arabic
    // and an empty language take commas too. The number is exact as a float, whose step at this
    // size is 0.125, so the ".5" survives.
    const std::pair<const char*, const char*> cases[] = {
        {"en", "-1,250,000.5"},    {"de", "-1.250.000,5"},    {"fr", "-1.250.000,5"}, {"sv", "-1.250.000,5"},
        {"pt-BR", "-1.250.000,5"}, {"de_CH", "-1,250,000.5"}, {"ar", "-1,250,000.5"}, {"", "-1,250,000.5"}};
    for (const auto& [language, expected] : cases) {
        EXPECT_EQ(IosFunctions::formatNumberForLocale(language, -1'250'000.5f), expected) << language;
    }
    // Four digits are grouped as well, and a whole number gets no decimal part.
    EXPECT_EQ(IosFunctions::formatNumberForLocale("es", 2500), "2.500");
}

TEST_F(DesktopAnswers, DatesAndCapitalsFollowTheLanguage) {
    // This is 11:00 UTC on 15 June. Between UTC-12 and UTC+14 the local day is the 14th, 15th or
    // 16th, which is why the pattern below takes all three; the month is June everywhere.
    constexpr double kMidJune2025 = 1'749'985'200;
    EXPECT_EQ(IosFunctions::getLocalizedDateMonthYear(kMidJune2025, "en"), "June 2025");
    EXPECT_EQ(IosFunctions::getLocalizedDateMonthYear(kMidJune2025, "es"), "junio de 2025");
    EXPECT_THAT(IosFunctions::getLocalizedDateFullShort(kMidJune2025, "de"), testing::MatchesRegex("1[456]\\.06\\.25"));

    // One sharp s becomes two letters, so the result can be longer than the input, and the emoji
    // passes unchanged.
    EXPECT_EQ(IosFunctions::toUppercase("Zoë, straße 🌴"), "ZOË, STRASSE 🌴");
    // Turkish has a dotted capital I, so the language has to reach the conversion.
    EXPECT_EQ(DesktopLocale("tr").uppercase("i"), "İ");
    EXPECT_EQ(getUserCountryCodeISO3(), "USA");
    // With no region given, the country follows from the language.
    EXPECT_EQ(DesktopLocale("de").countryCodeIso3(), "DEU");
}

TEST_F(DesktopAnswers, TheDeviceAndItsUserOutlastARestartAndAWipe) {
    const std::string deviceId = IosFunctions::getUniqueDeviceIdentifier();
    // The flag shows that the wipe really happened, while the identifier has to survive it.
    EngineSettingsStore::get().setBoolForKey("flag", true);
    IosFunctions::clearUserDefault();
    EXPECT_FALSE(EngineSettingsStore::get().getBoolForKey("flag"));

    // A second instance over the same folders stands for a restart, so equal ids must come from
    // what is stored there.
    const DesktopJava restarted({data.path(), content.path()});
    EXPECT_EQ(IosFunctions::getUniqueDeviceIdentifier(), deviceId);
    EXPECT_EQ(restarted.getUser().userId, java.getUser().userId);
    EXPECT_NE(DesktopIdentity(TemporaryFolder().path()).getUserId(), java.getUser().userId);
    // The path names a file where a folder is needed, and the identity throws instead of going on
    // with an id that it could not keep.
    EXPECT_THROW(DesktopIdentity(data.write("a file", "")), std::runtime_error);
}

TEST_F(DesktopAnswers, UuidsDifferInTheirFirstThirteenCharacters) {
    std::set<std::string> requestIds;
    // Thirteen characters hold twelve hex digits and a dash, which is 48 bits, and they end just
    // before the fixed version digit. The set drops duplicates, so 500 entries mean 500 different
    // beginnings.
    for (int i = 0; i < 500; ++i) requestIds.insert(IosFunctions::generateUUID().substr(0, 13));
    EXPECT_EQ(requestIds.size(), 500u);
    EXPECT_THAT(IosFunctions::generateUUID(),
                testing::MatchesRegex("[0-9a-f]{8}-[0-9a-f]{4}-4[0-9a-f]{3}-[89ab][0-9a-f]{3}-[0-9a-f]{12}"));
}

TEST_F(DesktopAnswers, EveryLoginCheckIsAnsweredLaterAndSurvivesAReload) {
    NotificationLog log(
        {PalvexController::kUserStateChangedNotification, PalvexController::kUserAlreadyLoggedInNotification});
    PalvexController::checkUserAuth();
    PalvexController::checkUserAuth();
    // Drops the work queued for the GL thread, as a reload would; both checks must still be
    // answered in the next frame.
    threads.clear();
    EXPECT_THAT(log.names(), IsEmpty());

    runFrame();
    // The first answer logs the user in, so the second finds that user already there.
    EXPECT_THAT(log.names(), ElementsAre(PalvexController::kUserStateChangedNotification,
                                         PalvexController::kUserAlreadyLoggedInNotification));
    EXPECT_THAT(PalvexController::loggedInUser, testing::Not(IsEmpty()));
    EXPECT_EQ(getUserLanguageCode(), "en");

    // The new user reaches the controller without another login check.
    java.changeUser({.userId = "someone else"});
    runFrame();
    EXPECT_EQ(PalvexController::loggedInUser, "someone else");
}

TEST_F(DesktopAnswers, ReachabilityIsAnsweredLater) {
    NotificationLog log({"kNotificationHostReachabilityChecked"});
    Network::isHostNameReachable("a.example");
    EXPECT_THAT(log.names(), IsEmpty());
    runFrame();
    EXPECT_TRUE(log.lastObject<EngineBool>()->getValue());

    java.setInternetReachable(false);
    Network::isHostNameReachable("b.example");
    runFrame();
    EXPECT_FALSE(log.lastObject<EngineBool>()->getValue());
    // One notification for each question and no more.
    EXPECT_EQ(log.names().size(), 2u);
}

TEST_F(DesktopAnswers, AnalyticsAndNotificationsKeepTheirState) {
    // The call returns an optional, so comparing with false also fails if there was no answer at
    // all.
    EXPECT_EQ(EngineJniBridge::call(JavaDeltaDna::hasStarted), false);
    EngineJniBridge::call(JavaDeltaDna::start, "udid");
    EXPECT_EQ(EngineJniBridge::call(JavaDeltaDna::hasStarted), true);
    EngineJniBridge::call(JavaDeltaDna::stop);
    EXPECT_EQ(EngineJniBridge::call(JavaDeltaDna::hasStarted), false);

    // Semicolons part the notifications and bars part the fields, so this text holds two
    // notifications.
    EngineJniBridge::call(JavaNotificationHandler::scheduleNotifications, "Hi||60|1|0|Open;Ho||90|2|0|Open");
    EXPECT_THAT(java.getScheduledNotifications(), ElementsAre("Hi||60|1|0|Open", "Ho||90|2|0|Open"));
    EngineJniBridge::call(JavaNotificationHandler::cancelAllNotifications);
    EXPECT_THAT(java.getScheduledNotifications(), IsEmpty());
}

TEST_F(DesktopAnswers, OnlyTheLatestCallsAreKept) {
    constexpr size_t kKept = JavaAnswerTable::kCallsKeptPerMethod;
    // The calls are numbered from 0, so the five oldest, 0 to 4, are dropped and "5" becomes the
    // first one kept. The count still includes those dropped.
    for (size_t i = 0; i < kKept + 5; ++i) EngineJniBridge::call(JavaDeltaDna::sendEvent, std::to_string(i), "{}");

    const auto events = java.calls(JavaDeltaDna::sendEvent);
    EXPECT_EQ(events.size(), kKept);
    EXPECT_THAT(events.front(), FieldsAre("5", "{}"));
    EXPECT_EQ(java.callCount(JavaDeltaDna::sendEvent), kKept + 5);
}

}  // namespace
