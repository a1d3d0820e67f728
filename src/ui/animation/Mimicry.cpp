/*
 * Lets one node take on the opacity, position, size or scale of others, so that it seems to turn
 * from one into the other. For each listed property the node jumps to the value of the first model
 * and then tweens to that of the second. Positions and scales are converted when the nodes have
 * different parents. All values are read at the call, so models that move later are not followed.
 */
#include "ui/animation/AnimationSteps.h"

namespace {

/// The properties that one node can take over from another.
struct Look {
    std::uint8_t opacity;
    EngineVec2 position;
    EngineSize size;
    float scale;
};

/// What `node` needs to look on screen as `model` does, under whatever parent that has.
Look lookOf(const EngineNode& model, const EngineNode& node) {
    Look look{model.getOpacity(), model.getPosition(), model.getContentSize(), model.getScale()};
    const EngineNode* space = node.getParent();
    // With a shared parent both nodes use the same space, so the values can be taken over as they
    // are.
    if (!space || model.getParent() == space) return look;

    look.position = space->convertToNodeSpace(model.getWorldPosition());
    const float unscaledWidth = node.getContentSize().width * space->getWorldScale().x;
    // Divides the model's width on screen by the node's unscaled width on screen. A model 100 wide
    // at world scale 2 covers 200, so a node 50 wide under a parent of scale 1 needs a scale of 4.
    // A node without width keeps the model's own scale.
    if (unscaledWidth != 0) look.scale = model.getContentSize().width * model.getWorldScale().x / unscaledWidth;
    return look;
}

void apply(AnimationActionType property, const Look& look, EngineNode& node) {
    switch (property) {
        case AnimationActionType::Opacity: return node.setOpacity(look.opacity);
        case AnimationActionType::Position: return node.setPosition(look.position);
        case AnimationActionType::ContentSize: return node.setContentSize(look.size);
        case AnimationActionType::Scale: return node.setScale(look.scale);
    }
}

EngineFiniteTimeAction* tween(AnimationActionType property, const Look& look, float duration) {
    switch (property) {
        case AnimationActionType::Opacity: return EngineFadeTo::create(duration, look.opacity);
        case AnimationActionType::Position: return EngineMoveTo::create(duration, look.position);
        case AnimationActionType::ContentSize: return EngineResizeTo::create(duration, look.size);
        case AnimationActionType::Scale: return EngineScaleTo::create(duration, look.scale);
    }
    return nullptr;
}

EngineFiniteTimeAction* putBack(const Look& look) {
    return EngineCallFuncN::create([look](EngineNode* node) {
        using enum AnimationActionType;
        // All four properties go back, including those that were not animated.
        for (const auto property : {Opacity, Scale, Position, ContentSize}) apply(property, look, *node);
    });
}

}  // namespace

void AnimationController::animateMimicNode(EngineNode* node, EngineNode* from, EngineNode* to,
                                           const std::vector<AnimationActionType>& properties, float duration,
                                           float delay, bool restore) {
    // Must be read before the loop, which may already change the node.
    const Look own = lookOf(*node, *node);
    EngineActionList tweens;
    for (const AnimationActionType property : properties) {
        tweens.push_back(tween(property, lookOf(*to, *node), duration));
        // This jump happens at once, even if the tweens wait for a delay. With the node as its own
        // start there is no jump.
        if (from != node) apply(property, lookOf(*from, *node), *node);
    }

    EngineSpawn* together = EngineSpawn::create(tweens);
    if (!together) return;
    // One ease around all tweens keeps the properties on the same curve.
    node->runAction(EngineSequence::create(waitIfPositive(delay), EngineEaseInOut::create(together, kQuadratic),
                                           restore ? putBack(own) : nullptr));
}
