/*
 * Checks the life of a session: how it opens, stays alive, reopens its socket, is refused and
 * closes, and how it takes in chunked or damaged messages. A test sets the server's behaviour,
 * starts the client, lets the player's time run, and compares the request types the server
 * recorded with the connection's state and the logged notifications. What the server will do must
 * be set before the frame in which the client meets it, and a log must exist before the event it
 * should hear. A reopened socket shows as 300 and 301 without a new 100, which marks a session
 * that goes on.
 */
#include <random>

#include "core/app/AppSettings.h"
#include "core/device/Network.h"
#include "platform/net/EngineWebSocket.h"
#include "platform/net/TrustedAuthorities.h"
#include "support/ClientTest.h"

namespace {

using Session = ClientTest;

TEST_F(Session, OpensInOrderAndIsKeptAliveByPingsAlone) {
    const NotificationLog log{kNotificationServerTimeReceived, kNotificationSessionEstablished};
    connect();
    EXPECT_THAT(log.names(), ElementsAre(kNotificationServerTimeReceived, kNotificationSessionEstablished));
    EXPECT_THAT(requestTypes(), ElementsAre(100, 300, 301, 101, 109));
    EXPECT_EQ(OrbDataManager::getLanguage(), "en");

    const ClientRequest init = server.requests().front();
    EXPECT_EQ(init.id.size(), 13u);
    EXPECT_EQ(init.entry["store"], "GooglePlayStore");
    EXPECT_EQ(init.header["game"], "MQ");
    EXPECT_EQ(init.header["udid"], SampleGame::kUdid);
    EXPECT_EQ(init.header["messageType"], 2u);
    // The first request goes out before a connection has been named; the last ping below carries
    // "1".
    EXPECT_EQ(init.header["connection"], nullptr);

    server.forgetRequests();
    // Too early for a ping. With the next wait it makes 63.3 seconds, in which exactly eight
    // requests follow, all of them pings.
    player.wait(6.3f);
    EXPECT_THAT(requestTypes(), IsEmpty());
    player.wait(57);
    EXPECT_EQ(requestTypes(), std::vector(8, 310));
    EXPECT_EQ(server.requests().back().header["connection"], "1");
    EXPECT_EQ(server.requests().back().header["messageType"], 1u);
}

TEST_F(Session, AStopEndsItAndKeepsOneBackgroundTaskUntilTheServerAgrees) {
    connectAfresh();
    server.beLate(2);
    orb->stop();
    // A second stop must neither send a second 110 nor hold a second background task.
    orb->stop();
    // The late answer has not come yet, so the task must still be held.
    player.wait(1.5f);
    EXPECT_EQ(tasks.getNumOfBgTasks(), 1);
    waitForState(State::Closed);
    EXPECT_EQ(tasks.getNumOfBgTasks(), 0);
    player.wait(60);
    EXPECT_THAT(requestTypes(), ElementsAre(110));
    EXPECT_THAT(losses.names(), IsEmpty());
}

TEST_F(Session, ACutSocketIsReopenedAndWhatItLostIsSentAgain) {
    connectAfresh();
    server.local().cutConnections();
    // No frame has passed since the cut, so the save is accepted for a socket that is already
    // gone. It has to wait for the new one and follows 300 and 301.
    EXPECT_TRUE(OrbGame::get()->sendSavegame("payload", "digest", "timer", 12.9));
    player.wait(21);
    EXPECT_THAT(requestTypes(), ElementsAre(300, 301, 108));
    // The fraction of 12.9 is dropped, not rounded.
    EXPECT_EQ(server.store().getSave().value().timestamp, 12);
    EXPECT_EQ(connection().getState(), State::Established);
}

TEST_F(Session, FifteenSecondsOfSilenceReopenTheSocket) {
    connectAfresh();
    player.wait(30);
    // Fixes the moment of the last message heard. Counted from an earlier ping's answer, the
    // silence would end sooner than the 15.4 seconds expected.
    server.local().send(makePush({}));
    server.beSilent();
    EXPECT_NEAR(player.waitUntil([&] { return server.count(Request::FirstQueueConnect) == 1; }), 15.4, 0.3);
    // Only the socket is new; the session is not begun again.
    EXPECT_EQ(server.count(Request::SessionInit), 0);
}

TEST_F(Session, AServerThatCannotBeOpenedIsGivenUpAfterTwoMoreTries) {
    // The first failure is seen at once; the two reconnects ask for a close, so theirs are found by the time limit.
    const auto expectLossAfter = [&](double seconds) {
        const NotificationLog loss{kNotificationConnectionLost};
        // Each case gets a new client, so tries made in the case before cannot count towards its
        // limit.
        replaceClient();
        orb->start();
        EXPECT_NEAR(player.waitUntil([&] { return !loss.names().empty(); }, 90), seconds, 0.7);
        EXPECT_EQ(connection().getState(), State::Closed);
        EXPECT_FALSE(orb->isReconnecting());
    };
    player.phone().java().setInternetReachable(false);
    expectLossAfter(34);
    player.phone().java().setInternetReachable(true);

    server.goAway();
    expectLossAfter(57.5);
    server.behave();

    // Neither this nor the redirect below is undone within the test, so these two cases come last.
    TrustedAuthorities::clear();
    expectLossAfter(57.5);
    AppSettings::redirect("127.255.255.254");
    expectLossAfter(57.5);
    // Holds for all four cases together: none got as far as a first request.
    EXPECT_THAT(requestTypes(), IsEmpty());
}

TEST_F(Session, AServerThatOnlyAcceptsIsDialledAgainAndAgain) {
    server.beSilent();
    orb->start();
    player.wait(130);
    // The socket opens every time but nothing is answered, so each dial begins with a new 100.
    // Seven in 130 seconds is one about every 18.6 seconds, and none of this counts as a loss.
    EXPECT_EQ(requestTypes(), std::vector(7, 100));
    EXPECT_THAT(losses.names(), IsEmpty());

    server.behave();
    waitForState(State::Established, 25);
}

TEST_F(Session, TheServersRefusalsCloseItWithTheirNotifications) {
    struct Case {
        Request at;
        veskwire::variant message;
        const char* notification;
    };
    // Each case gives the request that is answered badly, the bad answer, and the one notification
    // it must end in.
    const Case cases[] = {
        {Request::SessionInit, makeResponse(Response::SessionStarted, "", {{"status", 2}}), kNotificationMustUpdate},
        {Request::SessionInit, makeResponse(Response::SessionStarted, "", {{"status", 115}}), kNotificationMustUpdate},
        {Request::FirstCommunication, makePush({}, {{"status", 123}, {"username", "x"}}), kNotificationUserBlocked},
        {Request::FirstCommunication, makePush(Response::OtherDevice), kNotificationOpenedOnAnotherDevice},
        {Request::FirstCommunication, makeResponse(Response::ClientDropped, ""), kNotificationConnectionLost},
        {Request::FirstCommunication, makeResponse(Response::Error, ""), kNotificationConnectionLost},
    };
    for (const Case& refusal : cases) {
        const NotificationLog log{kNotificationMustUpdate, kNotificationUserBlocked, kNotificationOpenedOnAnotherDevice,
                                  kNotificationConnectionLost, kNotificationSessionEstablished};
        server.behave();
        server.answer(refusal.at, [message = refusal.message](const ClientRequest& request) mutable {
            // The messages were built before any request existed, so the id is filled in here. The
            // lambda is mutable because it changes its own copy.
            message["header"]["requestId"] = request.id;
            return Messages{makePush(Response::ServerTime), message};
        });
        orb->start();
        player.wait(25);
        // The log also listens for an established session, so this shows that none was announced
        // before the refusal.
        EXPECT_THAT(log.names(), ElementsAre(refusal.notification));
        EXPECT_EQ(connection().getState(), State::Closed);
    }
    // The name came with the third case, the blocked user, and the three refusals after it have
    // left it in place.
    EXPECT_EQ(OrbDataManager::username, "x");
}

TEST_F(Session, AnswersOutOfOrderOrForOthersDoNotOpenIt) {
    server.answer(Request::SessionInit, [](const ClientRequest& request) {
        // Each message fails in its own way: the first SessionStarted comes before the server's
        // time, the second has a foreign id, and the last answers a request that was not made yet.
        return Messages{makeResponse(Response::SessionStarted, request.id), makePush(Response::ServerTime),
                        makeResponse(Response::SessionStarted, "another"),
                        makeResponse(Response::FirstCommunication, request.id)};
    });
    orb->start();
    player.wait(5);
    EXPECT_EQ(connection().getState(), State::SessionInitialised);
    EXPECT_EQ(send(Request::SavegameUpload), "");
}

TEST_F(Session, ANewUsernameReopensTheSocketAndGoesIntoEveryHeader) {
    server.answerWith(Request::FirstCommunication, Response::Username, {{"status", 112}, {"username", "robin"}});
    orb->start();
    player.wait(1);
    // The first four are the normal opening. The name then arrives, and 300 and 301 show the
    // socket being opened a second time.
    EXPECT_THAT(requestTypes(), ElementsAre(100, 300, 301, 101, 300, 301));
    EXPECT_EQ(server.requests().back().header["username"], "robin");
    EXPECT_EQ(connection().getState(), State::FirstCommunicationSent);
}

TEST_F(Session, ADeviceClockThatIsFarOffStallsNothing) {
    // The second round repeats the first offset, and the third puts the server's time back by 7200
    // seconds.
    for (const double offset : {3600.0, 3600.0, -3600.0}) {
        // SessionStarted is held back, so that the client has to wait five seconds with its clock
        // already moved.
        server.answer(Request::SessionInit, [offset](const ClientRequest&) {
            return Messages{makePush(Response::ServerTime, {{"serverTime", OrbTime::currentTimeLocal() + offset}})};
        });
        // Makes front() below this round's SessionInit, whose id the late answer needs.
        server.forgetRequests();
        orb->start();
        player.wait(5);
        EXPECT_FALSE(orb->isReconnecting());
        server.local().send(makeResponse(Response::SessionStarted, server.requests().front().id));
        waitForState(State::Established);

        send(Request::PushToken);
        player.wait(4.5f);
        double sentAt = 0;
        server.requests(Request::PushToken).at(0).entry["timestamp"].get(sentAt);
        // The request is stamped in server time at the moment of the call, 4.5 seconds ago. With
        // an offset of 3600 that is the local time plus 3595.5.
        EXPECT_NEAR(sentAt, OrbTime::currentTimeLocal() + offset - 4.5, 0.1);
    }
}

TEST_F(Session, NoCloseLeavesTheNextLoadingWaitingForAReconnect) {
    connect();
    server.goAway();
    player.step(2);
    ASSERT_TRUE(orb->isReconnecting());
    waitForState(State::SocketReconnecting, 20);
    // The stop has to fall while the flag is set. If it stayed set, the next loading would wait
    // for a reconnect that nobody makes.
    player.waitUntil([&] { return orb->isReconnecting(); });

    orb->stop();
    EXPECT_EQ(connection().getState(), State::Closed);
    EXPECT_FALSE(orb->isReconnecting());
    EXPECT_EQ(tasks.getNumOfBgTasks(), 0);
    server.behave();
    connect();
}

TEST_F(Session, ReachabilityIsTakenOverToTheGLThreadAndIgnoredAfterAClose) {
    // Silences the automatic answer, so that the test chooses the moment and the thread.
    player.phone().java().answer(JavaActivity::isInternetReachable, [] {});
    // The temporary jthread is joined at the end of the statement, so the answer has been given
    // from another thread when this returns.
    const auto answerFromJava = [] { std::jthread(Network::checkInternetReachabilityResponse, true); };
    orb->start();
    answerFromJava();
    // No socket may be opened on the answering thread; that happens in a later frame.
    EXPECT_EQ(WebSocketTraffic::ofClients().changing + WebSocketTraffic::ofClients().open, 0u);
    waitForState(State::Established);

    orb->start();
    connection().loseConnectionLater();
    player.step();
    // Arrives after the connection was given up, and must not open a socket.
    answerFromJava();
    player.wait(1);
    EXPECT_EQ(server.local().getTraffic().open, 0u);
}

TEST_F(Session, TheFifthErrorInARowIsReported) {
    connect();
    const NotificationLog log{kNotificationRequestsRejected};
    // Four errors, a 300 that starts the count afresh, and four more: eight in all, but never five
    // in a row. The Error after the loop is the fifth.
    for (const int type : {999, 999, 999, 999, 300, 999, 999, 999, 999}) {
        server.local().send(makeResponse(static_cast<Response>(type), ""));
    }
    player.step();
    EXPECT_THAT(log.names(), IsEmpty());
    server.local().send(makeResponse(Response::Error, ""));
    player.step();
    EXPECT_EQ(log.names().size(), 1u);
}

TEST_F(Session, ChunksAreJoinedAtEveryBoundary) {
    connect();
    const NotificationLog log{kNotificationSaveGameReceived};
    const auto saveOf = [](std::size_t length) {
        return makeResponse(Response::Savegame, "id", {{"savegame", std::string(length, 's')}});
    };
    // One byte short of a chunk, exactly one, exactly two, and two with a single byte left over.
    for (const std::size_t total : {kOrbChunkBytes - 1, kOrbChunkBytes, 2 * kOrbChunkBytes, 2 * kOrbChunkBytes + 1}) {
        // Starts 100 bytes below the wanted size to leave room for the rest of the message, then
        // grows until the packed whole reaches it.
        std::size_t length = total - 100;
        while (pack(saveOf(length)).size() < total) ++length;
        server.local().send(saveOf(length));
        player.wait(0.5f);
        EXPECT_EQ(log.lastObject<EngineDictionary>()->stringForKey("savegame").size(), length);
    }
}

TEST_F(Session, GarbageAndCutOffMessagesAreDropped) {
    connectAfresh();
    const NotificationLog log{kNotificationResponseReceived};
    // With the data last, a cut leaves a whole header and a good status.
    const veskwire::variant whole = makeResponse(Response::Savegame, "id", {{"status", 0}, {"x", "the save"}});
    // Byte 0x82 opens a MessagePack map of two pairs. Writing it by hand fixes their order.
    const std::string bytes = "\x82" + pack("header") + pack(whole["header"]) + pack("data") + pack(whole["data"]);
    for (std::size_t length = 0; length < bytes.size(); ++length) server.local().sendChunk(bytes.substr(0, length));

    // The fixed seed makes the noise the same in each run; a piece has 0 to 59 bytes.
    std::mt19937 random(7);
    for (int round = 0; round < 200; ++round) {
        std::string noise(random() % 60, 0);
        std::ranges::generate(noise, [&] { return static_cast<char>(random()); });
        server.local().sendChunk(noise);
    }
    server.local().send(veskwire::variant::array{1, 2});
    server.local().send(Data{{"header", 4}, {"data", "x"}});
    // Well-formed, but with an absurd time that must not move the clock.
    server.local().send(makePush(Response::ServerTime, {{"serverTime", 1e300}, {"requests", Messages{1, Data{}}}}));
    player.wait(1);
    EXPECT_THAT(log.names(), IsEmpty());
    EXPECT_NEAR(OrbTime::timeOffset, 0, 1);

    // The whole message must still be heard once, so nothing left over from the broken ones may be
    // joined to it.
    server.local().sendChunk(bytes);
    player.wait(1);
    EXPECT_EQ(log.names().size(), 1u);
    EXPECT_THAT(requestTypes(), IsEmpty());
}

TEST_F(Session, AMessageWithoutEndIsASocketError) {
    connectAfresh();
    for (int half = 0; half < 2; ++half) {
        // Either half is within the limit, but together they exceed it.
        server.local().sendChunk(std::string(EngineWebSocket::kMaxMessageBytes / 2 + 1, 'x'));
    }
    player.step(2);
    EXPECT_TRUE(orb->isReconnecting());
    player.wait(18);
    EXPECT_THAT(requestTypes(), ElementsAre(300, 301));
}

}  // namespace
