#pragma once

/// What the director asks of the game once a frame, to hand work between threads: after the scheduled updates and
/// before drawing, also while paused. GL thread only.
class ThreadingDelegate {
public:
    virtual ~ThreadingDelegate() = default;

    /// `dt` is the frame's time in seconds.
    virtual void glThreadLoop(float dt) = 0;
};
