#pragma once

#include <memory>

class EngineNode;

/// A guard that keeps all touches from the game's screens. It is given back exactly once: by `release`, when its holder
/// leaves the scene, or when its last copy goes, so an action that carries it and is stopped cannot leave the game
/// deaf. Without a game scene it blocks nothing. GL thread only.
class TouchBlock {
public:
    /// Holds nothing.
    TouchBlock() = default;
    explicit TouchBlock(EngineNode& holder);

    void release() const;
    bool isHeld() const;

    /// Whether anything blocks the screen now.
    static bool isScreenBlocked();

private:
    friend class LuxLayer;
    class Claim;

    /// The plain count behind `LuxLayer::setTouchEnabledOnScreen`. It is kept apart from the guards, so that a surplus
    /// enable cannot lift a block that a guard holds.
    static void addUnguarded(int blocks);
    /// Lifts every block; the guards that held them do nothing any more.
    static void voidAll();

    std::shared_ptr<Claim> claim;
};
