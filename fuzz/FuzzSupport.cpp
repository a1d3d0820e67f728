#include "FuzzSupport.h"

#include <sanitizer/lsan_interface.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>

#include "desktop/window/Window.h"
#include "platform/files/EngineFileUtils.h"
#include "platform/render/EngineTextureCache.h"
#include "platform/scene/EngineDirector.h"
#include "platform/scene/EngineGLView.h"
#include "platform/scene/EngineScene.h"

namespace {

/// Small, since only the work of each input counts and the software rasteriser shares the fuzzers' cores.
constexpr EngineSize kScreen{150, 290};

}  // namespace

std::uint8_t takeChoice(std::string_view& input) {
    if (input.empty()) return 0;
    const auto choice = static_cast<std::uint8_t>(input.front());
    input.remove_prefix(1);
    return choice;
}

std::string_view takeLine(std::string_view& input) {
    const std::string_view line = input.substr(0, input.find('\n'));
    input.remove_prefix(std::min(line.size() + 1, input.size()));
    return line;
}

std::string contentFolder() {
    const char* folder = std::getenv("MARVANE_CONTENT");
    return folder ? folder : MARVANE_CONTENT_DIR;
}

void expect(bool holds, const char* promise) {
    if (holds) return;
    std::fprintf(stderr, "Broken promise: %s\n", promise);
    std::abort();
}

void startEngine() {
    // The rasteriser that compiles no code, so that what the driver keeps for good can be told from a leak.
    setenv("GALLIUM_DRIVER", "softpipe", 0);
    // What the GL driver keeps for as long as its context lives is no leak of the readers. The window is never
    // destroyed: with it the driver would be unloaded before the leak check at exit, which could then no longer tell
    // by its library what the driver kept.
    __lsan_disable();
    [[maybe_unused]] static const Window* const window =
        new Window("Marvane fuzzers", kScreen, Window::Kind::Offscreen);
    __lsan_enable();

    EngineFileUtils& files = EngineFileUtils::get();
    files.setDefaultResourceRootPath(contentFolder() + "/game/");
    files.setSearchPaths({"menus-hd", "items-hd", "thumbs-hd", "common", "fonts", "Sounds", "Menu", "places"});

    EngineDirector& director = EngineDirector::get();
    director.setGLView(EngineGLView("Marvane fuzzers", kScreen));
    director.startAnimation();
    director.runWithScene(EngineScene::create());
    director.setNextScene();
}

std::string writeInput(std::string_view input, const std::string& fileName) {
    static const std::string folder = [] {
        char pattern[] = "/tmp/marvane_fuzz.XXXXXX";
        return std::string(mkdtemp(pattern));
    }();
    std::string path = folder + "/" + fileName;
    if (FILE* file = std::fopen(path.c_str(), "wb")) {
        std::fwrite(input.data(), 1, input.size(), file);
        std::fclose(file);
    }
    return path;
}

EngineInput::~EngineInput() {
    constexpr int kInputsBetweenPurges = 1000;
    static int inputs = 0;
    pool.drain();
    if (++inputs % kInputsBetweenPurges == 0) EngineTextureCache::get().removeUnusedTextures();
}

void showForAFrame(EngineNode* node) {
    constexpr float kFrameSeconds = 1.0f / 60;
    EngineDirector& director = EngineDirector::get();
    director.getRunningScene()->addChild(node);
    director.runFrame(kFrameSeconds, FrameMode::Draw);
    node->removeFromParent();
}
