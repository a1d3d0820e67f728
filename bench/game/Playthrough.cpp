#include "bench/game/Playthrough.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <stdexcept>
#include <string>
#include <tuple>
#include <typeinfo>

#include "bench/game/PeakMapProbe.h"
#include "platform/render/EngineRenderer.h"
#include "platform/scene/EngineScene.h"
#include "story/flow/StoryLoadingMenu.h"
#include "support/SeasonTest.h"

namespace {

constexpr double kKilobytesPerMegabyte = 1024;
/// The software rasteriser needs long for a frame, so only one in so many is rasterised when memory is measured.
constexpr std::size_t kFramesPerRasterisedFrame = 10;

/// Whether a chapter's loading screen shows. It hangs outside the menu queue, and the frame in which it gives way
/// builds the stage and the reading screen.
bool showsChapterLoading(const HudLayer* hud) {
    if (!hud) return false;
    return std::ranges::any_of(hud->getStoryNode()->getChildren(),
                               [](const auto& child) { return dynamic_cast<const StoryLoadingMenu*>(child.get()); });
}

/// What is on the screen, coarsely: a frame that changes it builds a scene or a screen.
auto screenOf() {
    const EngineDirector& director = EngineDirector::get();
    const HudLayer* hud = HudLayer::get();
    return std::make_tuple(director.getRunningScene(), hud, hud ? hud->getTopActiveObject() : nullptr,
                           hud ? hud->getTopMenu() : nullptr, StoryEngine::get() != nullptr,
                           director.isTransitionRunning(), showsChapterLoading(hud));
}

/// With MARVANE_SLOW_FRAME_MS set, each frame whose own work takes longer than that many milliseconds is listed on
/// the standard error with what was on the screen and the steady clock's time at its end, so that a profiler's
/// samples can be matched to it.
double slowFrameMilliseconds() {
    const char* setting = std::getenv("MARVANE_SLOW_FRAME_MS");
    return setting ? std::atof(setting) : -1;
}

/// What was on the screen, with the classes of its scene, top menu and top object.
std::string describeScreen() {
    const EngineScene* scene = EngineDirector::get().getRunningScene();
    const HudLayer* hud = HudLayer::get();
    const EngineNode* object = hud ? hud->getTopActiveObject() : nullptr;
    const EngineNode* menu = hud ? hud->getTopMenu() : nullptr;
    return std::string("scene ") + (scene ? typeid(*scene).name() : "-") + ", menu " +
           (menu ? typeid(*menu).name() : "-") + ", object " + (object ? typeid(*object).name() : "-") +
           (StoryEngine::get() ? ", story running" : "");
}

void listSlowFrame(std::size_t index, std::chrono::nanoseconds work, bool isChange) {
    const auto end = std::chrono::steady_clock::now().time_since_epoch();
    std::fprintf(stderr, "slow frame %zu: %.3f ms%s, ends at %lld ns; %s\n", index,
                 std::chrono::duration<double, std::milli>(work).count(), isChange ? " (a change)" : "",
                 static_cast<long long>(std::chrono::duration_cast<std::chrono::nanoseconds>(end).count()),
                 describeScreen().c_str());
}

std::string describeWork() {
    constexpr std::size_t kKilobyte = 1024;
    return "pictures decoded and waiting for their upload " + std::to_string(PendingImage::bytesDecoded() / kKilobyte) +
           " kB, pictures waiting to be decoded " + std::to_string(PendingImage::waitingForTurn());
}

/// The renderer is the process's, and outlives a playthrough that fails.
struct RasterisingAfterwards {
    EngineRenderer& renderer;
    ~RasterisingAfterwards() { renderer.setRasterisingScreen(true); }
};

class TimedSeason : public SeasonTest {
public:
    void TestBody() override {}

    Playthrough::Result play(bool rasterising) {
        EngineRenderer& renderer = EngineDirector::get().getRenderer();
        renderer.setRasterisingScreen(false);
        Playthrough::Result result;
        auto lastScreen = screenOf();
        const double slowFrame = slowFrameMilliseconds();
        PeakMapProbe probe;
        player.watchFrames(FrameMode::Draw, [&](std::chrono::nanoseconds work) {
            renderer.setRasterisingScreen(rasterising && result.frames.size() % kFramesPerRasterisedFrame == 0);
            const auto screen = screenOf();
            const bool isChange = screen != lastScreen || std::get<5>(screen) || !isGameRunning();
            result.frames.push_back({work, isChange});
            if (slowFrame >= 0 && std::chrono::duration<double, std::milli>(work).count() > slowFrame)
                listSlowFrame(result.frames.size(), work, isChange);
            if (probe.isWatching()) probe.noteFrame(result.frames.size(), describeScreen(), describeWork());
            lastScreen = screen;
        });
        {
            const RasterisingAfterwards restore{renderer};
            playFromFirstLaunch();
        }
        player.watchFrames(FrameMode::UpdateOnly, {});
        if (topScreen() != MenuType::SeasonEpilogueMenu) throw std::runtime_error("the season did not end");
        result.peakMegabytes = peakResidentMegabytes();
        return result;
    }
};

}  // namespace

Playthrough::Result Playthrough::play(bool rasterising) {
    return TimedSeason().play(rasterising);
}

double peakResidentMegabytes() {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);) {
        if (line.starts_with("VmHWM:"))
            return std::stod(line.substr(line.find_first_of("0123456789"))) / kKilobytesPerMegabyte;
    }
    return 0;
}
