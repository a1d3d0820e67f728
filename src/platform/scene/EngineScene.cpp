/*
 * Gives a scene the window's size and a central pivot for scaling and turning, while its position
 * still places its corner.
 */
#include "platform/scene/EngineScene.h"

#include "platform/scene/EngineDirector.h"

EngineScene* EngineScene::create() {
    return createObjectFunction<EngineScene>();
}

EngineScene::EngineScene() {
    setIgnoreAnchorPointForPosition(true);
    EngineNode::setAnchorPoint(EngineVec2::CENTER);
}

bool EngineScene::init() {
    EngineNode::setContentSize(EngineDirector::get().getWinSize());
    return true;
}
