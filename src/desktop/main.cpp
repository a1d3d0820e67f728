/*
 * Starts the desktop game: reads the options, opens the window, sound and phone, settles which
 * server to use, then runs the loop until it ends. A failure anywhere travels as an exception to
 * `main`, which prints it as one message and returns a failure code.
 */
#include <cstdlib>
#include <iostream>

#include "app/GameApplication.h"
#include "core/app/AppSettings.h"
#include "desktop/Options.h"
#include "desktop/Phone.h"
#include "desktop/window/SoundDevice.h"
#include "desktop/window/Window.h"
#include "desktop/window/WindowLoop.h"
#include "server/LocalServer.h"

namespace {

/// Null when the command line names a server of its own.
std::unique_ptr<LocalServer> provideServer(const Options& options) {
    if (options.serverHost) {
        AppSettings::redirect(*options.serverHost);
        return nullptr;
    }
    // "server/" is appended as it is, so the data folder must end in a slash: "data/" gives
    // "data/server/".
    return std::make_unique<LocalServer>(LocalServer::Setup{.contentFolder = options.phone.contentFolder,
                                                            .storeFolder = options.phone.dataFolder + "server/"});
}

void launchGame(Phone& phone) {
    auto application = std::make_unique<GameApplication>();
    const std::string& problem = application->getLaunchProblem();
    if (!phone.launch(std::move(application))) throw std::runtime_error(problem);
}

// Locals are destroyed in reverse order: server, phone, speakers, window. The window comes first
// because its OpenGL context must outlast the phone.
void play(const Options& options) {
    Window window("Marvane", options.phone.screenSize, Window::Kind::Shown);
    SoundDevice speakers;
    Phone phone(options.phone);
    phone.setFrameSize(window.getSizeInPixels());

    // It goes before the phone does, and first lets the closing game's save arrive.
    const std::unique_ptr<LocalServer> server = provideServer(options);

    launchGame(phone);
    WindowLoop(window, phone, speakers).run();
    phone.close();
}

}  // namespace

int main(int argc, char** argv) {
    try {
        // When parsing yields no options, nothing is opened and the program still ends with
        // success.
        if (const auto options = Options::parse(argc, argv)) play(*options);
        return EXIT_SUCCESS;
    } catch (const std::exception& error) {
        std::cerr << "marvane: " << error.what() << '\n';
        return EXIT_FAILURE;
    }
}
