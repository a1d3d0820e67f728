/*
 * Checks how the client sends, resends, stores and drops requests, using a server told to ignore,
 * delay or withhold its answers. Requests sent at once time out, while queued ones are kept in the
 * player's files and repeated until answered. Tests replace the client to imitate a restart, so
 * whatever goes out afterwards must have been read back from cache.orb or queue.orb.
 */
#include <filesystem>

#include "backend/client/OrbResponse.h"
#include "backend/requests/OrbSocial.h"
#include "support/ClientTest.h"

namespace {

using testing::HasSubstr;
using testing::Not;

class Caches : public ClientTest {
protected:
    // The result is false when the id is already queued.
    bool queue(const std::string& id, double timestamp) {
        return orb->queueMessage(OrbDataManager::createMessageRequest(Request::QueuedReport, id, timestamp));
    }
    // Joins ids in order of arrival, so with one-letter ids the string shows both order and
    // resends.
    std::string reportsSent() const {
        std::string ids;
        for (const ClientRequest& request : server.requests(Request::QueuedReport)) ids += request.id;
        return ids;
    }
};

TEST_F(Caches, AnImmediateRequestIsResentOnceAndThenTimesOut) {
    connect();
    server.ignore(Request::Installations);
    const std::string id = send(Request::Installations);
    const NotificationLog log{id, kNotificationResponseReceived};

    // Still one request at 19.9 seconds; by 20.9 the resend and the failure with status 6 have
    // both happened.
    player.wait(19.9f);
    EXPECT_EQ(server.count(Request::Installations), 1);
    player.wait(1);
    EXPECT_EQ(server.count(Request::Installations), 2);
    // A timeout is announced under the request's id alone; a real answer also posts
    // kNotificationResponseReceived.
    ASSERT_THAT(log.names(), ElementsAre(id));
    EXPECT_EQ(log.lastObject<OrbResponse>()->getStatus(), 6);

    // An answer arriving after the timeout must not be delivered, hence still one name.
    server.local().send(makeResponse({}, id));
    player.wait(30);
    EXPECT_EQ(log.names().size(), 1u);
    EXPECT_EQ(orbFile("cache.orb"), R"({"primary":[],"secondary":[],"requestsData":{}})");
}

TEST_F(Caches, ALateAnswerIsDeliveredOnceAndNothingIsResent) {
    connect();
    server.beLate(5);
    const std::string id = send(Request::Installations);
    const NotificationLog log{id, kNotificationResponseReceived};
    EXPECT_NEAR(player.waitUntil([&] { return !log.names().empty(); }), 5.1, 0.2);
    // Long enough to pass the 20-second mark, where a request wrongly kept would be resent.
    player.wait(30);
    EXPECT_THAT(log.names(), ElementsAre(id, kNotificationResponseReceived));
    EXPECT_EQ(server.count(Request::Installations), 1);
}

TEST_F(Caches, QueuedRequestsLeaveInBatchesByAgeAndAreResentForEver) {
    connect();
    server.ignore(Request::QueuedReport);
    // The letter's character code serves as timestamp, so a (97) is the oldest and the sending
    // order is alphabetical, whatever the queueing order.
    for (const char* id : {"c", "a", "b", "f", "e", "d"}) EXPECT_TRUE(queue(id, *id));
    EXPECT_FALSE(queue("a", 1));
    player.wait(10);
    // Five make a full batch; f waits until the push below lists those five.
    EXPECT_EQ(reportsSent(), "abcde");

    server.local().send(makePush({}, {{"requests", Messages{"a", "b", "c", "d", "e"}}}));
    player.wait(1);
    EXPECT_EQ(reportsSent(), "abcdef");

    server.local().send(makeResponse({}, "a"));
    server.forgetRequests();
    player.wait(55);
    // Three rounds: bcde, bcdef, bcdef. The answered a is gone, and f joins from the second round.
    EXPECT_EQ(reportsSent(), "bcdebcdefbcdef");
}

TEST_F(Caches, AnAcceptedRequestIsInItsFileWhenTheCallReturnsAndOutlivesARestart) {
    connect();
    server.beSilent();
    ASSERT_TRUE(queue("kept", 1));
    // No time passes between queueing and this check, so the write must happen within the call.
    EXPECT_THAT(orbFile("queue.orb"), HasSubstr("kept"));

    replaceClient();
    server.behave();
    server.forgetRequests();
    connect();
    player.wait(10);
    EXPECT_EQ(reportsSent(), "kept");
}

TEST_F(Caches, OnlyLastingRequestsSurviveARestartAndGoOutBeforeTheFirstCommunication) {
    connect();
    server.beSilent();
    send(Request::SavegameUpload);
    send(Request::UpdateIdsForSaveGame);
    for (const char* id : {"a", "b", "c", "d", "e", "f"}) queue(id, *id);
    player.wait(1);

    replaceClient();
    server.behave();
    server.forgetRequests();
    server.beLate(1);
    orb->start();
    player.wait(1.5f);
    // Answers take a second, so the first batch leaves before the connection is established.
    EXPECT_EQ(reportsSent(), "abcde");
    waitForState(State::Established);
    EXPECT_THAT(requestTypes(), ElementsAre(100, 300, 301, 1100, 1100, 1100, 1100, 1100, 1100, 226, 101));
}

TEST_F(Caches, AnswersWaitForTheGameToStartEvenAcrossARestart) {
    game.shell.started = false;
    connect();
    const std::string id = send(Request::Installations);
    const NotificationLog log{id};
    player.wait(1);
    // The answer has arrived but is being held back, so it has to survive the change of client.
    replaceClient();
    connect();
    EXPECT_THAT(log.names(), IsEmpty());

    game.shell.started = true;
    player.wait(1);
    EXPECT_THAT(log.names(), ElementsAre(id));
    EXPECT_EQ(orbFile("queue.orb"), R"({"queue":[],"inQueue":[]})");
}

TEST_F(Caches, EachPlayersFilesAreReadAtTheStartAndNoneBeforeAPlayerIsKnown) {
    queue("a", 1);
    AppPaths::reset();
    replaceClient();
    // With no player there is no file to use, so b stays in memory until start joins it with the
    // stored a.
    queue("b", 2);
    orb->stop();
    EXPECT_FALSE(isRegularFile("queue.orb"));

    AppPaths::setPlayer(SampleGame::kUdid);
    server.ignore(Request::QueuedReport);
    orb->start();
    player.wait(1);
    EXPECT_EQ(reportsSent(), "ab");

    const std::string firstPlayersFile = AppPaths::get().orbPath + "cache.orb";
    AppPaths::setPlayer("other");
    // Damaged input: entries of wrong types, an array for requestsData and a queue cut off
    // mid-key. The client must still connect and send nothing from it.
    player.data().write("other/orb/cache.orb", R"({"primary":[7,{"requestType":"x"}],"requestsData":[]})");
    player.data().write("other/orb/queue.orb", R"({"queue":[{"requ)");
    orb->stop();
    connect();
    EXPECT_EQ(reportsSent(), "ab");
    EXPECT_THAT(readWholeFile(firstPlayersFile).value(), HasSubstr(R"("requestId":"b")"));
}

TEST_F(Caches, ThePushTokenIsSentButNeverWritten) {
    connect();
    server.ignore(Request::PushToken);
    // An empty token is not sent, which is why one request is counted below.
    OrbSocial::get()->sendPushNotificationToken(EngineString::create(""), EngineString::create("en"));
    OrbSocial::get()->sendPushNotificationToken(EngineString::create("secret"), EngineString::create("en"));
    EXPECT_THAT(orbFile("queue.orb"), Not(HasSubstr("secret")));
    player.wait(5);
    EXPECT_THAT(orbFile("cache.orb"), Not(HasSubstr("secret")));
    ASSERT_EQ(server.count(Request::PushToken), 1);
    EXPECT_EQ(server.requests(Request::PushToken)[0].data(),
              (Data{{"token", "secret"}, {"platformId", 1u}, {"language", "en"}}));

    orb->stop();
    connect();
    // Although unanswered, the token request is not repeated on reconnecting.
    EXPECT_EQ(server.count(Request::PushToken), 1);
}

TEST_F(Caches, AnIdleConnectionWritesNothing) {
    connect();
    // Only bare directories are left, so any file found later was written while idle.
    std::filesystem::remove_all(player.data().path());
    createDirectories(AppPaths::get().orbPath);
    player.wait(120);
    // Proves the connection was active during the wait.
    EXPECT_GT(server.count(Request::Ping), 10);
    for (const auto& entry : std::filesystem::recursive_directory_iterator(player.data().path())) {
        EXPECT_TRUE(entry.is_directory()) << entry;
    }
}

}  // namespace
