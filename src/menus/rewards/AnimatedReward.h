#pragma once

#include <functional>

#include "model/rewards/RewardData.h"
#include "platform/base/Geometry.h"

class EngineFiniteTimeAction;
class EngineNode;

/// Flies a reward's icon from a world point into the header's rewards button, and removes it there. The flight is the
/// same for every type. The callback, which may be empty, follows the landing. GL thread only.
struct AnimatedReward {
    using Callback = std::function<void()>;

    static void animateCollectReward(RewardType type, EngineNode* node, EngineVec2 start, float duration,
                                     Callback callback, bool fade);
    static void animateCollectRewardWithBounce(RewardType type, EngineNode* node, EngineVec2 start, float duration,
                                               Callback callback, bool fade);
    /// Moves the node under the button at once. Without a header, only the landing is left of the flight.
    static EngineFiniteTimeAction* getCollectRewardAnimation(RewardType type, EngineNode* node, EngineVec2 start,
                                                             float duration, Callback callback, bool fade);

    /// Puts the node under `target` without a visible jump. Its actions stop.
    static void setRewardNode(EngineNode* node, EngineNode* target, EngineVec2 start);
    /// The scale that shrinks the node to the target's width on the screen; 1 for a node that is no wider.
    static float calculateScaleFactor(const EngineNode* node, EngineSize targetSize);
};
