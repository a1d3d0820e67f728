#include <cstdlib>
#include <iostream>
#include <random>

#include "closet/popups/CreationPopup.h"
#include "closet/popups/InterestsPopup.h"
#include "closet/screen/ClosetMenu.h"
#include "desktop/java/dialogs/DialogView.h"
#include "menus/tutorials/TutorialMenu.h"
#include "platform/input/EngineMenuItem.h"
#include "platform/text/entry/TextInput.h"
#include "support/HomeTest.h"
#include "ui/popups/GenericPopup.h"

// When a sanitizer ends the process, this says which seed and which event it was.
extern "C" void __sanitizer_set_death_callback(void (*callback)()) __attribute__((weak));

namespace {

/// tools/random-input sets these for a long run; without them the run is short.
constexpr const char* kSeedVariable = "MARVANE_INPUT_SEED";
constexpr const char* kEventsVariable = "MARVANE_INPUT_EVENTS";
constexpr unsigned kShortRunSeed = 1;
constexpr long kShortRunEvents = 1500;

/// What a finger or the phone does, by its weight among the events.
enum class Event { TapButton, TapAnywhere, Drag, Hold, BackKey, Background, CutConnections, Wait, Type };
constexpr std::array kWeights{30, 25, 12, 8, 8, 2, 3, 10, 2};

constexpr std::string_view kTypedCharacters[] = {"a", "Z", " ", "\b", "\n", "é", "ß", "😀", "7", "'", "%s", "\""};

long numberFromEnvironment(const char* variable, long fallback) {
    const char* text = std::getenv(variable);
    return text ? std::strtol(text, nullptr, 10) : fallback;
}

struct RunInfo {
    unsigned seed = 0;
    long events = 0;
    long current = 0;
};
RunInfo run;

void describeRun() {
    std::cerr << "random input: seed " << run.seed << ", event " << run.current << " of " << run.events << '\n';
}

class RandomInput : public HomeTest {
protected:
    static constexpr float kLongestWait = 2;
    /// Enough for the longest way from any screen to the story: out of nested screens by the back key, each of
    /// which may bring the quit question, through the replay of a season and the steps of making the player.
    static constexpr int kMostRounds = 40;
    static constexpr std::string_view kReplayQuestion = "Are you sure you want to replay the season?";

    float uniform(float low, float high) { return std::uniform_real_distribution<float>(low, high)(random); }
    EngineVec2 anywhere() {
        return {uniform(0, TestPlayer::kReferenceScreen.width), uniform(0, TestPlayer::kReferenceScreen.height)};
    }
    template <class Range>
    const auto& oneOf(const Range& range) {
        return range[std::uniform_int_distribution<std::size_t>(0, std::size(range) - 1)(random)];
    }

    /// Buttons are where things happen, so they are touched more often than their share of the screen.
    EngineVec2 aButton() {
        std::vector<EngineNode*> buttons;
        for (EngineNode* node : player.shownNodes()) {
            const auto* item = dynamic_cast<EngineMenuItem*>(node);
            if (item && item->isEnabled()) buttons.push_back(node);
        }
        return buttons.empty() ? anywhere() : TestPlayer::centreOf(*oneOf(buttons));
    }

    void play(Event event) {
        switch (event) {
            case Event::TapButton: player.tapAt(aButton()); break;
            case Event::TapAnywhere: player.tapAt(anywhere()); break;
            case Event::Drag: player.drag(anywhere(), anywhere(), uniform(0, 1)); break;
            case Event::Hold: player.hold(anywhere(), uniform(0.3f, 3)); break;
            case Event::BackKey: player.pressBackKey(); break;
            case Event::Background:
                player.phone().enterBackground();
                player.wait(uniform(0, kLongestWait));
                player.phone().enterForeground();
                player.step();
                break;
            case Event::CutConnections: server.local().cutConnections(); break;
            case Event::Wait: player.wait(uniform(0, kLongestWait)); break;
            case Event::Type:
                if (TextInput::isKeyboardOpen()) player.type(oneOf(kTypedCharacters));
                break;
        }
        // A player who has quit opens the game again.
        if (player.phone().hasQuit()) {
            kill();
            launch();
        }
    }

    /// A tap still moves the story on, from whatever the events left up. Each round answers what is on top as a player
    /// would, until a line or a choice waits for the player: a dialog by "Cancel" or else its first button, a tutorial
    /// and a step of making the player by their own buttons, the story's closet by saving it a tap at a time, the home
    /// screen by the button that starts or resumes the season, and anything else by the back key, which leads there in
    /// the end. With every chapter that is out read, the season is replayed from its browser.
    void expectTheStoryToAnswer() {
        for (int round = 0; !isTheStoryWaiting(); ++round) {
            if (round == kMostRounds) {
                throw std::runtime_error("the story does not answer after " + std::to_string(kMostRounds) +
                                         " rounds; shown on top: " + whatIsUp());
            }
            settle();
            answerWhatIsUp();
        }
        // The tap may end the chapter, and the reading with it, so the engine that was tapped is held to the end.
        const AutoManagedPtr<StoryEngine> tapped(&engine());
        const std::size_t steps = tapped->getTrace().size();
        isChoiceOpen() ? chooseOption(0) : readLine();
        EXPECT_TRUE(hasMovedOn(*tapped, steps)) << "the story stands where it stood; shown on top: " << whatIsUp();
    }

    /// The story answers when a tap changes where it stands: a line moves on, the chapter ends, or a screen of the
    /// story comes up. A chapter that is only left keeps its place with the reader.
    bool hasMovedOn(const StoryEngine& tapped, std::size_t steps) {
        const bool hasEnded =
            StoryEngine::get() != &tapped && reader().getConversationId() != tapped.getConversationId();
        return tapped.getTrace().size() > steps || hasEnded || player.find(HudLayer::kChapterCompletedName) ||
               ClosetMenu::get();
    }

    bool isTheStoryWaiting() { return !isCovered() && !ClosetMenu::get() && (isLineWaiting() || isChoiceOpen()); }

    bool isCovered() {
        return java().getDialogs().getShownTexts() || player.find<TutorialMenu>() || creationStepUp() ||
               !HudLayer::get() || topScreen() != MenuType::Plain || player.find<GenericPopup>();
    }

    void answerWhatIsUp() {
        if (java().getDialogs().getShownTexts()) return answerTheDialog();
        // While the game loads, only its alerts want an answer.
        if (!HudLayer::get()) return;
        if (player.find<TutorialMenu>()) return passTutorials();
        if (LuxLayer* step = creationStepUp()) return passCreationStep(*step);
        if (ClosetMenu* closet = ClosetMenu::get()) return answerTheCloset(*closet);
        if (isEverythingOutRead() && !isReading()) return replayTheSeason();
        if (isCovered()) return player.pressBackKey();
        if (isReading() && reader().isActive()) return waitForTurn();
        if (EngineNode* button = aButtonIntoTheStory()) return player.tap(button);
        player.pressBackKey();
    }

    /// One tap a round, since the closet may bring up a step of making the player between two taps: its save
    /// question by "Yes", another popup by the back key, and the closet by "Save look" once it takes touches.
    void answerTheCloset(const ClosetMenu& closet) {
        if (player.find<GenericPopup>()) {
            EngineNode* yes = player.find("confirmBtn");
            return yes ? player.tap(yes) : player.pressBackKey();
        }
        if (closet.isEditing() && !TouchBlock::isScreenBlocked()) player.tap("createButton");
    }

    /// Of the home screen's buttons, those that open a chapter: for a new player, for the one who has begun, and
    /// for the reunion once it is out.
    EngineNode* aButtonIntoTheStory() {
        for (const char* name : {"startButton", "resumeButton", "resumeReunionButton", "reunionButton"}) {
            if (EngineNode* button = player.find(name)) return button;
        }
        return nullptr;
    }

    static bool isEverythingOutRead() {
        const SeasonState* begun = GameState::findSeason(Sample::kSeason);
        return begun && !begun->isNextConversationAvailable();
    }

    /// Through the season browser's restart button, its first entry, which replays the whole season, and its question.
    void replayTheSeason() {
        if (player.find<GenericPopup>()) {
            return player.sees(kReplayQuestion) ? player.tapText("Yes") : player.pressBackKey();
        }
        const auto tapIfShown = [this](std::string_view name) {
            EngineNode* button = player.find(name);
            button ? player.tap(button) : player.pressBackKey();
        };
        switch (topScreen()) {
            case MenuType::Plain: return tapIfShown("tab_1");
            case MenuType::SeasonPreviewMenu: return tapIfShown("restartButton");
            case MenuType::ResetSeasonMenu: player.tapText("Replay season 1"); return player.tap("confirmRestartBtn");
            default: return player.pressBackKey();
        }
    }

    /// The dialog's message, the top screen's type and the names of the nodes shown, for a failure.
    std::string whatIsUp() {
        std::string shown;
        if (const auto dialog = java().getDialogs().getShownTexts()) shown += "a dialog: " + dialog->message + "; ";
        if (HudLayer::get()) shown += "screen type " + std::to_string(static_cast<int>(topScreen())) + "; ";
        for (EngineNode* node : player.shownNodes()) {
            if (!node->getName().empty()) shown += node->getName() + ' ';
        }
        return shown;
    }

    void answerTheDialog() {
        const auto buttons = java().getDialogs().getShownTexts()->buttons;
        const auto cancel = std::ranges::find(buttons, "Cancel");
        const auto isShown = [](const std::string& text) { return !text.empty(); };
        const auto answer = cancel != buttons.end() ? cancel : std::ranges::find_if(buttons, isShown);
        player.tap(DialogView::kNodeName + ("Button" + std::to_string(answer - buttons.begin())));
    }

    std::mt19937 random;
};

TEST_F(RandomInput, LeavesNoFaultAndTheGameStillAnswers) {
    run.seed = static_cast<unsigned>(numberFromEnvironment(kSeedVariable, kShortRunSeed));
    run.events = numberFromEnvironment(kEventsVariable, kShortRunEvents);
    random.seed(run.seed);
    if (__sanitizer_set_death_callback) __sanitizer_set_death_callback(describeRun);

    launchHome(2);
    std::discrete_distribution<int> events(kWeights.begin(), kWeights.end());
    try {
        for (run.current = 1; run.current <= run.events; ++run.current) play(static_cast<Event>(events(random)));
        run.current = 0;
        expectTheStoryToAnswer();
    } catch (const std::exception& error) {
        describeRun();
        FAIL() << error.what();
    }
    if (HasFailure()) describeRun();
}

/// The events may leave the last step of making the player up, with its picks made, and the story answers from there.
TEST_F(RandomInput, TheStoryAnswersFromTheLastStepOfMakingThePlayer) {
    launch();
    player.tap("confirmButton");
    player.tapText("Leo");
    player.tap("confirmButton");
    player.tapText("Music");
    player.waitFor<InterestsPopup>();
    expectTheStoryToAnswer();
}

/// The events may begin the season again and leave its new player unmade, and the home screen invites one in.
TEST_F(RandomInput, TheStoryAnswersFromASeasonBegunAgain) {
    launchFrom([](GameState& game) {
        TutorialController::get()->completeAllTutorials();
        beginSeason(game).cast.erase(kPlayerId);
    });
    settle();
    ASSERT_TRUE(player.find("startButton"));
    expectTheStoryToAnswer();
}

/// The closet asks a new player's name a frame after it opens, so a round may find it bare and have the step come up
/// over it while the round answers it.
TEST_F(RandomInput, TheStoryAnswersFromAClosetThatAsksTheNameLate) {
    launchFrom([](GameState& game) {
        TutorialController::get()->completeAllTutorials();
        beginSeason(game).cast.erase(kPlayerId);
    });
    settle();
    player.tap("startButton");
    player.waitFor<ClosetMenu>();
    answerWhatIsUp();
    expectTheStoryToAnswer();
}

/// The closing check passes no story that stands: neither a line that waits untapped, nor a chapter that is only left.
TEST_F(RandomInput, TheClosingCheckPassesNoStoryThatStands) {
    launchHome(2);
    player.tap("resumeButton");
    readLine();
    ASSERT_TRUE(isLineWaiting());
    const AutoManagedPtr<StoryEngine> waiting(&engine());
    const std::size_t steps = waiting->getTrace().size();
    EXPECT_FALSE(hasMovedOn(*waiting, steps));

    player.pressBackKey();
    player.waitUntil([] { return !isReading(); });
    settle();
    EXPECT_FALSE(hasMovedOn(*waiting, steps));
}

/// A screen that the events may leave up, reached by taps from the home screen after that many chapters, and then
/// by reading, if there is a line to read up to.
struct RestingScreen {
    const char* name;
    int chaptersRead;
    std::vector<const char*> taps;
    /// A line that holds this waits, reached with the first option of each choice on the way.
    const char* lineWaiting = nullptr;
};

/// The sample's chapters that are out; the reunion is still to come.
constexpr int kChaptersOut = 6;

const RestingScreen kRestingScreens[] = {
    {"replay_list", 2, {"tab_1", "restartButton"}},
    {"settings", 2, {"tab_3"}},
    // With every chapter that is out read, only a replay of the season leads into the story again.
    {"upcoming_after_the_end", kChaptersOut, {"reunionButton"}},
    {"ending", kChaptersOut, {"recapButton"}},
    // The last line of a chapter waits, and its tap ends the chapter, and the reading with it.
    {"last_line_of_a_chapter", 4, {"resumeButton"}, "That concludes the workshop."},
};

class TheClosingCheck : public RandomInput, public testing::WithParamInterface<RestingScreen> {
protected:
    void readUpTo(std::string_view text) {
        waitForTurn();
        while (isReading() && !player.sees(text)) isChoiceOpen() ? chooseOption(0) : readLine();
        ASSERT_TRUE(isLineWaiting());
    }
};

TEST_P(TheClosingCheck, FindsTheStoryFrom) {
    launchHome(GetParam().chaptersRead);
    for (const char* name : GetParam().taps) tapAndSettle(name);
    if (const char* line = GetParam().lineWaiting) {
        ASSERT_NO_FATAL_FAILURE(readUpTo(line));
    }
    expectTheStoryToAnswer();
    if (GetParam().chaptersRead == kChaptersOut) {
        EXPECT_EQ(season().numberOfConversationsRead, 0);
    }
}

INSTANTIATE_TEST_SUITE_P(RandomInput, TheClosingCheck, testing::ValuesIn(kRestingScreens),
                         [](const auto& test) { return test.param.name; });

/// How far the making of the player had come when the back key asked whether to quit.
struct QuitQuestionOver {
    const char* step;
    int stepsPassed;
};

constexpr QuitQuestionOver kStepsUnderTheQuestion[] = {{"name", 0}, {"sign", 1}, {"interests", 2}};

class TheQuitQuestion : public RandomInput, public testing::WithParamInterface<QuitQuestionOver> {};

/// The events may end with the quit question over a step of making the player, which it covers from every tap.
TEST_P(TheQuitQuestion, LeavesTheStoryAnswering) {
    launch();
    if (GetParam().stepsPassed > 0) player.tap("confirmButton");
    if (GetParam().stepsPassed > 1) {
        player.tapText("Leo");
        player.tap("confirmButton");
    }
    player.waitFor<CreationPopup>();
    settle();
    player.pressBackKey();
    player.waitForText("Do you want to exit Marvane 2?");
    expectTheStoryToAnswer();
    EXPECT_FALSE(player.phone().hasQuit());
}

INSTANTIATE_TEST_SUITE_P(RandomInput, TheQuitQuestion, testing::ValuesIn(kStepsUnderTheQuestion),
                         [](const auto& test) { return test.param.step; });

}  // namespace
