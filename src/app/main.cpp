/*
 * Reads the command line, opens the window and runs the launch in it until its world asks to quit,
 * then returns the launch's status. An exception on the way is printed to the terminal and gives
 * 1.
 */
#include <CLI/CLI.hpp>
#include <iostream>
#include <random>

#include "app/content.h"
#include "app/launch.h"
#include "engine/assets/assets.h"
#include "platform/main_loop.h"

int main(int argc, char** argv) {
    app::Options options{.host = {.sandboxed = false}, .seed = std::random_device()(), .sound = true};
    CLI::App commandLine("Burrowick: furnish a mansion for its animals, and earn the coins in six puzzle games.");
    app::AddCommonOptions(commandLine, options);
    commandLine.add_flag("--debug", options.debug, "Start with the debug console");
    CLI11_PARSE(commandLine, argc, argv);
    // Answered before a window is opened, as the list needs only the terminal.
    if (options.scene == "list") return app::PrintToolScenes();

    try {
        platform::Window window(platform::Window::Kind::Visible, "Burrowick", options.windowSize);
        window.SetIcon(engine::ReadAsset("sprites/logo/icon.svg"));
        // Declared after the window, so that it is destroyed first, while the window still exists.
        app::Launch launch(options);
        platform::MainLoop(window, launch.World()).Run();
        return launch.Status();
    } catch (const std::exception& error) {
        std::cerr << error.what() << '\n';
        return 1;
    }
}
