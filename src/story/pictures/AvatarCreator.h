#pragma once

#include "model/records/CharacterTypes.h"
#include "platform/base/Geometry.h"

class EngineRenderTexture;
class EngineSprite;
class Model;
class PlayerLook;
struct CharacterProfile;

/// Renders characters into pictures. A mask is opaque where it cuts the model away. The model is left as it was, and
/// no model, or a size that no texture can have, gives null. GL thread only, and not while a frame is being drawn.
struct AvatarCreator {
    /// The round avatar mask, or else that of the HUD, at the device scale.
    static EngineSprite* createMask(bool avatarMask);

    /// Draws the model with its own point `anchorPoint` at `position`, and cuts it through the mask.
    static EngineSprite* create(Model* model, EngineSprite* mask, EngineSize size, EngineVec2 anchorPoint,
                                EngineVec2 position);
    /// Frames the model's face, and places the sprite for the node in which the mask stood. The second flag is unused.
    static EngineSprite* create(Model* model, EngineSprite* mask, EngineSize size, bool avatarMask, bool,
                                float extraScale, EngineVec2 offset);
    static EngineSprite* create(Model* model, EngineSize size, bool avatarMask, bool);
    static EngineSprite* create(int characterId, float side, bool avatarMask);
    static EngineSprite* create(const CharacterProfile* profile, float side, bool avatarMask);
    static EngineSprite* createPlayer(float side, bool avatarMask);

    /// The whole figure, as high as `size` and as wide as it needs.
    static EngineRenderTexture* createAvatarProfileImage(EngineSize size, const PlayerLook* look,
                                                         CharacterGender gender, bool customFacials);
    /// The upper part of a profile picture. The texture fills when the renderer next draws.
    static EngineRenderTexture* createAvatarCastCellImage(EngineSprite* avatar, const EngineSize& size);
};
