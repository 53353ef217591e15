/*
 * Splits a console line at white space, finds the command named by the first word and runs it with
 * the rest.
 */
#include "engine/console/commands.h"

#include <algorithm>
#include <iterator>
#include <sstream>

#include "engine/core/log.h"

namespace engine {

bool Commands::Run(std::string_view line) const {
    std::istringstream stream{std::string(line)};
    const std::vector<std::string> words(std::istream_iterator<std::string>(stream), {});
    if (words.empty()) return true;

    const auto command = std::ranges::find(commands, words.front(), &Command::name);
    if (command == commands.end()) {
        LogError("There is no command \"{}\"", words.front());
        return false;
    }
    // For "coin 5" the handler gets just "5"; "coin five" fails to parse as a number and ends in
    // the error below.
    if (command->run(std::span(words).subspan(1))) return true;
    LogError("Wrong arguments for \"{}\". {}", command->name, command->description);
    return false;
}

} // namespace engine
