/*
 * Turns each condition into a notification observer whose handler books requestReload with the
 * scheduler and does not reload on the spot. A hard condition sets a flag first and then takes the
 * soft path, so both meet in requestReload, which reads the flag to choose the kind. Session
 * conditions and pending schedules are dropped there before the reload and also on game exit,
 * while persistent conditions stay registered.
 */
#include "app/GameReloadInstigator.h"

#include "core/app/AppNotifications.h"
#include "core/app/ApplicationShell.h"
#include "platform/base/EngineNotificationCenter.h"
#include "platform/scene/EngineScheduler.h"

GameReloadInstigator::GameReloadInstigator() {
    EngineNotificationCenter::get().addObserver(this, &GameReloadInstigator::removeConditionsAndSchedules,
                                                kNotificationGameExit);
}

GameReloadInstigator::~GameReloadInstigator() {
    EngineScheduler::get().unscheduleAllForTarget(this);
}

void GameReloadInstigator::addSessionReloadCondition(const char* name, bool hard) {
    addReloadCondition(name, hard);
    sessionConditions.insert(name);
}

void GameReloadInstigator::addReloadCondition(const char* name, bool hard) {
    const auto handler =
        hard ? &GameReloadInstigator::onHardConditionTriggered : &GameReloadInstigator::onSoftConditionTriggered;
    EngineNotificationCenter::get().addObserver(this, handler, name);
}

void GameReloadInstigator::onHardConditionTriggered() {
    hardReloadRequested = true;
    onSoftConditionTriggered();
}

void GameReloadInstigator::onSoftConditionTriggered() {
    EngineScheduler::get().schedule(this, &GameReloadInstigator::requestReload, ScheduleTiming::once(0));
}

void GameReloadInstigator::requestReload(float) {
    removeConditionsAndSchedules();
    // std::exchange reads the flag and clears it in one step, so a hard reload does not make the
    // next one hard too.
    if (std::exchange(hardReloadRequested, false)) {
        ApplicationShell::get().reloadGame();
    } else {
        ApplicationShell::get().softReloadGame();
    }
}

void GameReloadInstigator::removeSessionConditions() {
    for (const std::string& name : sessionConditions) EngineNotificationCenter::get().removeObserver(this, name);
}

void GameReloadInstigator::removeConditionsAndSchedules() {
    removeSessionConditions();
    EngineScheduler::get().unscheduleAllForTarget(this);
}
