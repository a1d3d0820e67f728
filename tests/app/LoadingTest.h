#pragma once

#include "app/loading/LoadingScene.h"
#include "app/loading/LoadingState.h"
#include "core/app/AppPaths.h"
#include "core/codec/Encoder.h"
#include "core/device/JavaClasses.h"
#include "core/json/JsonConverter.h"
#include "model/save/SaveFormat.h"
#include "platform/files/FileAccess.h"
#include "story/scene/GameScene.h"
#include "support/GameTest.h"
#include "support/Json.h"
#include "support/TestPaths.h"

/// The whole game, for tests that look into its loading. A new game ends on the main screen too: its season is begun
/// at the last moment, so that neither the intro nor a chapter opens.
class LoadingTest : public GameTest {
protected:
    using State = LoadingScene::State;
    using Request = OrbRequestType;
    using Response = OrbResponseType;

    explicit LoadingTest(const EngineSize& screenSize = TestPlayer::kReferenceScreen,
                         const std::string& locale = "en_US")
        : GameTest(screenSize, locale) {
        EngineNotificationCenter::get().addObserver(this, &LoadingTest::onProgress,
                                                    LoadingState::kProgressNotification);
    }

    ~LoadingTest() override { EngineNotificationCenter::get().removeAllObservers(this); }

    static LoadingScene& machine() { return *application().getLoadingScene(); }
    static int percentage() { return machine().getCurrentState()->getPercentage(); }
    static std::string playerFolder() { return AppPaths::get().rootPath; }

    /// What the uploads of the save gave as their reasons.
    std::vector<std::string> uploadReasons() const {
        std::vector<std::string> reasons;
        for (const ClientRequest& upload : server.requests(Request::SavegameUpload)) {
            reasons.push_back(upload.data()["type"].get<std::string>());
        }
        return reasons;
    }

    /// Has the server offer the shipped parameters or downloads list, with these keys replaced.
    void publishChanged(const std::string& name, const std::string& changes) {
        EngineValueMap values = jsonMap(changes);
        values.merge(jsonMap(readWholeFile(TestPaths::content() + name + ".json").value()));
        server.publishDesignData(name, JsonConverter::strFromValueMap(values, true));
    }

    /// Leaves a save on the server that is later than the local one, and has read this many chapters.
    void playOnAnotherDevice(int chaptersRead, const std::string& version) {
        // The server keeps one save, and one thread at a time: an upload of this device still on its way could land
        // over the other device's.
        player.awaitBackgroundWork();
        const int ownChapters = std::exchange(state().chaptersRead, chaptersRead);
        std::string json = encodedSave();
        state().chaptersRead = ownChapters;
        // That game was never taken over from this one's.
        const std::string takenOver = R"(,"takenOverFrom":[)";
        if (const std::size_t at = json.find(takenOver); at != std::string::npos) {
            json.erase(at, json.find(']', at) + 1 - at);
        }

        const std::string versionKey = R"("lastInstallVersion":")";
        const std::size_t start = json.find(versionKey) + versionKey.size();
        json.replace(start, json.find('"', start) - start, version);
        const double now = Clock::get().wallSeconds();
        const double later = now + 1000;
        const std::string hash = SaveGameController::getHash(json, true);
        const std::string payload = SaveGameController::compressSavegame(SaveFormat::joinRecord({hash, json, later}));
        // The server keeps the upload whose request is the later. The game reckons the time of its own requests from
        // the server's, through a message that may or may not have waited a frame, so one made in this frame can come
        // out a hair after `now`. Half a frame on, this one follows every upload of this frame, and goes before those
        // of the next.
        ASSERT_TRUE(server.store().putSave({payload, hash, later, now + TestPlayer::kFrameSeconds / 2}));
    }

    /// Each new percentage, over all launches.
    std::vector<int> progress;

private:
    void onProgress() {
        if (progress.empty() || progress.back() != percentage()) progress.push_back(percentage());
        if (percentage() < 100 || GameState::findSeason(Sample::kSeason)) return;

        beginSeason(state());
        state().introCutsceneShown = true;
    }

    static std::string encodedSave() {
        Encoder encoder;
        encoder.encodeData(*SaveGameController::get());
        return encoder.createString().value();
    }
};
