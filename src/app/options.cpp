/*
 * Ties the shared command line options to the fields of Options. CLI11 writes through these
 * references while it parses, so the options must still exist then.
 */
#include "app/options.h"

#include <CLI/CLI.hpp>

#include "platform/window.h"

namespace app {

void AddCommonOptions(CLI::App& commandLine, Options& options) {
    const auto setSize = [&options](const std::string& text) {
        options.windowSize = platform::ParseWindowSize(text);
        // CLI11's own error type makes a bad size fail as other bad arguments do, inside the
        // parse.
        if (!options.windowSize) throw CLI::ValidationError("--size", "it must read like 750x1334");
    };
    commandLine.failure_message(CLI::FailureMessage::help);
    commandLine.add_option("--data", options.host.dataFolder, "The folder of the saves")->type_name("DIR");
    commandLine.add_option_function<std::string>("--size", setSize, "The window's size")->type_name("WxH");
    commandLine.add_option("--lang", options.host.language, "en-US, ja-JP, ko-KR, zh-TW or zh-CHS")->type_name("CODE");
    commandLine.add_option("--scene", options.scene, "Start in a tool scene; \"list\" names them")->type_name("NAME");
    // Takes one value each time, so a word after it is not swallowed as another setting; several
    // settings repeat the option.
    commandLine.add_option("--set", options.host.settings, "Override a setting")
        ->type_name("KEY=VALUE")
        ->allow_extra_args(false);
}

} // namespace app
