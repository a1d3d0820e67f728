#include <cstdlib>
#include <iostream>
#include <random>

#include "closet/popups/AstrologySignPopup.h"
#include "closet/popups/InterestsPopup.h"
#include "closet/popups/NameAndPronounPopup.h"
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
    static constexpr int kMostBackKeys = 12;
    /// The steps of making the player: name, sign and interests.
    static constexpr int kCreationSteps = 3;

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

    /// The steps of making the player close only by their own buttons, and the events may leave any of them up, with
    /// or without its pick. From there each is passed as a player would, picking the first choice where nothing is
    /// picked yet.
    void finishMakingThePlayer() {
        for (int step = 0; step < kCreationSteps; ++step) {
            settle();
            if (player.find<NameAndPronounPopup>()) {
                player.tap("confirmButton");
            } else if (player.find<AstrologySignPopup>()) {
                confirmStep("astrologyHolder");
            } else if (player.find<InterestsPopup>()) {
                confirmStep("interestsHolder");
            } else {
                return;
            }
        }
        settle();
    }

    void confirmStep(std::string_view holder) {
        if (!static_cast<EngineMenuItem*>(player.find("confirmButton"))->isEnabled()) {
            player.tap(player.find(holder)->getChildren().front());
        }
        player.tap("confirmButton");
    }

    /// A tap still moves the story on, from whatever screen the events left: from the home screen the back key leads
    /// nowhere else, and its resume button opens the chapter; in the closet, the player is made.
    void expectTheStoryToAnswer() {
        finishMakingThePlayer();
        for (int presses = 0; !isReading() && presses < kMostBackKeys; ++presses) {
            settle();
            passTutorials();
            if (topScreen() == MenuType::Plain && !player.find<GenericPopup>() && player.find("resumeButton")) break;
            player.pressBackKey();
        }
        if (!isReading()) player.tap("resumeButton");
        player.waitUntil([] { return isReading(); });
        waitForTurn();
        const std::size_t steps = engine().getTrace().size();
        isChoiceOpen() ? chooseOption(0) : readLine();
        EXPECT_GT(engine().getTrace().size(), steps);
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

}  // namespace
