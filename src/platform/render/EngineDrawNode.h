#pragma once

#include <vector>

#include "platform/render/DrawTypes.h"
#include "platform/scene/EngineNode.h"

/// Keeps and draws plain shapes in its own space: dots, and segments with round ends. GL thread only.
class EngineDrawNode : public EngineNode {
public:
    static EngineDrawNode* create();

    void drawDot(const EngineVec2& centre, float radius, const EngineColor4F& color);
    void drawSegment(const EngineVec2& from, const EngineVec2& to, float radius, const EngineColor4F& color);
    void clear() { segments.clear(); }

    void draw(EngineRenderer& renderer, const EngineTransform& world) override;

private:
    struct Segment {
        EngineVec2 from;
        EngineVec2 to;
        float radius;
        EngineColor4B color;
    };

    std::vector<Segment> segments;
};
