#pragma once

/// A point in the stream of GL commands, and a way to ask without waiting whether GL has carried out all that came
/// before it. GL ES 2 has no fences; there every fence counts as passed, so that callers go on as they would without.
/// GL thread only.
class GlFence {
public:
    /// Sends what is queued on to GL, so that it is carried out while the caller goes on.
    GlFence();
    ~GlFence();
    GlFence(const GlFence&) = delete;
    GlFence& operator=(const GlFence&) = delete;

    bool hasPassed();

private:
    void* sync = nullptr;
};
