#include <cstdlib>
#include <iostream>

#include "desktop/Options.h"
#include "desktop/Phone.h"
#include "desktop/TitleCard.h"
#include "desktop/window/SoundDevice.h"
#include "desktop/window/Window.h"
#include "desktop/window/WindowLoop.h"

namespace {

void play(const Options& options) {
    Window window("Marvane", options.phone.screenSize, Window::Kind::Shown);
    const SoundDevice speakers;
    Phone phone(options.phone);
    phone.setFrameSize(window.getSizeInPixels());

    // PENDING(GameApplication): launch it in place of the title card, with the local server or options.serverHost
    // PENDING(GameApplication): its launch calls AppSettings::load first; report the problem when that fails
    if (!phone.launch(std::make_unique<TitleCard>())) throw std::runtime_error("the game could not start");
    WindowLoop(window, phone).run();
    phone.close();
}

}  // namespace

int main(int argc, char** argv) {
    try {
        if (const auto options = Options::parse(argc, argv)) play(*options);
        return EXIT_SUCCESS;
    } catch (const std::exception& error) {
        std::cerr << "marvane: " << error.what() << '\n';
        return EXIT_FAILURE;
    }
}
