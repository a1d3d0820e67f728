/*
 * Follows single requests from the call that makes them to the answer, failure or notification
 * that ends them. A test sets how the server treats a type of request, makes the call, lets the
 * player's time run, and then reads what the server recorded and which notifications were logged.
 * The fixture turns one call into a table of eight mishaps and runs each in a session of its own,
 * so one request type can be checked against all of them.
 */
#include <filesystem>

#include "backend/abtests/ABTestController.h"
#include "backend/client/OrbConnectionWS.h"
#include "core/json/Nesting.h"
#include "model/state/StateNotifications.h"
#include "support/ClientTest.h"

namespace {

class Requests : public ClientTest {
protected:
    /// A way for a request to go unanswered. `ask` makes it.
    struct Mishap {
        // Appears in failure traces, and expectOneNotice() compares it with "timed out" to choose
        // its wait, so it cannot be renamed in the table alone.
        std::string name;
        std::function<void()> happen;
    };

    // The lambdas copy what they use because they are returned in the table and run after this
    // call has ended, when references to the parameters would dangle.
    std::vector<Mishap> mishapsOf(Request type, Response answerType, std::function<void()> ask) {
        // The request must be ignored before it is asked. The server still records it, which lets
        // answeredWhileReconnecting read its id afterwards.
        const auto askInVain = [=, this] {
            server.ignore(type);
            ask();
            player.step(2);
        };
        // Type and status vary separately: the table pairs the expected type with status 2, and an
        // unexpected type with the good status 0.
        const auto answeredWith = [=, this](Response wrongType, int status) {
            return [=, this] {
                server.answerWith(type, wrongType, {{"status", status}});
                ask();
            };
        };
        // The request is still open when the message arrives, and the message does not carry its
        // id.
        const auto thenServerSends = [=, this](veskwire::variant message) {
            return [=, this] {
                askInVain();
                server.local().send(message);
            };
        };
        const auto refused = [=, this] {
            replaceClient();
            ask();
        };
        // The answer is packed with the open request's id while the server is still there. It is
        // then handed straight to the connection, since no socket is left to carry it.
        const auto answeredWhileReconnecting = [=, this] {
            askInVain();
            const std::string answer = pack(makeResponse(answerType, server.requests(type).back().id));
            server.goAway();
            waitForState(State::SocketReconnecting, 20);
            connection().webSocketMessage(OrbConnectionWS::getJsonStringFromMsgPack(answer));
        };
        return {{"refused", refused},
                {"timed out", askInVain},
                {"an error", answeredWith(Response::Error, 1)},
                {"a failure", answeredWith(answerType, 2)},
                {"another answer", answeredWith(Response::Acknowledged, 0)},
                {"dropped", thenServerSends(makeResponse(Response::ClientDropped, ""))},
                {"closed", thenServerSends(makePush(Response::OtherDevice))},
                {"answered while reconnecting", answeredWhileReconnecting}};
    }

    /// Each mishap ends in one `notification`, which comes in a later frame.
    void expectOneNotice(const std::vector<Mishap>& mishaps, const char* notification) {
        // Notices are counted twice: once when the first is due, and again 25 seconds later to
        // catch a second one.
        for (const Mishap& mishap : mishaps) {
            SCOPED_TRACE(mishap.name);
            // Undoes what the previous mishap did to the server, without which connect() could not
            // succeed.
            server.behave();
            orb->stop();
            connect();
            // Created after connect(), so nothing from the set-up is counted.
            const NotificationLog log{notification};
            mishap.happen();
            EXPECT_THAT(log.names(), IsEmpty());
            // When nothing at all comes back, only the time limit ends the request, so that case
            // gets 21 seconds. The others have a cause that is noticed within one.
            player.wait(mishap.name == "timed out" ? 21 : 1);
            EXPECT_EQ(log.names().size(), 1u);
            // Longer than the 21 seconds above, so a time limit still running for a request that
            // has already failed would show up as a second notice.
            player.wait(25);
            EXPECT_EQ(log.names().size(), 1u);
        }
    }
};

TEST_F(Requests, ALargeSaveGoesUpAndComesBackEqual) {
    std::string save;
    // Each piece has a new number, so lost or swapped parts would show. The quote, backslash and
    // line break need escaping in JSON, and é takes two bytes in UTF-8, so the first piece is 9
    // bytes long.
    for (int line = 0; save.size() < 200'000; ++line) save += std::to_string(line) + "+/=\"\\\né";
    // Without a session the save is turned down at once; the same call succeeds after connect().
    EXPECT_FALSE(ModelServer::get().sendSavegame(save, "digest", "timer", 100));
    connect();
    EXPECT_TRUE(ModelServer::get().sendSavegame(save, "digest", "timer", 100));

    const NotificationLog log{kNotificationSaveGameReceived};
    OrbLoading::get()->getSavegame(false, "", 5);
    player.wait(30);
    EXPECT_EQ(server.requests(Request::SavegameDownload).at(0).data(), (Data{{"clearSaveGame", false}}));
    ASSERT_EQ(log.names().size(), 1u);
    // Comparing inside EXPECT_TRUE keeps a failure from printing two texts of 200,000 bytes.
    EXPECT_TRUE(log.lastObject<EngineDictionary>()->stringForKey("savegame") == save);
    EXPECT_THAT(losses.names(), IsEmpty());
}

TEST_F(Requests, ASaveIsUploadedAgainOnlyIfItNeverArrived) {
    const auto saveUnchanged = [this] { game.saves->save("test", true, true); };
    const auto saveChanged = [&] {
        // Gives the next save other content than the last one, so that an upload is due.
        ++game.state->chaptersRead;
        saveUnchanged();
    };
    // Lets a first upload meet its fate, opens a new session with a server that behaves, and saves
    // the same state again. True means the client still counted that state as not uploaded.
    const auto uploadsAgainAfter = [&](const std::function<void()>& happen) {
        happen();
        player.wait(21);
        server.behave();
        orb->stop();
        connect();
        // Cleared after connect(), so only uploads that follow the save below are counted.
        server.forgetRequests();
        saveUnchanged();
        player.wait(1);
        return server.count(Request::SavegameUpload) > 0;
    };
    const Mishap mishaps[] = {{"timed out", [&] { server.ignore(Request::SavegameUpload); }},
                              {"a failure",
                               [&] {
                                   server.answerWith(Request::SavegameUpload, Response::Error, {{"status", 1}});
                               }},
                              {"a cut socket", [&] {
                                   server.goAway();
                                   player.step(2);
                               }}};

    connect();
    for (const Mishap& mishap : mishaps) {
        EXPECT_TRUE(uploadsAgainAfter([&] {
            mishap.happen();
            saveChanged();
        })) << mishap.name;
    }
    EXPECT_FALSE(uploadsAgainAfter(saveChanged));
    // The stop follows the save with no frame between them, and yet the save must not be sent
    // again.
    EXPECT_FALSE(uploadsAgainAfter([&] {
        saveChanged();
        orb->stop();
    }));
}

TEST_F(Requests, AChapterSaveThatThePhoneLostComesBackFromTheServer) {
    connect();
    game.beginSeason();
    game.finishChapter();
    const auto local = [] {
        return SaveGameController::loadLocalChapterSavegameInfo(Sample::kSeason, Sample::kFirstChapter);
    };
    const std::string digest = local().value().hash;
    // With the local file gone, only the server's copy can bring the digest back.
    std::filesystem::remove(SaveGameController::getChapterSavePath(Sample::kSeason, Sample::kFirstChapter));

    OrbGame::get()->requestConversationsSavesTable();
    player.wait(1);
    EXPECT_EQ(OrbDataManager::getChapterSaveStateUploadedHashAndTimestamp(Sample::kFirstChapter).first, digest);

    const NotificationLog log{kNotificationChapterSaveRefreshUI};
    game.saves->requestChapterSave(Sample::kFirstChapter);
    player.wait(30);
    ASSERT_EQ(log.names().size(), 1u);
    EXPECT_TRUE(log.lastObject<EngineBool>()->getValue());
    EXPECT_EQ(local().value().hash, digest);

    ModelServer::get().requestConversationsSavesDeletion({Sample::kFirstChapter});
    player.step();
    EXPECT_FALSE(server.store().getChapter(Sample::kFirstChapter));
}

TEST_F(Requests, TheShippedDesignDataIsCurrentUntilTheServerHasOther) {
    connect();
    EngineDictionary* hashes = game.profiles.getFileHashes();
    // The profiles' own hashes are completed with that of the parameters, the entry that is
    // published anew below.
    hashes->setObject(game.parameters.getParametersHash(), "parameters");
    const NotificationLog log{kNotificationServerDataInfoReceived};
    const auto outdatedFiles = [&] {
        OrbLoading::get()->getProfiles(hashes);
        player.wait(1);
        const EngineDictionary* profiles = log.lastObject<EngineDictionary>()->dictForKey("profiles");
        // The answer has an entry for each hash sent. An empty url marks a file that is current.
        EXPECT_EQ(profiles->count(), hashes->count());
        std::vector<std::string> urls;
        for (const auto& entry : *profiles) {
            const std::string url = profiles->dictForKey(entry.key)->stringForKey("url");
            if (!url.empty()) urls.push_back(url);
        }
        return urls;
    };
    EXPECT_THAT(outdatedFiles(), IsEmpty());
    server.publishDesignData("parameters", R"({"a": 1})");
    EXPECT_THAT(outdatedFiles(), ElementsAre(server.local().getContentAddress() + "/data/parameters.json"));
}

TEST_F(Requests, WhoeverAsksForAChapterSaveHearsBackOnce) {
    const auto ask = [&] { game.saves->requestChapterSave(Sample::kFirstChapter); };
    auto mishaps = mishapsOf(Request::ConversationSaveDownload, Response::ConversationSave, ask);
    const auto reloaded = [&] {
        ask();
        orb->stop();
        threads.clear();
    };
    // The name is not "timed out", so the notice must come within a second of the stop, although
    // no answer can arrive any more.
    mishaps.push_back({"stopped by a reload", reloaded});
    expectOneNotice(mishaps, kNotificationChapterSaveRefreshUI);
}

TEST_F(Requests, LoadingThatGetsNoAnswerLosesTheConnection) {
    game.shell.started = false;
    // Stays empty through all mishaps: neither an answer of the right type with a bad status nor
    // one that arrives during a reconnect may pass as loaded data.
    const NotificationLog answers{kNotificationServerDataInfoReceived, kNotificationSaveGameReceived};
    const auto askForProfiles = [] { OrbLoading::get()->getProfiles(EngineDictionary::create()); };
    const auto askForSave = [] { OrbLoading::get()->getSavegame(false, "digest", 1.5); };
    expectOneNotice(mishapsOf(Request::Profiles, Response::Profiles, askForProfiles), kNotificationConnectionLost);
    expectOneNotice(mishapsOf(Request::SavegameDownload, Response::Savegame, askForSave), kNotificationConnectionLost);
    EXPECT_THAT(answers.names(), IsEmpty());
}

TEST_F(Requests, LoadingThatIsStoppedLosesNothing) {
    connect();
    server.ignore(Request::Profiles);
    OrbLoading::get()->getProfiles(EngineDictionary::create());
    orb->stop();
    // Far beyond the 21 seconds after which an unanswered loading loses the connection, so the
    // stop must have ended that wait too.
    player.wait(60);
    EXPECT_THAT(losses.names(), IsEmpty());
}

TEST_F(Requests, DownloadReportsCarryTheirIdsAsNumbersOrTexts) {
    connectAfresh();
    OrbGame::get()->downloadVerificationFailed({7});
    OrbGame::get()->downloadVerificationDismissedErrors({"b.png", "a.png"});
    ModelServer::get().downloadVerificationRequiredErrors({9});
    player.step();
    // An assertion, because the lines below index three requests.
    ASSERT_THAT(requestTypes(), ElementsAre(1210, 1211, 1212));
    EXPECT_EQ(server.requests()[0].data(), (Data{{"missingIds", Messages{7u}}}));
    // The names were given as b, a and arrive sorted.
    EXPECT_EQ(server.requests()[1].data(), (Data{{"dismissedIds", Messages{"a.png", "b.png"}}}));
    EXPECT_EQ(server.requests()[2].data(), (Data{{"requestedIds", Messages{9u}}}));
}

TEST_F(Requests, ARequestWhoseTextCannotBeReadBackIsNotSent) {
    // The two escapes are halves of one surrogate pair and must become a single character. The
    // first half alone stands for no character, and the result is then empty.
    EXPECT_EQ(OrbConnectionWS::getMsgPackString(R"({"a":"\ud83d\ude00"})"), pack(Data{{"a", "😀"}}));
    EXPECT_EQ(OrbConnectionWS::getMsgPackString(R"({"a":"\ud83d"})"), "");

    connectAfresh();
    EngineDictionary* request = EngineDictionary::create();
    // Wraps the innermost dictionary kMaxNestingDepth times, which makes one level more than that
    // number. The request is refused, but the session survives.
    for (int depth = 0; depth < kMaxNestingDepth; ++depth) {
        EngineDictionary* outer = EngineDictionary::create();
        outer->setObject(request, "a");
        request = outer;
    }
    EXPECT_FALSE(connection().transmit(request));
    player.wait(1);
    EXPECT_THAT(requestTypes(), IsEmpty());
    EXPECT_THAT(losses.names(), IsEmpty());
}

TEST_F(Requests, AnABTestReachesTheSaveAndTheSettingsAndOutlastsAnEmptyAnswer) {
    const auto tests = makeManaged<ABTestController>();
    const NotificationLog log{ABTestController::kReceivedNotification};
    // The test arrives in the answer to an upload, so each call makes one upload and gives its
    // answer a second to arrive.
    const auto assign = [&](const Data& test) {
        server.answerWith(Request::SavegameUpload, Response::ABTests, {{"abtests", test}});
        send(Request::SavegameUpload);
        player.wait(1);
    };
    connect();
    assign({});
    EXPECT_FALSE(ModelServer::get().getABTest().isActive);

    assign({{"identifier", "t7"}, {"option", 0}, {"name", "hints"}});
    assign({});
    // One for each of the three answers, the empty ones included.
    EXPECT_EQ(log.names().size(), 3u);
    EXPECT_TRUE(ModelServer::get().getABTest().isActive);
    // Option 0 becomes group 1, here and in the text below. The empty answer that came last has
    // not cleared the test.
    EXPECT_EQ(game.state->abTestId + game.state->abTestName + game.state->abTestGroup, "t7hints1");
    EXPECT_EQ(ABTestController::getABTestData(), "t7_1");
}

}  // namespace
