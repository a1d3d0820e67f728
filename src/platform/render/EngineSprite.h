#pragma once

#include <optional>
#include <string>

#include "platform/render/EngineSpriteFrame.h"
#include "platform/render/EngineTextureCache.h"
#include "platform/scene/EngineNode.h"

/// A node that shows a region of a texture, stretched over its content size and anchored at its centre.
/// Without a texture of its own it is a plain white rectangle, which its colour tints. GL thread only.
class EngineSprite : public EngineNode {
public:
    static EngineSprite* create();
    static EngineSprite* create(const std::string& fileName);
    static EngineSprite* createWithTexture(EngineTexture* texture);
    static EngineSprite* createWithTexture(EngineTexture* texture, const EngineRect& rect);
    static EngineSprite* createWithSpriteFrame(EngineSpriteFrame* frame);
    static EngineSprite* createWithSpriteFrameOrFile(const std::string& name);
    static EngineSprite* createWithSizeAndColor(const EngineSize& size, const EngineColor3B& color, uint8_t opacity);

    EngineSprite();

    bool init() override;
    bool initWithFile(const std::string& fileName);
    bool initWithTexture(EngineTexture* newTexture);
    bool initWithTexture(EngineTexture* newTexture, const EngineRect& rect);
    bool initWithSpriteFrame(EngineSpriteFrame* newFrame);
    virtual bool initWithSpriteFrameOrFile(const char* name);
    bool initWithSizeAndColor(const EngineSize& size, const EngineColor3B& color, uint8_t opacity);

    /// Never null: an untextured sprite has the cache's white texture.
    EngineTexture* getTexture() const { return texture.get(); }

    /// Keeps the texture rectangle, unless there is none yet. Null makes the sprite untextured.
    void setTexture(EngineTexture* newTexture);

    /// Shows the whole of an image file, at its size. A file that cannot be loaded changes nothing.
    void setTexture(const std::string& fileName,
                    EngineTextureCache::Keeping keeping = EngineTextureCache::Keeping::Exact);

    /// Shows the variant of a ".png" file for the player's language, or else the file itself.
    void setLocalizedTexture(const std::string& fileName);

    /// "banner.png" and "de" give "banner_de.png".
    static std::string localizedImageName(std::string fileName, const std::string& languageCode);

    /// The rectangle is in pixels from the texture's top left; beyond the texture its wrap mode decides. The content
    /// size becomes the rectangle's size, or `untrimmedSize`, without a call to an overridden `setContentSize`.
    void setTextureRect(const EngineRect& rect);
    void setTextureRect(const EngineRect& rect, bool rotated, const EngineSize& untrimmedSize);
    const EngineRect& getTextureRect() const { return region.rect; }
    bool isTextureRectRotated() const { return region.rotated; }
    const TextureRegion& getRegion() const { return region; }

    void setSpriteFrame(EngineSpriteFrame* newFrame);

    /// Mirrors the picture within the content rectangle; children are not affected.
    void setFlippedX(bool flipped) { flippedX = flipped; }
    void setFlippedY(bool flipped) { flippedY = flipped; }
    bool isFlippedX() const { return flippedX; }
    bool isFlippedY() const { return flippedY; }

    /// Until one is set, the blend function follows the texture.
    void setBlendFunc(const EngineBlendFunc& blend) { chosenBlend = blend; }
    EngineBlendFunc getBlendFunc() const { return chosenBlend.value_or(texture->getNormalBlendFunc()); }

    /// Whether the touch is on the sprite, at a pixel that is not fully clear.
    bool isBeingTouchedNonTransparent(const EngineTouch* touch);

    /// Draws with the game's blur program. Defined beside the game's other shader effects.
    void setBlurShader(float blurRadius, float sampleNum);

    void loadFromDict(EngineDictionary* dictionary, float scale) override;
    void draw(EngineRenderer& renderer, const EngineTransform& world) override;

    /// What the sprite draws with, for nodes that draw its picture in another shape.
    EngineMaterial getMaterial() const;
    EngineColor4B getVertexColor(const EngineColor3B& color, uint8_t opacity) const;

    /// The part of a rectangle of that size that the picture covers; less than all of it for a trimmed frame.
    EngineRect getPictureRect(const EngineSize& size) const;

    /// The texture coordinate at a fraction of the picture rectangle, flips included.
    EngineVec2 getTexCoord(EngineVec2 fraction) const;

private:
    void showRegion(const TextureRegion& newRegion);
    void showWholeTexture(EngineTexture& newTexture);

    AutoManagedPtr<EngineTexture> texture;
    AutoManagedPtr<EngineSpriteFrame> frame;  ///< Held so that the frame cache counts it as used.
    TextureRegion region;
    std::optional<EngineBlendFunc> chosenBlend;
    bool flippedX = false;
    bool flippedY = false;
};
