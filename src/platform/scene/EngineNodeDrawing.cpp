/*
 * Works out what a node shows and draws its subtree. Opacity and colour run down the tree: a node
 * combines its own value with its parent's and hands the result on as long as it cascades. Drawing
 * starts at the root with the identity transform, and each visible node passes its world transform
 * on to its children. A hidden node ends the walk for everything below it.
 */
#include "platform/render/DrawTypes.h"
#include "platform/render/EngineShaderProgramState.h"
#include "platform/scene/EngineDirector.h"
#include "platform/scene/EngineNode.h"

bool EngineNode::isVisibleInTree() const {
    return visible && (!parent || parent->isVisibleInTree());
}

void EngineNode::setOpacity(std::uint8_t newOpacity) {
    opacity = newOpacity;
    updateDisplayedOpacity(inheritedOpacity());
}

void EngineNode::updateDisplayedOpacity(std::uint8_t parentOpacity) {
    displayedOpacity = scaleChannel(opacity, parentOpacity);
    onDisplayedColorChanged();
    // The node itself is updated either way. Without cascading the walk can end here, since
    // nothing below depends on the new value.
    if (!cascadesOpacity) return;
    for (EngineNode* child : children) child->updateDisplayedOpacity(displayedOpacity);
}

void EngineNode::setCascadeOpacityEnabled(bool cascade) {
    // The flag has to change before the children are updated, because `inheritedOpacity` reads it.
    // Once it is off, they get `kOpaque` in place of this node's opacity.
    if (std::exchange(cascadesOpacity, cascade) == cascade) return;
    for (EngineNode* child : children) child->updateDisplayedOpacity(child->inheritedOpacity());
}

std::uint8_t EngineNode::inheritedOpacity() const {
    return parent && parent->cascadesOpacity ? parent->displayedOpacity : kOpaque;
}

void EngineNode::setColor(const EngineColor3B& newColor) {
    color = newColor;
    updateDisplayedColor(inheritedColor());
}

void EngineNode::updateDisplayedColor(const EngineColor3B& parentColor) {
    displayedColor = {scaleChannel(color.r, parentColor.r), scaleChannel(color.g, parentColor.g),
                      scaleChannel(color.b, parentColor.b)};
    onDisplayedColorChanged();
    if (!cascadesColor) return;
    for (EngineNode* child : children) child->updateDisplayedColor(displayedColor);
}

void EngineNode::setCascadeColorEnabled(bool cascade) {
    if (std::exchange(cascadesColor, cascade) == cascade) return;
    for (EngineNode* child : children) child->updateDisplayedColor(child->inheritedColor());
}

EngineColor3B EngineNode::inheritedColor() const {
    return parent && parent->cascadesColor ? parent->displayedColor : EngineColor3B::WHITE;
}

void EngineNode::setGLProgram(EngineShaderProgram* program) {
    setGLProgramState(EngineShaderProgramState::getShared(program));
}

EngineShaderProgram* EngineNode::getGLProgram() const {
    return programState ? programState->getProgram() : nullptr;
}

void EngineNode::setGLProgramState(EngineShaderProgramState* state) {
    programState = state;
}

void EngineNode::visit() {
    visit(EngineDirector::get().getRenderer(), EngineTransform::IDENTITY);
}

void EngineNode::visit(EngineRenderer& renderer, const EngineTransform& parentWorld) {
    if (!visible) return;

    // Taken before `beforeDraw`, so a move made there does not change the transform used in this
    // visit.
    const EngineTransform world = worldTransformUnder(parentWorld);
    beforeDraw();
    drawWithChildren(renderer, world);
    afterDraw();
}

void EngineNode::drawWithChildren(EngineRenderer& renderer, const EngineTransform& world) {
    if (!childrenAreSorted) sortAllChildren();

    // By index, so that a node which changes the list while it draws does no harm.
    std::size_t next = 0;
    while (next < children.size() && children[next]->localZOrder < 0) visitChild(*children[next++], renderer, world);
    // The node draws between its children, which relies on the sorting above. With z of -1, 0 and
    // 2 the first loop stops at index 1, the node draws, and the second loop goes on with 0 and 2.
    draw(renderer, world);
    while (next < children.size()) visitChild(*children[next++], renderer, world);
}

void EngineNode::visitChild(EngineNode& child, EngineRenderer& renderer, const EngineTransform& world) {
    child.visit(renderer, world);
}
