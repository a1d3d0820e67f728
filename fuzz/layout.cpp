/// A screen's layout: a property list that the toolkit builds into a node tree, which is then placed and drawn.

#include <unistd.h>

#include <cstdio>

#include "FuzzSupport.h"
#include "platform/base/AutoreleasePool.h"
#include "platform/scene/EngineNode.h"
#include "ui/layout/LuxWidget.h"

namespace {

std::string path;

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    startEngine();
    char pattern[] = "/tmp/fuzz_layout.XXXXXX";
    path = std::string(mkdtemp(pattern)) + "/Screen.plist";
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const AutoreleasePool pool;
    if (FILE* file = std::fopen(path.c_str(), "wb")) {
        std::fwrite(data, 1, size, file);
        std::fclose(file);
    }
    LuxWidget widget(path, LuxLoadingSettings{});
    if (!widget.isLoaded()) return 0;
    EngineNode* screen = EngineNode::create();
    widget.adoptInto(screen);
    showForAFrame(screen);
    return 0;
}
