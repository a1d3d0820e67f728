/*
 * Keeps a map of rewards by id, from the moment one is announced until its callback takes it out
 * again. Adding a reward hands back a copy or a callback, and both are tied to the stored entry by
 * the id alone. The callback finds the controller through `GameState` when it runs and erases the
 * entry. Both the map and its entries can be encoded, but the id counter is not.
 */
#include "model/rewards/PendingRewardController.h"

#include "core/codec/Decoder.h"
#include "core/codec/Encoder.h"
#include "model/host/ModelScreens.h"
#include "model/state/GameState.h"

namespace {

constexpr const char* kRewardClassName = "PendingReward";
constexpr const char* kControllerClassName = "PendingRewardController";
constexpr const char* kRewardIdKey = "rewardId";
constexpr const char* kTypeKey = "type";
constexpr const char* kValueKey = "value";
constexpr const char* kPendingRewardsKey = "pendingRewards";

// Registration and `encodeType` share these constants, so that the name written with an object is
// the one the factory knows.
const FactoryRegister<PendingReward> rewardFactoryReg(kRewardClassName);
const FactoryRegister<PendingRewardController> controllerFactoryReg(kControllerClassName);

}  // namespace

bool PendingReward::canBeRewarded() const {
    const auto* controller = PendingRewardController::get();
    return controller && controller->hasRewardForId(rewardId);
}

void PendingReward::runCallback() const {
    getCallback()();
}

// The id is copied into the closure instead of `this`, since the `PendingReward` it comes from is
// often a temporary. A second call finds nothing to erase and does no harm.
std::function<void()> PendingReward::getCallback() const {
    return [id = rewardId] {
        if (auto* controller = PendingRewardController::get()) controller->rewardPending(id);
    };
}

const char* PendingReward::encodeType() const {
    return kRewardClassName;
}

void PendingReward::encode(Encoder& encoder) const {
    encoder.add(rewardId, kRewardIdKey);
    encoder.add(reward.type, kTypeKey);
    encoder.add(reward.value, kValueKey);
}

void PendingReward::initWithDecoder(Decoder& decoder) {
    decoder.get(rewardId, kRewardIdKey);
    // The type starts from Image here, not from the None that a fresh `RewardData` has.
    reward = {RewardType::Image, 0};
    decoder.get(reward.type, kTypeKey);
    decoder.get(reward.value, kValueKey);
}

PendingRewardController* PendingRewardController::get() {
    return GameState::get() ? GameState::get()->pendingRewardController.get() : nullptr;
}

PendingReward PendingRewardController::addPendingReward(RewardData reward) {
    const int id = nextId++;
    // The map keeps one copy and the caller gets another, so changing the returned value does not
    // alter the pending entry.
    return pendingRewards[id] = PendingReward(reward, id);
}

std::function<void()> PendingRewardController::addPendingRewardWithCallback(RewardData reward) {
    return addPendingReward(reward).getCallback();
}

std::function<void()> PendingRewardController::addPendingRewardWithCallback(RewardType type, int value) {
    return addPendingRewardWithCallback({type, value});
}

void PendingRewardController::addPendingRewardWithPopup(const std::string& title, const std::string& text, int amount,
                                                        RewardType type, const std::string& buttonLabel, bool queue) {
    const RewardData reward{type, amount};
    // The reward is entered in the map while the popup's data is being built, before the popup is
    // shown, so it is already pending while the popup waits in a queue. The callback passed along
    // only removes the entry.
    ModelScreens::get().showRewardPopup({title, text, reward, buttonLabel, addPendingRewardWithCallback(reward)},
                                        queue);
}

void PendingRewardController::rewardPending(int id) {
    pendingRewards.erase(id);
}

// Despite the name, nothing is granted. Ids begin again at 1, which is free because the map has
// just been emptied.
void PendingRewardController::rewardAllPendingRewards() {
    pendingRewards.clear();
    nextId = kFirstId;
}

PendingReward PendingRewardController::getPendingReward(int id) const {
    const auto found = pendingRewards.find(id);
    return found == pendingRewards.end() ? PendingReward() : found->second;
}

const char* PendingRewardController::encodeType() const {
    return kControllerClassName;
}
void PendingRewardController::encode(Encoder& encoder) const {
    encoder.add(pendingRewards, kPendingRewardsKey);
}
void PendingRewardController::initWithDecoder(Decoder& decoder) {
    decoder.get(pendingRewards, kPendingRewardsKey);
}
