#pragma once

#include <cmath>
#include <string>

#include "menus/home/CastCell.h"
#include "menus/home/MainMenuLayer.h"
#include "menus/hud/HudLayer.h"
#include "model/cast/CharacterState.h"
#include "model/prompts/TutorialController.h"
#include "platform/render/EngineSprite.h"
#include "platform/render/EngineTextureCache.h"
#include "support/ReadingTest.h"

/// The whole game on its home screen, with no tutorial or promotion left to come.
class HomeTest : public ReadingTest {
protected:
    using ReadingTest::ReadingTest;

    /// Long enough for any screen and the header's buttons to come or go.
    static constexpr float kSettleSeconds = 1.5f;

    /// Robin has met all the guests and read that many chapters.
    void launchHome(int chaptersRead = 1, const std::function<void(SeasonState&)>& prepare = {}) {
        launchToMainScreen([&](GameState& game) {
            TutorialController::get()->completeAllTutorials();
            SeasonState& begun = *game.getSeasonState(Sample::kSeason);
            for (CastState* member : begun.getCastStates())
                member->isIntroduced = member->getCharacterId() != Cast::Tova;
            for (int i = 0; i < chaptersRead; ++i) begun.advanceToNext(Sample::kFirstChapter + i);
            begun.crossPromoPopupShown = true;
            if (prepare) prepare(begun);
        });
        settle();
    }

    void settle() { player.wait(kSettleSeconds); }
    void tapAndSettle(std::string_view name) {
        player.tap(name);
        settle();
    }

    /// The photo that rests in the middle of the gallery's viewer, or 0.
    int photoInView() {
        for (EngineNode* node : player.shownNodes()) {
            const auto* sprite = dynamic_cast<EngineSprite*>(node);
            if (!sprite || std::abs(TestPlayer::centreOf(*sprite).x - 375) > 1) continue;
            for (int id = 9001; id <= 9004; ++id) {
                const std::string file = "reward_image_" + std::to_string(id) + "_view.png";
                if (sprite->getTexture() == EngineTextureCache::get().addImage(file)) return id;
            }
        }
        return 0;
    }

    /// On the Challenges screen, a locked ending explains itself, and a reached one opens its epilogue.
    void openTheEndingsOfChallenges() {
        tapAndSettle("seasonEndLocked");
        EXPECT_TRUE(player.sees("ENDING LOCKED"));
        player.tapText("Ok");
        settle();
        tapAndSettle("seasonEndFull");
        EXPECT_EQ(topScreen(), MenuType::SeasonEpilogueMenu);
    }

    static MainMenuLayer& home() { return *MainMenuLayer::get(); }
    /// Plain on the bare home screen.
    static MenuType topScreen() {
        const LuxLayer* top = HudLayer::get()->getTopActiveObject();
        return top ? top->getType() : MenuType::Plain;
    }
};
