/*
 * Decides from the save what comes next: without a game state nothing happens, an unseen intro is
 * shown, and otherwise the end of the sequence is announced.
 */
#include "menus/intro/FTUEController.h"

#include "menus/hud/HudLayer.h"
#include "menus/intro/IntroCutsceneMenu.h"
#include "model/state/GameState.h"
#include "platform/base/EngineNotificationCenter.h"

void FTUEController::checkNextStep() {
    const GameState* state = GameState::get();
    if (!state) return;
    if (state->introCutsceneShown)
        return EngineNotificationCenter::get().postNotification(kNotificationFTUESequenceCompleted);

    // The intro may outlive this controller.
    HudLayer::get()->showMenu(IntroCutsceneMenu::create([] {
                                  // The intro sets introCutsceneShown before it calls this, so the
                                  // second pass takes the posting branch instead of showing the
                                  // intro again.
                                  if (FTUEController* controller = get()) controller->checkNextStep();
                              }),
                              true);
}
