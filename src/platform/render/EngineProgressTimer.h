#pragma once

#include "platform/render/EngineSprite.h"

/// Shows a percentage of a sprite's picture, as a growing bar or as a clock-like sweep. GL thread only.
class EngineProgressTimer : public EngineNode {
public:
    enum class Type { Radial, Bar };

    static constexpr float kFullPercentage = 100;

    /// Without a sprite the timer draws nothing.
    static EngineProgressTimer* create(EngineSprite* sprite = nullptr);

    EngineProgressTimer();
    bool initWithSprite(EngineSprite* newSprite);

    /// The timer takes the sprite's content size. The sprite is not a child: it only lends its picture and colour.
    void setSprite(EngineSprite* newSprite);
    EngineSprite* getSprite() const { return sprite.get(); }

    void setType(Type newType) { type = newType; }
    Type getType() const { return type; }

    /// Kept within 0 to 100.
    void setPercentage(float newPercentage);
    float getPercentage() const { return percentage; }

    /// Where a bar grows from, or what a sweep turns about, as fractions of the picture.
    void setMidpoint(const EngineVec2& point);

    /// For each axis of a bar: 1 grows with the percentage, 0 is always whole.
    void setBarChangeRate(const EngineVec2& rate) { barChangeRate = rate; }

    /// A sweep starts at twelve o'clock and runs clockwise; reversed, it runs the other way, and a bar grows from
    /// the opposite side.
    void setReverseDirection(bool reverse) { reversed = reverse; }
    bool isReverseDirection() const { return reversed; }

    void updateDisplayedOpacity(uint8_t parentOpacity) override;
    void draw(EngineRenderer& renderer, const EngineTransform& world) override;

private:
    EngineVertex vertexAt(const EngineVec2& fraction) const;
    void drawBar(EngineRenderer& renderer, const EngineTransform& world) const;
    void drawSweep(EngineRenderer& renderer, const EngineTransform& world) const;

    AutoManagedPtr<EngineSprite> sprite;
    Type type = Type::Radial;
    float percentage = 0;
    EngineVec2 midpoint{0.5f, 0.5f};
    EngineVec2 barChangeRate{1, 1};
    bool reversed = false;
};
