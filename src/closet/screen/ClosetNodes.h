#pragma once

#include <functional>

#include "platform/actions/Actions.h"
#include "platform/scene/EngineNode.h"

/// The small steps that the source files of `ClosetMenu` share; for those files only.

/// Of a tab's button, and of each half of a dip.
inline constexpr float kSwitchSeconds = 0.16f;
inline constexpr float kScrollSeconds = 0.5f;
/// The panel and the zoom wait for this long before they move.
inline constexpr float kMoveDelay = 0.08f;
inline constexpr float kEaseRate = 1.5f;
inline constexpr float kDipDistance = 10;

/// Moves a marker of the selection to the middle of `cell`.
inline void moveMarkerInto(EngineNode* cell, EngineNode* marker) {
    marker->removeFromParent();
    marker->setPosition(cell->getContentSize().center());
    cell->addChild(marker);
}

/// Hides a change of content: the node fades away from `home`, is refilled, and comes back.
inline void dipAndReload(EngineNode* node, const EngineVec2& home, const EngineVec2& offset,
                         std::function<void()> reload) {
    constexpr std::uint8_t kFaintest = 25;
    const auto fadeAndMove = [](std::uint8_t opacity, const EngineVec2& target) {
        return EngineSpawn::create(EngineFadeTo::create(kSwitchSeconds, opacity),
                                   EngineMoveTo::create(kSwitchSeconds, target));
    };
    node->stopAllActions();
    node->runAction(EngineSequence::create(fadeAndMove(kFaintest, home + offset), CallLambda::create(std::move(reload)),
                                           fadeAndMove(EngineNode::kOpaque, home)));
}
