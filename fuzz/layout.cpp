/// A screen's layout: a property list that the toolkit builds into a node tree, which is then placed and drawn.

#include "FuzzSupport.h"
#include "platform/scene/EngineNode.h"
#include "ui/layout/LuxWidget.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    startEngine();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const EngineInput engineInput;
    LuxWidget widget(writeInput(textOf(data, size), "Screen.plist"), LuxLoadingSettings{});
    if (!widget.isLoaded()) return 0;
    EngineNode* screen = EngineNode::create();
    widget.adoptInto(screen);
    showForAFrame(screen);
    return 0;
}
