/*
 * Plays chapters as a reader would, by tapping lines, options, tutorials and the closet until the
 * story wants the next turn. The chapter is prepared in a save before the launch, where its script
 * can be replaced too. After that, reading goes through one central wait, which clears tutorials
 * and closets out of the way and ends at a waiting line, an open choice or the end of the chapter.
 * The reading methods begin and end with that wait, so they can be called in any order. Whether a
 * tap worked is judged from the engine's trace, and loops over turns are bounded so that a
 * circular story fails.
 */
#include "support/ReadingTest.h"

#include <algorithm>
#include <stdexcept>

#include "closet/popups/CreationPopup.h"
#include "closet/screen/ClosetMenu.h"
#include "core/app/AppPaths.h"
#include "menus/tutorials/TutorialMenu.h"
#include "model/achievements/AchievementController.h"
#include "model/looks/DefaultLooks.h"
#include "model/prompts/TutorialController.h"
#include "model/records/SeasonProfile.h"
#include "model/relationships/RelationshipController.h"
#include "model/script/DialogueProfiles.h"
#include "platform/files/FileAccess.h"
#include "platform/files/PropertyList.h"
#include "platform/input/EngineMenu.h"
#include "platform/input/EngineMenuItem.h"
#include "reading/banners/InGameNotificationMenu.h"
#include "reading/widgets/ChooseNPCMenu.h"
#include "story/engine/NoteKeys.h"
#include "support/Json.h"
#include "support/TestPaths.h"

namespace {

constexpr EngineVec2 kMiddle{375, 700};
constexpr int kAries = 41001;
constexpr int kStargazing = 42001;
/// Name, sign and interests: each leads only to the next.
constexpr int kCreationSteps = 3;
constexpr float kHoldSeconds = 2.4F;
/// No test reads more; a story that goes on beyond this runs in a circle.
constexpr int kMostTurns = 1000;

void addAda(SeasonState& season) {
    season.addPlayer(getDefaultPlayerLook(CharacterGender::Female), CharacterGender::Female, PronounGender::Nonbinary,
                     "Ada", {kStargazing}, kAries);
    // `insert` leaves a note that already exists as it is.
    season.notes.insert({{kPlayerNameNote, "Ada"},
                         {kPlayerGenderNote, "female"},
                         {kPronounGenderNote, "nonbinary"},
                         {kAstrologySignNote, "Aries"},
                         {kAstrologySignLowercaseNote, "aries"}});
}

// Turn 1000 still passes, and turn 1001 throws.
void countTurn(int& turns) {
    if (++turns > kMostTurns) throw std::runtime_error("the story does not end");
}

}  // namespace

void ReadingTest::beginReading(GameState& state, int chapterId) {
    state.addSeasonState(Sample::kSeason);
    SeasonState& season = *state.getSeasonState(Sample::kSeason);
    state.achievementController->loadAchievementsForSeason(&season);
    addAda(season);
    // Passes the chapters that come before the wanted one: an index of 2 passes two chapters, and
    // an index of 0 passes none. Each is marked as passed before the season advances, because
    // advancing changes the current id.
    for (int index = 0; index < season.getProfile()->getChapterIndex(chapterId); ++index) {
        state.setConversationPassed(season.getConversationId());
        season.advanceToNext(season.getConversationId());
    }
    state.tutorialController->completeAllTutorials();
    state.mainMenuSeen = true;
    state.isReading = true;
    state.isMainMenuActivated = false;
    state.lastStoryId = Sample::kSeason;
    state.lastChapterId = chapterId;
}

void ReadingTest::openChapter(int chapterId, const Preparation& prepare) {
    launchFrom([&](GameState& state) {
        // Taken while the game is up and its paths are set, so that a script can also be replaced
        // later.
        downloadsFolder = AppPaths::get().downloadsPath;
        beginReading(state, chapterId);
        if (prepare) prepare(state);
    });
}

void ReadingTest::openScript(const std::string& json, const Preparation& prepare, int chapterId) {
    openChapter(chapterId, [&](GameState& state) {
        // This runs in the launch that writes the save, so the new script is in place before the
        // launch that reads it.
        replaceScript(chapterId, json);
        if (prepare) prepare(state);
    });
}

// The script is put among the downloads, which come first in the search paths. Its item leaves the downloads list,
// or the game would take the file for a damaged one.
void ReadingTest::replaceScript(int chapterId, const std::string& json) {
    if (downloadsFolder.empty()) downloadsFolder = AppPaths::get().downloadsPath;
    const std::string id = std::to_string(chapterId);
    // A failed assertion leaves only this method: the test is marked as failed, but the caller
    // goes on.
    ASSERT_TRUE(
        writeFileSafely(downloadsFolder + "instructions" + id + ".plist", PropertyList::serialize(jsonValue(json))));

    // The list is read once and then kept, so the removals add up: after chapters 1 and 2 are
    // replaced, both are missing from what the server publishes.
    if (downloadsList.empty()) downloadsList = jsonMap(readWholeFile(TestPaths::content() + "downloads.json").value());
    EngineValueMap chapters = downloadsList["chapters"].asValueMap();
    chapters.erase(id);
    downloadsList["chapters"] = EngineValue(chapters);
    server.publishDesignData("downloads", veskutils::json::fromEngineValue(EngineValue(downloadsList)));
}

// Returns when the reader can act or when the chapter is over. A closet is no turn of its own: it
// is dealt with here, and the wait starts again, since another closet may follow.
void ReadingTest::waitForTurn() {
    player.waitUntil([this] {
        passTutorials();
        return !reader().isActive() || ClosetMenu::get() || isLineWaiting() || isChoiceOpen();
    });
    if (!ClosetMenu::get()) return;

    // No cast state and no interests yet mean that the closet was opened to make the player, so
    // the creation steps come before the saving.
    if (!season().getPlayerCastState() && ClosetMenu::get()->getInterests().empty()) introducePlayer();
    saveCloset();
    waitForTurn();
}

// Returns at once when no tutorial is up, which lets the conditions of other waits call it on
// every check. Otherwise it taps until the tutorial is gone, looking it up anew each time.
void ReadingTest::passTutorials() {
    if (!player.find<TutorialMenu>()) return;
    player.waitUntil([this] {
        if (player.find<TutorialMenu>()) player.tapAt(kMiddle);
        return !player.find<TutorialMenu>();
    });
}

void ReadingTest::introducePlayer() {
    for (int steps = 0; steps < kCreationSteps; ++steps) {
        LuxLayer* step = nullptr;
        player.waitUntil([&] { return (step = creationStepUp()) != nullptr; });
        // Asked before the step is passed, because the layer may be gone afterwards. The interests
        // step ends the creation whenever it comes, and three steps without it are an error.
        const bool isLast = step->getType() == MenuType::InterestsPopup;
        passCreationStep(*step);
        if (isLast) return;
    }
    throw std::runtime_error("making the player does not end");
}

LuxLayer* ReadingTest::creationStepUp() const {
    for (EngineNode* node : player.shownNodes()) {
        auto* step = dynamic_cast<CreationPopup*>(node);
        // A step that is on its way out is skipped, or the one just confirmed would be taken for
        // the next.
        if (step && !step->isExiting) return step;
    }
    return nullptr;
}

void ReadingTest::passCreationStep(LuxLayer& step) {
    // Keeps the layer alive after it leaves the scene, so that it can still be asked whether it is
    // running.
    const AutoManagedPtr<LuxLayer> leaving(&step);
    if (step.getType() == MenuType::AstrologySignPopup) pickUnlessPicked("astrologyHolder", kAries);
    if (step.getType() == MenuType::InterestsPopup) pickUnlessPicked("interestsHolder", kStargazing);
    player.tap("confirmButton");
    player.waitUntil([&] { return !leaving->isRunning(); });
}

// A tap is lost while the step is still on its way in, and a second one on an interest would take it back.
void ReadingTest::pickUnlessPicked(std::string_view holder, int choice) {
    // The confirm button tells whether the pick has counted: it is tapped for only while the
    // button is disabled, so a choice made earlier stays.
    const auto* done = static_cast<const EngineMenuItem*>(player.waitFor("confirmButton"));
    player.waitUntil([&] {
        if (!done->isEnabled()) player.tap(player.waitFor(holder)->getChildByTag(choice));
        return done->isEnabled();
    });
}

// A closet that is not being edited is only waited for until it closes. One that is has to stop
// blocking touches first, or the tap on its button would be lost.
void ReadingTest::saveCloset() {
    const AutoManagedPtr<ClosetMenu> closet = player.waitFor<ClosetMenu>();
    if (closet->isEditing()) {
        player.waitUntil([] { return !TouchBlock::isScreenBlocked(); });
        player.tap("createButton");
        player.tap("confirmBtn");
    }
    player.waitUntil([&] { return !closet->isRunning(); });
}

void ReadingTest::readLine() {
    waitForTurn();
    if (!isLineWaiting()) throw std::runtime_error(isReading() ? "a choice is open" : "the chapter is over");

    // A tap is lost while the camera is still on its way.
    const AutoManagedPtr<StoryEngine> story(&engine());
    // The tap has worked once the engine stops waiting or its trace grows. The trace is needed
    // because the next line may already be waiting at the next check: a size that goes from 12 to
    // 13 still shows the step.
    const std::size_t steps = story->getTrace().size();
    player.waitUntil([&] {
        player.tapAt(kPage);
        return !story->isWaitingBeforeNext() || story->getTrace().size() != steps;
    });
    waitForTurn();
}

// Reads nothing when the text is already on screen. An open choice or the end of the chapter
// before the text appears is an error.
void ReadingTest::readUntil(std::string_view text) {
    waitForTurn();
    for (int turns = 0; !player.sees(text); countTurn(turns)) {
        if (!isLineWaiting()) throw std::runtime_error("no line holds \"" + std::string(text) + '"');
        readLine();
    }
}

void ReadingTest::readUntilChoice() {
    waitForTurn();
    // If the chapter ends before a choice comes, `readLine` throws.
    for (int turns = 0; !isChoiceOpen(); countTurn(turns)) readLine();
}

void ReadingTest::choose(std::string_view text) {
    pickAndWait([&] { player.tapText(text); });
}

// An index past the end picks the last option: with three options, 5 becomes 2. That lets
// `readToEnd` use one number for choices of different sizes.
void ReadingTest::chooseOption(int index) {
    pickAndWait([&] {
        if (const auto* choice = engine().getCurrentProfile()->as<StoryInstructionProfileChoice>()) {
            return player.tap("option_" + std::to_string(std::min<int>(index, std::ssize(choice->options) - 1)));
        }
        const std::vector<EngineNode*>& cells = player.find<ChooseNPCMenu>()->getCells();
        player.tap(cells[std::min<int>(index, std::ssize(cells) - 1)]);
        player.tap("selectButton");
    });
}

void ReadingTest::pickAndWait(const std::function<void()>& tapOption) {
    readUntilChoice();
    // A banner would take the tap, and so would the date meter while it fills.
    player.waitUntil([this] {
        passTutorials();
        return !player.find<InGameNotificationMenu>() && !player.find<TouchFilterLayer>();
    });
    // Holding the old engine keeps its address from being reused, so a different pointer below
    // does mean a different engine. A choice may end the chapter, and then no trace grows.
    const AutoManagedPtr<StoryEngine> story(&engine());
    const std::size_t steps = story->getTrace().size();
    tapOption();
    player.waitUntil([&] { return StoryEngine::get() != story || story->getTrace().size() != steps; });
    waitForTurn();
}

// Gives the same option to each choice on the way. Choices and lines both count as turns.
void ReadingTest::readToEnd(int option) {
    waitForTurn();
    for (int turns = 0; isReading(); countTurn(turns)) isChoiceOpen() ? chooseOption(option) : readLine();
}

// Returns when the hold ends, without waiting for the turn that follows it.
void ReadingTest::holdToSkip() {
    waitForTurn();
    player.hold(kPage, kHoldSeconds);
}

StoryEngine& ReadingTest::engine() {
    if (!isReading()) throw std::runtime_error("no chapter is being read");
    return *StoryEngine::get();
}

ConversationState& ReadingTest::chapter() {
    // Called for its check alone: it throws when no chapter is being read, before the reader is
    // asked for its conversation.
    engine();
    return *reader().getActiveConversationState();
}

// A grid of characters decides alone when there is one, and it counts as closed once it is
// exiting. Otherwise the options menu has to exist and be enabled.
bool ReadingTest::isChoiceOpen() const {
    if (!isReading()) return false;
    if (const auto* grid = player.find<ChooseNPCMenu>()) return !grid->isExiting;
    const auto* options = dynamic_cast<const EngineMenu*>(player.find("choicesMenu"));
    return options && options->isEnabled();
}

// A missing note gives an empty string, just as an empty note does.
std::string ReadingTest::note(const std::string& key) {
    const auto found = engine().getNotes().find(key);
    return found != engine().getNotes().end() ? found->second : std::string();
}

int ReadingTest::pointsWith(int characterId) {
    return RelationshipController::get()->getRelationshipPoints(Sample::kSeason, characterId);
}
