#pragma once

#include "core/app/Current.h"

/// The developer's switches. Nothing saves them, and `get()` is null unless a developer has made some. GL thread only.
class DebugSettings : public Current<DebugSettings> {
public:
    /// Set only while the debug menu has the home screen show its cast afresh.
    bool introduceCast = false;
    bool ifNotePopup = true;
    bool saveNotePopup = false;
};
