#include <CLI/CLI.hpp>
#include <iostream>
#include <random>

#include "app/app.h"
#include "app/content.h"
#include "app/second_copy.h"
#include "engine/assets/assets.h"
#include "platform/main_loop.h"

namespace {

int Play(platform::Window& window, const app::Options& options) {
    try {
        app::App app(options);
        platform::MainLoop(window, app.world).Run();
        return app.AllSaved() ? 0 : 1;
    } catch (const engine::FolderInUse& error) {
        std::cerr << error.what() << '\n';
        app::ShowAlreadyRunning(window, options);
        return 1;
    } catch (const engine::SaveUnreachable& refusal) {
        std::cerr << refusal.what() << '\n';
        app::ShowCannotOpenSave(window, options, refusal);
        return 1;
    }
}

} // namespace

int main(int argc, char** argv) {
    app::Options options{.host = {.sandboxed = false}, .seed = std::random_device()(), .sound = true};
    CLI::App commandLine("Burrowick: furnish a mansion for its animals, and earn the coins in six puzzle games.");
    app::AddCommonOptions(commandLine, options);
    commandLine.add_flag("--debug", options.debug, "Start with the debug console");
    CLI11_PARSE(commandLine, argc, argv);
    if (options.scene == "list") return app::PrintToolScenes();

    try {
        platform::Window window(platform::Window::Kind::Visible, "Burrowick", options.windowSize);
        window.SetIcon(engine::ReadAsset("sprites/logo/icon.svg"));
        return Play(window, options);
    } catch (const std::exception& error) {
        std::cerr << error.what() << '\n';
        return 1;
    }
}
