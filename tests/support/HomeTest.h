#pragma once

#include "menus/home/CastCell.h"
#include "menus/home/MainMenuLayer.h"
#include "menus/hud/HudLayer.h"
#include "model/cast/CharacterState.h"
#include "model/prompts/TutorialController.h"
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

    static MainMenuLayer& home() { return *MainMenuLayer::get(); }
    /// Plain on the bare home screen.
    static MenuType topScreen() {
        const LuxLayer* top = HudLayer::get()->getTopActiveObject();
        return top ? top->getType() : MenuType::Plain;
    }
};
