#pragma once

/// What several of the reading screen's widgets are made of. GL thread only.

#include <functional>
#include <string>

#include "model/records/CharacterTypes.h"
#include "platform/base/Geometry.h"

class EngineNode;

/// How a whole figure is laid into a frame so that the face shows.
struct PortraitFraming {
    float scale;
    /// The height in the figure, from 0 to 1, that comes to the frame's middle.
    float focus;
    float maskShift = 0;
};

/// `mask` is opaque where it cuts the picture away, and may serve many frames of one size.
void addPortrait(EngineNode& frame, EngineNode* mask, int characterId, int seasonId, const PortraitFraming& framing);

std::string personalityIconName(PersonalityType type, const char* suffix = "");
/// "$ 1,000", as the applied language writes it.
std::string formatMoney(int amount);

/// As an action of `node`, so it never runs once the node has been removed.
void runLater(EngineNode& node, float seconds, std::function<void()> work);
EngineVec2 worldPositionOf(const EngineNode& node);
