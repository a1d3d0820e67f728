#pragma once

#include "platform/scene/EngineNode.h"

/// Lends a node to other parents, and remembers where to put it back. Each move stops the node's actions. A value that
/// owns nothing: the node and its first parent must outlive it. GL thread only.
class ReattachableNode {
public:
    explicit ReattachableNode(EngineNode* node);

    void changeParentAndPosition(EngineNode* parent, EngineVec2 position);
    void changeParentButKeepScreenPosition(EngineNode* parent);
    void restoreParentAndPosition() { changeParentAndPosition(homeParent, homePosition); }

private:
    EngineNode* managedNode;
    EngineNode* homeParent;
    EngineVec2 homePosition;
};
