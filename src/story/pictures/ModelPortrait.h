#pragma once

#include "platform/base/Geometry.h"

class EngineRenderTexture;
class EngineSprite;
class Model;

/// Draws the model at once, with its own point `focus` at `position` of a new texture, and then the mask if there is
/// one. The model is left as it was. Null for a size that no texture can have. GL thread only.
EngineRenderTexture* renderPortrait(Model& model, EngineSize size, EngineVec2 focus, EngineVec2 position,
                                    EngineSprite* mask = nullptr);
