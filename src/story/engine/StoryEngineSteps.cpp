#include <algorithm>

#include "menus/hud/HudLayer.h"
#include "menus/hud/StoryHud.h"
#include "model/script/StageProfiles.h"
#include "model/script/StoryInstructionFactory.h"
#include "reading/screen/ConversationMenu.h"
#include "story/effects/OverlayEffect.h"
#include "story/engine/StoryEngine.h"
#include "story/flow/StoryReadingController.h"
#include "story/instructions/StoryInstruction.h"
#include "story/scene/GameScene.h"

namespace {

constexpr int kProgressBarZOrder = 18;
/// How far ahead the stage is made ready. Entrances often come several in a row, after a line that the reader takes
/// seconds over, while the pictures of a character take a few frames.
constexpr int kStepsPrepared = 12;
/// A script may count in a loop, but one that repeats this many steps without waiting is taken never to end.
constexpr std::size_t kMostRepeatedSteps = 10'000;

bool isPlayerSkipping() {
    StoryReadingController* reader = StoryReadingController::get();
    return reader && reader->shouldSkipExecute();
}

void reportBrokenScript() {
    if (HudLayer* hud = HudLayer::get()) hud->showAlert("Oops", "Something went wrong. Please restart the game!");
}

}  // namespace

void StoryEngine::start(const Notes& seasonNotes) {
    findPlaceInTrace();
    retraceEffects();
    addNotes(seasonNotes);
    updatePlayerPronounIndex();
    initProgressBar();
    execute();
}

void StoryEngine::findPlaceInTrace() {
    const int length = static_cast<int>(trace.size());
    const bool canReplay = instructionsExecuted >= 0 && instructionsExecuted < length &&
                           std::ranges::all_of(trace, [this](int step) { return profileAt(step) != nullptr; });
    if (canReplay) {
        index = trace[instructionsExecuted];
    } else {
        instructionsExecuted = length;
        index = std::max(index, 0);
    }
}

void StoryEngine::retraceEffects() {
    GameScene* scene = GameScene::get();
    if (!scene) return;

    for (int position = 0; position < std::min<int>(instructionsExecuted, std::ssize(trace)); ++position) {
        const StoryInstructionProfile* profile = profileAt(trace[position]);
        if (!profile) continue;
        if (profile->type == StoryInstructionType::EndEffect) {
            scene->dropEffect({}, false);
        } else if (const auto* start = profile->as<StoryInstructionProfileStartEffect>()) {
            if (OverlayEffect* effect = createOverlayEffect(start->effectName)) scene->setEffect(effect, {}, false);
        }
    }
}

// Steps that finish at once would otherwise call one another, as deep as the script is long. So the call that such a
// step makes only notes where to go, and the outermost call takes the steps one after another.
void StoryEngine::execute() {
    currentInstruction.reset();
    isStepDue = true;
    if (isStepping) return;

    const AutoManagedPtr<StoryEngine> keepAlive(this);
    isStepping = true;
    takeDueSteps();
    isStepping = false;
    if (std::exchange(isProgressDue, false)) updateProgressBar();
}

void StoryEngine::takeDueSteps() {
    const std::size_t toReplay = trace.size() - std::min<std::size_t>(instructionsExecuted, trace.size());
    const std::size_t mostSteps = toReplay + instructions.size() + kMostRepeatedSteps;
    for (std::size_t taken = 0; std::exchange(isStepDue, false); ++taken) {
        if (taken == mostSteps) return reportBrokenScript();
        takeStep();
    }
}

void StoryEngine::takeStep() {
    numberOfSpawnedInstructions = 0;
    while (index < std::ssize(instructions) && !profileAt(index)) ++index;
    if (index >= std::ssize(instructions)) return finish();

    const std::shared_ptr step = StoryInstructionFactory::createInstruction(*this, *getCurrentProfile());
    if (!step) return reportBrokenScript();

    currentInstruction = step;
    updateProgressSettings();
    recordStep();
    // A replay or a skip passes by too fast for anything to be ready in time.
    const bool isHurried = instantExecution || isPlayerSkipping();
    menu->prepareStage(*getCurrentProfile(),
                       isHurried ? std::vector<const StoryInstructionProfile*>() : upcomingProfiles(kStepsPrepared));
    if (instantExecution) {
        step->instantExecute();
    } else if (isPlayerSkipping()) {
        step->skipExecute();
    } else {
        step->execute(true);
    }
}

void StoryEngine::updateProgressSettings() {
    instantExecution = instructionsExecuted + 1 < std::ssize(trace);
    writeInstructions = instructionsExecuted >= std::ssize(trace);
    menu->setInstantExecution(instantExecution);
}

void StoryEngine::recordStep() {
    if (writeInstructions) {
        const bool isResumed = !trace.empty() && trace.back() == index;
        if (isResumed) return;
        trace.push_back(index);
    }
    ++instructionsExecuted;
}

void StoryEngine::next() {
    if (!currentInstruction) return;
    if (numberOfSpawnedInstructions > 0 && --numberOfSpawnedInstructions > 0) return;

    isProgressDue = true;
    goTo(followingIndex());
}

void StoryEngine::next(int id) {
    if (!currentInstruction) return;

    if (id == kFollowing) {
        goTo(index + 1);
    } else if (const std::optional<int> target = findIndexOf(id)) {
        goTo(*target);
    } else {
        next();
    }
}

int StoryEngine::followingIndex() const {
    return indexAfter(index, getCurrentProfile()->next);
}

void StoryEngine::goTo(int newIndex) {
    // One child of a spawn may jump while another waits for its tap.
    if (waitingBeforeNext) stopWaitingBeforeNext();
    numberOfSpawnedInstructions = 0;
    index = instantExecution ? trace[instructionsExecuted] : newIndex;
    execute();
}

void StoryEngine::prepareSpawn(int count) {
    const int otherChildren = std::max(numberOfSpawnedInstructions - 1, 0);
    numberOfSpawnedInstructions = otherChildren + count;
}

StoryEngine::Callback StoryEngine::continuation(Callback action) {
    // Shared, so that the copies of a continuation run once between them.
    return
        [this, watched = std::weak_ptr(currentInstruction), pending = std::make_shared<Callback>(std::move(action))] {
            // A step is only ever alive while its engine is.
            const std::shared_ptr step = watched.lock();
            if (!step || step != currentInstruction) return;
            // A scene that is torn down closes its screens, and their completions run.
            if (get() != this) return;

            const AutoManagedPtr<StoryEngine> keepAlive(this);
            if (const Callback run = std::exchange(*pending, nullptr)) run();
        };
}

void StoryEngine::waitBeforeNext() {
    if (!currentInstruction) return;

    waitingBeforeNext = true;
    if (isPlayerSkipping()) {
        finishWaitingBeforeNext();
    } else {
        menu->waitingActions();
    }
}

void StoryEngine::finishWaitingBeforeNext() {
    if (!waitingBeforeNext) return;
    stopWaitingBeforeNext();
    next();
}

void StoryEngine::stopWaitingBeforeNext() {
    waitingBeforeNext = false;
    if (!menu) return;
    menu->hideTapToContinue();
    menu->unscheduleTapToContinue();
}

void StoryEngine::stop() {
    currentInstruction.reset();
    isStepDue = false;
    stopWaitingBeforeNext();
    removeProgressBar();
}

void StoryEngine::finish() {
    // The season lets go of the engine below, while the screen that called may still be working with it.
    retain();
    autorelease();

    stop();
    if (get() == this) StoryReadingController::get()->endConversation();
}

void StoryEngine::initProgressBar() {
    removeProgressBar();
    HudLayer* hud = HudLayer::get();
    progressBar = hud ? BookProgressBarLayer::create() : nullptr;
    if (!progressBar) return;

    hud->getStoryNode()->addChild(progressBar, kProgressBarZOrder);
    updateProgressBar();
}

void StoryEngine::updateProgressBar() {
    if (!progressBar || instructions.empty()) return;
    progressBar->setPercentage(static_cast<float>(index) / static_cast<float>(instructions.size()));
}

void StoryEngine::removeProgressBar() {
    if (const auto bar = std::exchange(progressBar, nullptr)) bar->removeFromParent();
}
