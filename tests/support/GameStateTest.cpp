/*
 * Sets up a saved game on the sample design data and plays it without a screen, so that tests can
 * compare what is saved with what is loaded. The constructor puts the settings, the player's
 * identity and the folder in place first, then makes the state and the save controller and starts
 * the controllers that count on them. Playing changes the shared state directly, chapter by
 * chapter, and the end of each chapter also writes a chapter save. A relaunch swaps in a new state
 * and controller and fills them from the local save.
 */
#include "support/GameStateTest.h"

#include "core/app/AppPaths.h"
#include "core/app/AppSettings.h"
#include "core/codec/Encoder.h"
#include "core/events/GameEvents.h"
#include "core/identity/OrbDataManager.h"
#include "model/achievements/AchievementController.h"
#include "model/cast/PlayerCastState.h"
#include "model/looks/DefaultLooks.h"
#include "model/prompts/TutorialController.h"
#include "model/relationships/RelationshipController.h"
#include "model/rewards/PendingRewardController.h"
#include "model/season/ConversationState.h"
#include "model/state/GameSettingsState.h"
#include "model/state/StateNotifications.h"
#include "platform/base/EngineDictionary.h"
#include "platform/files/FileAccess.h"

SampleGame::SampleGame() {
    AppSettings settings = AppSettings::get();
    settings.defaultSaveKey = "KeyOfTheTests";
    settings.saveDigestKey = "salt";
    AppSettings::set(settings);

    // The player has to be set before the root path is asked for, and the folder has to exist
    // before anything is saved into it.
    OrbDataManager::setUdid(kUdid);
    AppPaths::setPlayer(kUdid);
    createDirectories(AppPaths::get().rootPath);
    ApplicationShell::install(&shell);
    createState();
    startControllers();
}

SampleGame::~SampleGame() {
    OrbDataManager::reset();
    AppPaths::reset();
}

// On a relaunch each new object is constructed before the assignment lets go of the old one, so
// the two overlap for a moment.
void SampleGame::createState() {
    state = makeManaged<GameState>();
    saves = makeManaged<SaveGameController>();
}

void SampleGame::startControllers() {
    state->relationshipController->onGameStarted();
    state->achievementController->loadAchievements();
}

bool SampleGame::relaunch() {
    // What the old state autoreleased would keep its achievements counting.
    AutoreleasePool::current().drain();
    createState();
    saves->updateLastSaveHashes();
    const std::optional<SavegameInfo> local = saves->loadLocalSaveGameInfo();
    // Without a local save nothing is loaded, but the controllers start either way, so a false
    // result still leaves a new state to play on.
    const bool isLoaded = local && saves->loadLocal(local->data);
    startControllers();
    return isLoaded;
}

// Gives an empty string when the encoder has no string to give.
std::string SampleGame::encoded() const {
    Encoder encoder;
    encoder.encodeData(*saves);
    return encoder.createString().value_or(std::string());
}

SeasonState* SampleGame::beginSeason() {
    state->addSeasonState(Sample::kSeason);
    // The season has to be added first, as `season()` is null until then.
    state->achievementController->loadAchievementsForSeason(season());
    season()->addPlayer(getDefaultPlayerLook(CharacterGender::Female), CharacterGender::Female, PronounGender::Female,
                        "Robin", {}, 0);
    return season();
}

void SampleGame::finishChapter() {
    // Kept from the start, because the season moves on to the next chapter below while the save
    // still needs the id of the one that ended.
    const int chapterId = season()->getConversationId();
    state->setConversationPassed(chapterId);
    state->addChaptersRead(1);
    season()->removeConversationStateForId(chapterId);
    season()->advanceToNext(chapterId);
    if (season()->isShowRecapEndChapterCondtionMet()) season()->updateSeasonEndData();
    saves->saveChapterState(season()->generateChapterSaveState(), Sample::kSeason, chapterId);
    season()->chaptersSavedThisSession.insert(chapterId);
}

void SampleGame::playSeason() {
    constexpr int kChapters = 6;
    constexpr int kNotesPerChapter = 10;
    SeasonState& played = *beginSeason();
    played.changeLoveInterest(Cast::Imani);
    played.notes[SeasonState::kSeasonEndingNote] = "win";

    for (int chapter = 1; chapter <= kChapters; ++chapter) {
        played.addConversationState(ConversationState::create(played.getConversationId()));
        for (int note = 0; note < kNotesPerChapter; ++note) {
            // Chapter 1 writes note10 to note19 and chapter 6 writes note60 to note69, so the 60
            // keys never collide. The quotes, the line break and the letters beyond ASCII all have
            // to survive the JSON.
            played.notes["note" + std::to_string(chapter * kNotesPerChapter + note)] = "¡\"Sí\", Tova!\n";
        }
        played.updatePrizeMoney(-1000);
        played.updateCollectedLook(chapter, CharacterGender::Female, ChangeLookType::Outfit);
        played.getPlayerCastState()->addPersonalityPoints(PersonalityType::Sweet, 2);
        state->relationshipController->addRelationshipPoints(Sample::kSeason, Cast::Imani, 3);
        EngineDictionary* event = EngineDictionary::create();
        event->setObject(chapter, GameEvent::kUniqueKey);
        sendEventNotification("chapterFinished", Sample::kSeason, event, 1);
        finishChapter();
    }

    ConversationState* bonus = ConversationState::create(Sample::kBonusConversation);
    bonus->isBonus = true;
    // Neither 1.1 nor the numbers below have an exact float, so they come back equal only if the
    // save writes enough digits.
    bonus->layerScale = 1.1F;
    bonus->layerPostition = {-1234.567F, 0.1F};
    bonus->greenWatchCharacters.emplace();
    bonus->dialogOptionPicked("toast", 1);
    played.addConversationState(bonus);
    played.addConversationCheckpoint(Sample::kBonusConversation);
    played.timeUntilSexBan = 0;
    state->relationshipController->startDate(8, Cast::Mateo, Sample::kSeason);
    state->setBonusLookForCast(Sample::kBonusConversation, kPlayerId, played.getCurrentPlayerLook());
    state->pendingRewardController->addPendingReward(RewardType::Cloth, 7);
    state->tutorialController->completeAllTutorials();
    state->gameSettingsState->musicVolume = 0.3F;
    state->appsFlyerUniqueEvents = {"tutorial", "chapter", "avatar"};
    state->checkConsecutiveLoginDays();
}

void GameStateTest::replaceKind(const std::string& kind, std::string_view json) {
    content.write(kind + ".json", json);
    std::vector<std::string> paths = EngineFileUtils::get().getSearchPaths();
    // In front of the other paths, so that this file is found before the sample's file of the same
    // name.
    paths.insert(paths.begin(), content.path());
    EngineFileUtils::get().setSearchPaths(paths);
    game.profiles.unload();
    game.profiles.loadLocal();
}
