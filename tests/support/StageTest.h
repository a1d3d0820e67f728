#pragma once

#include "model/host/ModelScreens.h"
#include "story/stage/StageHost.h"
#include "support/GameStateTest.h"
#include "support/ScreenTest.h"

class GameLayer;
class Model;

/// The sample's season, begun and being read, with all that places, characters and avatar pictures need. Make it a
/// member of any fixture that has a `TestPlayer`, and set the fields to play the reading controller.
class SampleStage : public SampleGame {
public:
    struct Reader : ModelScreens, StageHost {
        Reader();

        AutoManagedPtr<EngineRef> createContentController() override;
        void removeProfilePicture(int castId, int seasonId) override;
        int getActiveSeasonId() override { return seasonId; }
        bool shouldSkipExecute() override { return isSkipping; }
        std::optional<int> getActiveBonusConversationId() override { return bonusConversation; }
        bool canHeadshotsBeVisible() override { return allowsHeadshots; }

        int seasonId = Sample::kSeason;
        bool isSkipping = false;
        std::optional<int> bonusConversation;
        bool allowsHeadshots = true;
    };

    SampleStage();

    /// Stands a cast member at one side of the window, as the reading screen does.
    static Model* addActor(GameLayer& place, int characterId, bool onTheLeft);

    Reader reader;
};

class StageTest : public ScreenTest {
protected:
    explicit StageTest(const EngineSize& screenSize = TestPlayer::kReferenceScreen) : ScreenTest(screenSize) {}

    /// Shows one of the sample's places with the camera on a spot.
    GameLayer* showPlace(int placeId, int spot = 0, const std::vector<std::string>& occasions = {});

    SampleStage game;
};
