/*
 * Moves a node between parents by detaching, attaching and then positioning it.
 */
#include "ui/widgets/ReattachableNode.h"

ReattachableNode::ReattachableNode(EngineNode* node)
    : managedNode(node), homeParent(node->getParent()), homePosition(node->getPosition()) {}

void ReattachableNode::changeParentAndPosition(EngineNode* parent, EngineVec2 position) {
    managedNode->removeFromParent();
    if (parent) parent->addChild(managedNode);
    managedNode->setPosition(position);
}

void ReattachableNode::changeParentButKeepScreenPosition(EngineNode* parent) {
    // The world position is read before the node is detached. Here `parent` must not be null.
    changeParentAndPosition(parent, parent->convertToNodeSpace(managedNode->getWorldPosition()));
}
