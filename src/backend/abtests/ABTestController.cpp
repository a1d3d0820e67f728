/*
 * Takes the A/B test out of a server answer and keeps it in three places: the member behind the
 * mutex, the game state if there is one, and the settings store. `responseReceived` assigns first
 * and posts its notification afterwards, so observers find the new assignment.
 */
#include "backend/abtests/ABTestController.h"

#include "model/state/GameState.h"
#include "platform/base/EngineDictionary.h"
#include "platform/base/EngineNotificationCenter.h"
#include "platform/files/EngineSettingsStore.h"

namespace {

constexpr const char* kStoreKey = "abTestData";

}  // namespace

void ABTestController::responseReceived(EngineDictionary* data) {
    const EngineDictionary* test = data ? data->dictForKey("abtests") : nullptr;
    if (test && !test->empty()) assign(*test);
    // Posted even for a null answer or one without a test, in which case the earlier assignment
    // stays.
    EngineNotificationCenter::get().postNotification(kReceivedNotification);
}

void ABTestController::assign(const EngineDictionary& test) {
    const std::string id = test.stringForKey("identifier");
    const std::string name = test.stringForKey("name");
    // Option 0 becomes group "1". The sum is done in 64 bits, so the largest 32-bit option does
    // not overflow.
    const std::string group = std::to_string(std::int64_t{test.intForKey("option")} + 1);
    setAssignment({.id = id, .name = name, .group = group, .isActive = true});

    if (GameState* state = GameState::get()) {
        state->abTestId = id;
        state->abTestGroup = group;
        state->abTestName = name;
    }
    // Identifier "12" with option 1 gives "12_2", which is written only if it differs from the
    // stored text.
    if (const std::string text = id + "_" + group; text != getABTestData()) setABTestData(text);
}

ABTestAssignment ABTestController::getAssignment() const {
    // The copy is made under the lock, so a reader never gets the id of one test with the group of
    // another.
    const std::scoped_lock lock(mutex);
    return assignment;
}

void ABTestController::setAssignment(ABTestAssignment newAssignment) {
    const std::scoped_lock lock(mutex);
    assignment = std::move(newAssignment);
}

std::string ABTestController::getABTestData() {
    return EngineSettingsStore::get().getStringForKey(kStoreKey);
}

void ABTestController::setABTestData(const std::string& text) {
    EngineSettingsStore::get().setStringForKey(kStoreKey, text);
}
