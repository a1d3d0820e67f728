#pragma once

#include "ui/screen/LuxLayer.h"

/// A step in making the player: a popup over the closet that only its own buttons close. GL thread only.
class CreationPopup : public LuxLayer {
protected:
    bool initWithLayout(const std::string& layoutFile);
    /// Queues another step, which starts when this one has left.
    static void queueStep(LuxLayer* popup);
    /// Shows the selected or the plain look of a picker's cell.
    static void updateSelection(EngineNode* cell, bool selected);
    /// Null when the touch is no tap, or meets none of the holder's children.
    static EngineNode* tappedCell(const EngineTouch* touch, const EngineNode* holder);
};
