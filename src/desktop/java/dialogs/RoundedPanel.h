#pragma once

#include "platform/base/Color.h"
#include "platform/base/Geometry.h"

class EngineNode;

/// The look of a rounded rectangle. The dialogs paint their own, so that they work with any content folder.
struct RoundedPanelStyle {
    float cornerRadius = 0;
    EngineColor4B top;
    EngineColor4B bottom;
    /// The width over which the edge fades out: one point for a crisp shape, more for a shadow.
    float softness = 1;
};

/// A node of that size, anchored at its centre. GL thread only.
EngineNode* createRoundedPanel(const EngineSize& size, const RoundedPanelStyle& style);
