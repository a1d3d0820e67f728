#pragma once

#include <vector>

#include "platform/base/AutoManagedPtr.h"
#include "ui/screen/LuxLayer.h"

/// Makes one of each of the screens that need no story, without showing them, so that a developer can see that their
/// layouts build. Nothing in the game calls it. GL thread only.
struct IncludeAllMenus {
    /// The screens are those of the season last played, or of the first; a screen that cannot be built is null.
    static std::vector<AutoManagedPtr<LuxLayer>> instanceAllMenus();
};
