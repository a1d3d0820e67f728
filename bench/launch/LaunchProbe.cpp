// Starts the game as the desktop program does, over the content and the data folder that it is given, and says when
// a moment of its start has come: the steady clock's nanoseconds on one line.
//
//     marvane_launch_probe CONTENT DATA picture       the first picture has been presented
//     marvane_launch_probe CONTENT DATA ready         the home screen takes touches
//     marvane_launch_probe CONTENT DATA minimised S   instead the processor seconds of S seconds in the background

#include <SDL.h>
#include <sys/resource.h>

#include <chrono>
#include <iostream>
#include <string>
#include <thread>

#include "app/GameApplication.h"
#include "app/loading/LoadingScene.h"
#include "desktop/Phone.h"
#include "desktop/window/SoundDevice.h"
#include "desktop/window/Window.h"
#include "desktop/window/WindowLoop.h"
#include "menus/hud/MainLayer.h"
#include "server/LocalServer.h"
#include "ui/touch/TouchBlock.h"

namespace {

constexpr EngineSize kScreen{750, 1448};
constexpr std::chrono::seconds kPatience{60};
constexpr std::chrono::seconds kSettling{2};

long long steadyNanoseconds() {
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return static_cast<long long>(now.tv_sec) * 1'000'000'000 + now.tv_nsec;
}

double processorSeconds() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    const auto seconds = [](const timeval& time) { return static_cast<double>(time.tv_sec) + time.tv_usec * 1e-6; };
    return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}

bool takesTouches() {
    const GameApplication* game = GameApplication::get();
    return game && game->hasGameScene() && game->isGameStarted() && !game->getLoadingScene()->getCurrentState() &&
           !EngineDirector::get().isTransitionRunning() && MainLayer::get() && !TouchBlock::isScreenBlocked();
}

/// Runs frames as the window does until `isDone` holds.
void runUntil(Window& window, Phone& phone, const std::function<bool()>& isDone) {
    const auto deadline = std::chrono::steady_clock::now() + kPatience;
    const std::chrono::duration<float> interval(EngineDirector::get().getAnimationInterval());
    for (auto frameDue = std::chrono::steady_clock::now(); !isDone();) {
        if (std::chrono::steady_clock::now() > deadline) throw std::runtime_error("the game never got there");
        phone.runFrame();
        window.present();
        frameDue = std::max(frameDue + std::chrono::duration_cast<std::chrono::steady_clock::duration>(interval),
                            std::chrono::steady_clock::now());
        std::this_thread::sleep_until(frameDue);
    }
}

/// The processor time of the whole process while the window loop waits in the background, once the work of going
/// there, such as the save, is over.
double minimised(Window& window, Phone& phone, SoundDevice& speakers, double seconds) {
    phone.enterBackground();
    speakers.setPaused(true);
    double used = 0;
    std::thread alarm([seconds, &used] {
        std::this_thread::sleep_for(kSettling);
        const double before = processorSeconds();
        std::this_thread::sleep_for(std::chrono::duration<double>(seconds));
        used = processorSeconds() - before;
        SDL_Event quit{};
        quit.type = SDL_QUIT;
        SDL_PushEvent(&quit);
    });
    WindowLoop(window, phone, speakers).run();
    alarm.join();
    return used;
}

void probe(const std::string& content, const std::string& data, const std::string& moment, double seconds) {
    const bool isShown = moment == "minimised";
    Window window("Marvane", kScreen, isShown ? Window::Kind::Shown : Window::Kind::Offscreen);
    SoundDevice speakers;
    Phone phone({.contentFolder = content, .dataFolder = data, .screenSize = kScreen, .locale = "en_US"});
    phone.setFrameSize(window.getSizeInPixels());
    const LocalServer server({.contentFolder = content, .storeFolder = data + "server/"});

    auto application = std::make_unique<GameApplication>();
    const std::string problem = application->getLaunchProblem();
    if (!phone.launch(std::move(application))) throw std::runtime_error(problem);

    if (moment == "picture") {
        do {
            phone.runFrame();
            window.present();
        } while (!EngineDirector::get().getRunningScene());
        std::cout << steadyNanoseconds() << std::endl;
    } else {
        runUntil(window, phone, takesTouches);
        if (isShown) {
            std::cout << minimised(window, phone, speakers, seconds) << std::endl;
        } else {
            std::cout << steadyNanoseconds() << std::endl;
        }
    }
    phone.close();
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 4) {
        std::cerr << "usage: marvane_launch_probe CONTENT DATA picture|ready|minimised [SECONDS]\n";
        return 2;
    }
    try {
        probe(argv[1], argv[2], argv[3], argc > 4 ? std::stod(argv[4]) : 0);
        return 0;
    } catch (const std::exception& error) {
        std::cerr << "marvane_launch_probe: " << error.what() << '\n';
        return 1;
    }
}
