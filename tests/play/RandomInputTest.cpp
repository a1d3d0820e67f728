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
    /// which may bring the quit question, and through the steps of making the player.
    static constexpr int kMostRounds = 40;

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
    /// and a step of making the player by their own buttons, the story's closet by saving it, the home screen by its
    /// resume button, which opens the chapter, and anything else by the back key, which leads there in the end.
    void expectTheStoryToAnswer() {
        for (int round = 0; !isTheStoryWaiting(); ++round) {
            if (round == kMostRounds) throw std::runtime_error("the story does not answer");
            settle();
            answerWhatIsUp();
        }
        const std::size_t steps = engine().getTrace().size();
        isChoiceOpen() ? chooseOption(0) : readLine();
        EXPECT_GT(engine().getTrace().size(), steps);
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
        if (ClosetMenu::get() && !player.find<GenericPopup>()) return saveCloset();
        if (isCovered()) return player.pressBackKey();
        if (isReading() && reader().isActive()) return waitForTurn();
        if (player.find("resumeButton")) return player.tap("resumeButton");
        player.pressBackKey();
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
