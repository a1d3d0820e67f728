/*
 * Runs the desktop's file downloader against a loopback server and checks both what it reports and
 * what it leaves in the writable folder. Requests go through the JNI bridge and come back through
 * onDownloadFinished, paired with a success flag, into a list that the fixture keeps. Downloads
 * run beside the test, so a test must call awaitReports before it looks at results or files.
 */
#include <filesystem>
#include <thread>

#include "core/crypto/Digests.h"
#include "desktop/java/CannedServer.h"
#include "platform/java/EngineJniBridge.h"
#include "platform/net/TrustedAuthorities.h"
#include "server/Certificate.h"
#include "support/JavaSideTest.h"

using testing::Each;
using testing::ElementsAre;
using testing::Pair;
using testing::UnorderedElementsAre;
using veskutils::encryption::md5;

namespace {

// 300,008 bytes with a zero byte near the end: code that took it for a C string would lose the
// last eight.
const std::string kChapter = std::string(300'000, 'x') + '\0' + "the end";

class Downloads : public JavaSideTest {
protected:
    using Reports = std::vector<std::pair<DownloadRequest, bool>>;

    Downloads() {
        // The thread is noted while the fixture is built, and each report must arrive on that same
        // one, so the list needs no lock.
        java.onDownloadFinished = [this, glThread = std::this_thread::get_id()](const auto& request, bool succeeded) {
            EXPECT_EQ(std::this_thread::get_id(), glThread);
            reports.emplace_back(request, succeeded);
        };
    }
    // The authorities are shared by the whole process, so one left behind would change the outcome
    // of later tests.
    ~Downloads() override { TrustedAuthorities::clear(); }

    DownloadRequest request(const std::string& url, const std::string& digest = {},
                            const std::string& name = "chapter") {
        // The returned copy holds the same values that cross the bridge, so a test can compare it
        // with the report.
        DownloadRequest wanted{url, data.path("downloads/"), name, digest, 2};
        EngineJniBridge::call(JavaFileDownloader::downloadFromURL, url, wanted.directory, name, digest, wanted.retry);
        return wanted;
    }

    // Pumps only once nothing is downloading, so that the last report is not missed. The exchange
    // leaves the list empty for the next round.
    Reports awaitReports() {
        while (java.isDownloading()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
        java.pump();
        return std::exchange(reports, {});
    }

    Reports reports;
    // "/moved" leads to the chapter by a relative address, "/gone" carries a body that must not be
    // kept as the file, and "/cut" hangs up after 1,000 bytes, headers included.
    CannedServer server{
        {{"/chapter", CannedServer::ok(kChapter)},
         {"/moved", "HTTP/1.1 302 Found\r\nLocation: /chapter\r\nConnection: close\r\nContent-Length: 0\r\n\r\n"},
         {"/gone", "HTTP/1.1 404 Not Found\r\nConnection: close\r\nContent-Length: 4\r\n\r\ngone"},
         {"/cut", CannedServer::ok(kChapter).substr(0, 1000)}}};
};

TEST_F(Downloads, AFileArrivesUnderItsNameAndIsReportedOnce) {
    const DownloadRequest checked = request(server.url("/chapter"), md5(kChapter), "checked");
    const DownloadRequest unchecked = request(server.url("/moved"), "", "unchecked");

    // The two may finish in either order.
    EXPECT_THAT(awaitReports(), UnorderedElementsAre(Pair(checked, true), Pair(unchecked, true)));
    EXPECT_TRUE(data.read("downloads/checked") == kChapter);
    EXPECT_TRUE(data.read("downloads/unchecked") == kChapter);
}

TEST_F(Downloads, AFailureLeavesNoFileAndRepeatsTheRequest) {
    // In turn: a wrong digest, an error status, a body cut short, a refused connection, a file
    // address whose target exists, and no address.
    const std::pair<std::string, std::string> cases[] = {{server.url("/chapter"), md5("something else")},
                                                         {server.url("/gone"), ""},
                                                         {server.url("/cut"), ""},
                                                         {"http://localhost:1/refused", ""},
                                                         {"file://" + content.write("secret", "secret"), ""},
                                                         {"", ""}};
    for (const auto& [url, digest] : cases) {
        const DownloadRequest wanted = request(url, digest);
        EXPECT_THAT(awaitReports(), ElementsAre(Pair(wanted, false))) << url;
        // Not even the folder may stay behind.
        EXPECT_FALSE(data.holds("downloads")) << url;
    }
}

TEST_F(Downloads, ANameCannotClimbOutOfTheWritableFolder) {
    // The relative path climbs out of the downloads folder into the content folder.
    request(server.url("/chapter"), "", std::filesystem::relative(content.path("planted"), data.path("downloads")));
    EXPECT_THAT(awaitReports(), ElementsAre(Pair(testing::_, false)));
    EXPECT_FALSE(content.holds("planted"));
}

TEST_F(Downloads, OneNameMayBeAskedForManyTimesAtOnceAndAFailureSparesIt) {
    // All twenty aim at one file and each is checked against the digest, so they must not mix
    // their bytes.
    for (int i = 0; i < 20; ++i) request(server.url("/chapter"), md5(kChapter));
    const Reports all = awaitReports();
    EXPECT_EQ(all.size(), 20u);
    EXPECT_THAT(all, Each(Pair(testing::_, true)));

    request(server.url("/cut"));
    awaitReports();
    EXPECT_TRUE(data.read("downloads/chapter") == kChapter);
    // One entry means that neither the twenty downloads nor the failed one left a partial file
    // beside the chapter.
    EXPECT_EQ(std::ranges::distance(std::filesystem::directory_iterator(data.path("downloads"))), 1);
}

TEST_F(Downloads, AStopFailsWhatIsUnfinishedButNotWhatFollows) {
    // The server has no such path, so these wait until they are stopped.
    for (int i = 0; i < 10; ++i) request(server.url("/silent"));
    // Once this thread has slept, some are running and the others wait for their turn.
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
    EngineJniBridge::call(JavaFileDownloader::stopAllDownloads);
    const DownloadRequest later = request(server.url("/chapter"));

    Reports all = awaitReports();
    ASSERT_EQ(all.size(), 11u);
    // The ten stopped requests are reported ahead of the one made after the stop.
    EXPECT_THAT(all.back(), Pair(later, true));
    all.pop_back();
    EXPECT_THAT(all, Each(Pair(testing::_, false)));
}

TEST_F(Downloads, ASecureServerNeedsATrustedAuthorityAndItsOwnName) {
    const Certificate certificate = Certificate::makeFor("localhost");
    const CannedServer secure({{"/chapter", CannedServer::ok(kChapter)}}, &certificate);
    const auto arrives = [&](const std::string& host) {
        request(secure.url("/chapter", host));
        return awaitReports().at(0).second;
    };

    EXPECT_FALSE(arrives("localhost"));
    TrustedAuthorities::add(certificate.certificatePem);
    EXPECT_TRUE(arrives("localhost"));
    // The address reaches the same server, but the certificate was made for "localhost", so trust
    // in its authority is not enough.
    EXPECT_FALSE(arrives("127.0.0.1"));
}

}  // namespace
