// Leaves a chapter for the main menu, ends one, and shows what the main menu has kept for afterwards.

#include "backend/analytics/AnalyticsController.h"
#include "backend/analytics/AppsFlyerController.h"
#include "core/events/GameEvents.h"
#include "core/publisher/PalvexController.h"
#include "menus/home/MainMenuLayer.h"
#include "menus/hud/HudHeader.h"
#include "menus/hud/HudLayer.h"
#include "menus/popups/CrossPromoPopup.h"
#include "model/data/Parameters.h"
#include "model/prompts/AppRater.h"
#include "model/prompts/TutorialController.h"
#include "model/records/TutorialProfile.h"
#include "model/save/SaveGameController.h"
#include "model/save/SaveReason.h"
#include "model/season/ConversationState.h"
#include "model/season/SeasonState.h"
#include "model/state/GameState.h"
#include "model/state/ReadingNotifications.h"
#include "platform/base/EngineDictionary.h"
#include "platform/base/EngineNotificationCenter.h"
#include "platform/scene/EngineDirector.h"
#include "reading/recap/ChapterCompletedMenu.h"
#include "reading/screen/ConversationMenu.h"
#include "story/engine/StoryEngine.h"
#include "story/flow/StoryReadingController.h"
#include "story/scene/GameScene.h"
#include "story/stage/GameLayer.h"
#include "ui/sound/SoundNotifications.h"

namespace {

constexpr const char* kCrossPromoSection = "crossPromo";
constexpr int kNoEndCard = -1;

void keepNotes(const StoryEngine& engine, SeasonState& season) {
    for (const std::string& key : engine.getNotesToSave()) {
        if (const auto note = engine.getNotes().find(key); note != engine.getNotes().end()) {
            season.notes[key] = note->second;
        }
    }
}

/// Records the season's ending if this chapter has reached it, and gives that ending's number.
int settleSeasonEnd(SeasonState& season) {
    if (season.isShowRecapEndChapterCondtionMet()) {
        AnalyticsController::popUpShown("End of the season", "Congratulations! Replay to find another ending.", "");
        season.updateSeasonEndData();
        return season.currentSeasonEndIndex + 1;
    }
    if (!season.isNextConversationAvailable()) season.crossPromoPopupShown = false;
    return kNoEndCard;
}

void undoReadingDisplay() {
    if (GameLayer* layer = GameScene::get()->getCurrentLayer()) layer->setOpacity(EngineNode::kOpaque);
    if (HudHeader* header = HudHeader::get()) header->setTouchEnabled(true);
}

void writeChapterSave(SeasonState& season, int conversationId) {
    if (SaveGameController* saves = SaveGameController::get()) {
        saves->saveChapterState(season.generateChapterSaveState(), season.seasonId, conversationId);
    }
    season.chaptersSavedThisSession.insert(conversationId);
}

void inviteToRate(const SeasonState& season) {
    AppRater* rater = AppRater::get();
    if (!rater || !Parameters::get() || !Parameters::get()->isLoaded()) return;
    rater->checkRating(season.conversationsRead(),
                       valueMapForKey(Parameters::getSection(AppRater::kSettingsKey), AppRater::kPopupTextsKey));
}

void showTutorialOnce(TutorialType type) {
    TutorialController& tutorials = *TutorialController::get();
    if (!tutorials.wasTutorialShown(type)) tutorials.showTutorial(type, {}, false, true);
}

}  // namespace

// Leaving

void StoryReadingController::pauseStory() {
    stopObservingDownloads();
    if (!active) return;

    if (StoryEngine* engine = getEngine()) {
        const bool hasBegun = getActiveConversationState()->placeId >= 0;
        if (hasBegun && !isBonusConversation()) AnalyticsController::chapterDropped(engine->getIndex());
        if (SaveGameController* saves = SaveGameController::get()) saves->save(SaveReason::kPauseStory);

        engine->stop();
        if (ConversationMenu* menu = engine->getMenu()) {
            menu->setVisible(false);
            menu->exitMenu();
        }
    }
    active = false;
    skipping = false;
    GameState::get()->isReading = false;
}

void StoryReadingController::onReturnFromChapter() {
    const GameLayer* layer = GameScene::get()->getCurrentLayer();
    if (!layer || !layer->isMoving()) leaveChapter();
}

void StoryReadingController::leaveChapter() {
    const bool wasIdle = !active;
    pauseStory();
    GameScene::get()->pauseStory(true);
    HudLayer::get()->getStoryNode()->removeAllChildren();
    EngineNotificationCenter::get().postNotification(kNotificationReturnFromChapter);
    showMainMenu();
    if (wasIdle) EngineDirector::get().purgeCachedData();
}

void StoryReadingController::showMainMenu() {
    HudLayer::get()->setupForMainDisplay();
    EngineNotificationCenter::get().postNotification(kNotificationMainMenuShown);
}

// Ending

void StoryReadingController::endConversation() {
    const AutoManagedPtr<SeasonState> season = getActiveSeasonState();
    const AutoManagedPtr<StoryEngine> engine = getEngine();
    if (!engine) return;
    const int index = season->conversationIndex;
    const bool isBonus = isBonusConversation();

    engine->stop();
    keepNotes(*engine, *season);
    recordCompletion(*season, isBonus);
    AnalyticsController::endCardShown(settleSeasonEnd(*season), seasonId);

    undoReadingDisplay();
    if (isBonus) {
        leaveChapter();
    } else {
        AppsFlyerController::logChapterCompleted(index);
        showEndScreen();
    }
    sendConversationEndNotification(seasonId);
    if (ConversationMenu* menu = engine->getMenu()) menu->finish();

    if (!isBonus) writeChapterSave(*season, conversationId);
    season->removeConversationStateForId(conversationId);
    conversationId = kNone;
    active = false;
    skipping = false;
    if (SaveGameController* saves = SaveGameController::get()) saves->save(SaveReason::kEndStory, false, true);

    GameScene::get()->pauseStory(false);
    inviteToRate(*season);
    PalvexController::checkUserAuth();
}

void StoryReadingController::recordCompletion(SeasonState& season, bool isBonus) const {
    GameState& game = *GameState::get();
    if (!game.isConversationPassed(conversationId)) {
        game.setConversationPassed(conversationId);
        game.addChaptersRead(1);
    }
    if (isBonus) {
        AnalyticsController::bonusSceneCompleted();
    } else {
        AnalyticsController::chapterCompleted();
        season.advanceToNext(conversationId);
    }
}

void StoryReadingController::showEndScreen() {
    GameState::get()->isReading = false;
    const SeasonState* season = GameState::findSeason(seasonId);
    if (EngineNode* screen = season ? ChapterCompletedMenu::create(seasonId, season->conversationIndex) : nullptr) {
        screen->setName(HudLayer::kChapterCompletedName);
        HudLayer::get()->getStoryNode()->addChild(screen);
    } else {
        leaveChapter();
        EngineNotificationCenter::get().postNotification(kNotificationChapterCompletedClosed);
    }
}

void StoryReadingController::sendConversationEndNotification(int season) {
    EngineDictionary* details = EngineDictionary::create();
    details->setObject(season, kEventProfileIdKey);
    details->setObject(1, kEventAmountKey);
    EngineNotificationCenter::get().postNotification(kNotificationConversationEnded, details);
}

// Back on the main menu

void StoryReadingController::showPopups(int season) {
    const SeasonState* state = GameState::findSeason(season);
    if (MainMenuLayer* home = MainMenuLayer::get()) {
        if (state && state->showRecap) home->showRecapIfPossible();
        if (home->getCastIds().size() > 1) showTutorialOnce(TutorialType::CastView);
    }
    if (!state) return;

    if (state->hasAnyAchievementLeveledUp()) showTutorialOnce(TutorialType::AchievementsAndSoftCurrency);
    const bool isPromoDue = canShowCrossPromoAfterChapter(season) || canShowCrossPromoOnSeasonEnd(season);
    if (isPromoDue && !state->crossPromoPopupShown) HudLayer::get()->showMenu(CrossPromoPopup::create(season), true);
}

bool StoryReadingController::canShowCrossPromoAfterChapter(int season) const {
    const int chapters = intForKey(Parameters::getSection(kCrossPromoSection), "showAfterChapter");
    const SeasonState* state = GameState::findSeason(season);
    return chapters > 0 && state && state->conversationIndex >= chapters;
}

bool StoryReadingController::canShowCrossPromoOnSeasonEnd(int season) const {
    const SeasonState* state = GameState::findSeason(season);
    return boolForKey(Parameters::getSection(kCrossPromoSection), "showAfterEndGame") && state && state->isFinished();
}

bool StoryReadingController::canShowMainMenuPopups() const {
    const GameState* game = GameState::get();
    return GameScene::get() && !active && game && game->isMainMenuActivated && game->hasSeenMainMenu;
}
