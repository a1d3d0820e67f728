/*
 * Turns a profile into a running step and decides how that step behaves in a skip. The factory
 * passes the profile from family to family until one makes an instruction. The engine's calls then
 * reach `execute` directly or through `skipExecute`, and the step goes on through the
 * continuations built here.
 */
#include "story/instructions/StoryInstruction.h"

#include "model/script/StoryInstructionFactory.h"
#include "story/engine/StoryEngine.h"
#include "story/flow/StoryReadingController.h"
#include "story/instructions/InstructionFamilies.h"

std::unique_ptr<StoryInstruction> StoryInstructionFactory::createInstruction(StoryEngine& engine,
                                                                             StoryInstructionProfile& profile) {
    // The first family that answers wins. A null result means no family knows the profile, and
    // callers have to check for it.
    for (const auto createInFamily : {createDialogueInstruction, createFlowInstruction, createStateInstruction,
                                      createStageInstruction, createPresentationInstruction}) {
        if (auto instruction = createInFamily(engine, profile)) return instruction;
    }
    return nullptr;
}

void StoryInstruction::skipExecute() {
    switch (whenSkipping) {
        // Shares the path of a replay, so an override of `instantExecute` also applies here.
        case WhenSkipping::Plays: return instantExecute();
        case WhenSkipping::PlaysAtOnce: return execute(false);
        case WhenSkipping::IsPassedOver: return engine.next();
        // These two cases leave the switch instead of returning. The skip has ended by the time
        // `execute(true)` plays the step below.
        case WhenSkipping::Stops: StoryReadingController::get()->stopSkipping(); break;
        case WhenSkipping::StopsAndNotifies: StoryReadingController::get()->stopSkippingAndCheckNotifications(); break;
    }
    execute(true);
}

ConversationMenu& StoryInstruction::menu() const {
    return *engine.getMenu();
}

// Callers have to check the result before each use, as there may be no reader.
SeasonState* StoryInstruction::activeSeason() {
    const StoryReadingController* reader = StoryReadingController::get();
    return reader ? reader->getActiveSeasonState() : nullptr;
}

StoryInstruction::Callback StoryInstruction::thenNext() const {
    // The callback holds a bare `this`, so it must go through `engine.continuation`, which keeps
    // it from running after the step is over.
    return engine.continuation([this] { engine.next(); });
}

StoryInstruction::Callback StoryInstruction::thenWait() const {
    return engine.continuation([this] { engine.waitBeforeNext(); });
}
