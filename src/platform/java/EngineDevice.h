#pragma once

/// The phone's haptic feedback. GL thread only.
class EngineDevice {
public:
    enum class ImpactFeedbackStyle { Light = 0, Medium = 1, Heavy = 2 };

    /// This platform has one strength of impact, whatever the style.
    static void impactOccured(ImpactFeedbackStyle style);
    /// Gives the impact only while the player has haptic feedback switched on.
    static void conditionalImpactOccured(ImpactFeedbackStyle style);
};
