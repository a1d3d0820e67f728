#pragma once

#include <functional>
#include <map>
#include <string>

#include "model/rewards/RewardData.h"
#include "platform/base/EngineRef.h"

/// A reward that the game has promised and the player has yet to collect. A saved value.
struct PendingReward : Serializable {
    PendingReward() = default;
    PendingReward(RewardData reward, int rewardId) : reward(reward), rewardId(rewardId) {}

    bool canBeRewarded() const;
    void runCallback() const;
    /// Holds only the id, so it can be called after the reward or the whole game state is gone.
    std::function<void()> getCallback() const;

    const char* encodeType() const override;
    void encode(Encoder& encoder) const override;
    void initWithDecoder(Decoder& decoder) override;

    RewardData reward;
    /// Unique within one run of the game.
    int rewardId = 0;
};

/// The saved list of pending rewards. `GameState` owns it. GL thread only.
class PendingRewardController : public EngineRef {
public:
    /// Null while there is no game state.
    static PendingRewardController* get();

    PendingReward addPendingReward(RewardData reward);
    PendingReward addPendingReward(RewardType type, int value) { return addPendingReward({type, value}); }
    std::function<void()> addPendingRewardWithCallback(RewardData reward);
    std::function<void()> addPendingRewardWithCallback(RewardType type, int value);
    void addPendingRewardWithPopup(const std::string& title, const std::string& text, int amount, RewardType type,
                                   const std::string& buttonLabel, bool queue);

    /// The reward has been collected, and leaves the list.
    void rewardPending(int id);
    /// At every start: what an interrupted run left pending is dropped, not granted.
    void rewardAllPendingRewards();

    bool hasRewardForId(int id) const { return pendingRewards.contains(id); }
    /// These two give no reward for an id that is not pending.
    PendingReward getPendingReward(int id) const;
    RewardData getPendingRewardData(int id) const { return getPendingReward(id).reward; }

    const char* encodeType() const override;
    void encode(Encoder& encoder) const override;
    void initWithDecoder(Decoder& decoder) override;

private:
    static constexpr int kFirstId = 1;

    std::map<int, PendingReward> pendingRewards;
    int nextId = kFirstId;
};
