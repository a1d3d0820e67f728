#pragma once

#include "platform/scene/EngineNode.h"

/// The window-sized root of a tree of nodes; the director shows one at a time. GL thread only.
class EngineScene : public EngineNode {
public:
    static EngineScene* create();
    EngineScene();
    bool init() override;
};
