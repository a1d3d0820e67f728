#pragma once

#include <optional>

#include "platform/scene/EngineNode.h"

/// Shows its children only inside a rectangle, or only where a stencil node draws. Clips of both kinds nest; a
/// rectangle is much the cheaper. With neither, the children show whole. GL thread only.
class EngineClippingNode : public EngineNode {
public:
    static EngineClippingNode* create(EngineNode* stencil = nullptr);
    static EngineClippingNode* createWithRect(const EngineRect& region);

    ~EngineClippingNode() override;

    /// In this node's space. When the node is turned, the upright box around the rectangle counts.
    void setClippingRegion(const EngineRect& newRegion) { region = newRegion; }
    EngineRect getClippingRegion() const { return region.value_or(EngineRect::ZERO); }

    /// The stencil is placed in this node's space but is not its child, so many clips may share one. It is in the
    /// scene, running its actions, while any of them is. While hidden it covers nothing.
    void setStencil(EngineNode* newStencil);
    EngineNode* getStencil() const { return stencil; }

    /// The stencil covers the pixels whose alpha in its image is above the threshold: 0 leaves out only the fully
    /// clear ones. The default, 1, covers its whole shape.
    void setAlphaThreshold(float threshold) { alphaThreshold = threshold; }

    /// Shows the children where the stencil does not cover.
    void setInverted(bool invert) { inverted = invert; }

    void onEnter() override;
    void onExit() override;

    using EngineNode::visit;
    void visit(EngineRenderer& renderer, const EngineTransform& parentWorld) override;

private:
    void setStencilInScene(bool inScene);
    void drawThroughStencil(EngineRenderer& renderer, const EngineTransform& world);

    std::optional<EngineRect> region;
    AutoManagedPtr<EngineNode> stencil;
    float alphaThreshold = 1;
    bool inverted = false;
    bool keepsStencilInScene = false;
};
