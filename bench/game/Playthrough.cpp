#include "bench/game/Playthrough.h"

#include <GLES2/gl2.h>

#include <fstream>
#include <stdexcept>
#include <string>
#include <tuple>

#include "platform/render/EngineRenderer.h"
#include "support/SeasonTest.h"

namespace {

constexpr double kKilobytesPerMegabyte = 1024;
/// The software rasteriser needs long for a frame, so only one in so many is rasterised when memory is measured.
constexpr std::size_t kFramesPerRasterisedFrame = 10;

/// What is on the screen, coarsely: a frame that changes it builds a scene or a screen.
auto screenOf() {
    const EngineDirector& director = EngineDirector::get();
    const HudLayer* hud = HudLayer::get();
    return std::make_tuple(director.getRunningScene(), hud, hud ? hud->getTopActiveObject() : nullptr,
                           hud ? hud->getTopMenu() : nullptr, StoryEngine::get() != nullptr,
                           director.isTransitionRunning());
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
        player.watchFrames(FrameMode::Draw, [&](std::chrono::nanoseconds work) {
            // As a swap would, so that the driver lets go of what the frame used.
            if (rasterising) glFinish();
            renderer.setRasterisingScreen(rasterising && result.frames.size() % kFramesPerRasterisedFrame == 0);
            const auto screen = screenOf();
            const bool isChange = screen != lastScreen || std::get<5>(screen) || !isGameRunning();
            result.frames.push_back({work, isChange});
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
