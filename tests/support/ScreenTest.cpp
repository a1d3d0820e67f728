/*
 * Builds the bare main layer that queued screens are shown on, and takes it down again.
 */
#include "support/ScreenTest.h"

ScreenTest::ScreenTest(const EngineSize& screenSize) : EngineTest(screenSize) {
    // The host finds these by name among the main layer's direct children.
    for (const char* name : {"popup_size", "filterNode", "loadingWheel"}) {
        EngineNode* holder = EngineNode::create();
        holder->setName(name);
        holder->setContentSize(screenSize);
        host.mainLayer->addChild(holder);
    }
    host.findMainLayerNode("loadingWheel")->setVisible(false);
    scene->addChild(host.mainLayer, 1);
}

ScreenTest::~ScreenTest() {
    // The queue lets go of its screens before the scene drops its nodes.
    menuQueue->removeAll();
    scene->removeAllChildren();
}

MenuExecutionObject* ScreenTest::entryFor(LuxLayer* screen, int priority, bool allowDuplicate) {
    MenuExecutionObject* entry = MenuExecutionObject::create(screen);
    entry->priority = priority;
    entry->allowDuplicate = allowDuplicate;
    return entry;
}
