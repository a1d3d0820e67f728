#pragma once

#include "core/app/Current.h"

inline constexpr const char* kNotificationFTUESequenceCompleted = "kNotificationFTUESequenceCompleted";

/// Leads a new player through what comes before the game, which so far is the intro. It keeps no state: its progress
/// is the save's "introCutsceneShown". The application owns it. GL thread only.
class FTUEController : public Current<FTUEController> {
public:
    /// At every start of the game.
    void checkFTUECompletion() { checkNextStep(); }
    /// Queues the next step, which asks again when it is over, or posts the notification above when none is left.
    void checkNextStep();
};
