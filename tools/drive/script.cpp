/*
 * Reads commands as lines of text, runs them on the driver and answers each with one line of JSON.
 * RunScript feeds lines to RunCommand, and RunLine looks up the first word in a table and hands
 * the handler a Call, from which it takes its arguments in order. A DriveError thrown by a handler
 * becomes an answer with "ok" false, and the script carries on; other exceptions pass through to
 * the caller.
 */
#include "drive/script.h"

#include <iostream>
#include <map>
#include <nlohmann/json.hpp>
#include <sstream>

#include "drive/reports.h"

namespace drive {
namespace {

using nlohmann::json;

// The rest of a command's line, and what it will answer.
struct Call {
    Driver& driver;
    std::istringstream words;
    json answer = json::object();

    // Takes the next word as a number. A missing one, one that does not parse and one beyond a
    // million either way all fail with the same message.
    float Number() {
        float number = 0;
        if (!(words >> number) || glm::abs(number) > 1e6f) throw DriveError("a number is missing");
        return number;
    }
    // Skipping the blanks first makes trailing spaces count as nothing more.
    bool HasMore() { return !(words >> std::ws).eof(); }
    Vec2 Point() {
        const float x = Number();
        return driver.Fit().FromPointer({x, Number()});
    }
    // Takes everything up to the end of the line, so names may hold spaces. Blanks at the end stay
    // in the argument: "key back" followed by a space is refused.
    std::string Rest() {
        std::string rest;
        if (!std::getline(words >> std::ws, rest)) throw DriveError("an argument is missing");
        return rest;
    }
};

void Drag(Call& call) {
    // Two declarators are evaluated from left to right, so the first pair of numbers is the start.
    // As arguments of one call their order would be open.
    const Vec2 from = call.Point(), to = call.Point();
    call.HasMore() ? call.driver.Drag(from, to, call.Number()) : call.driver.Drag(from, to);
}

void PressKey(Call& call) {
    const std::string key = call.Rest();
    if (key != "back" && key != "enter") throw DriveError("the keys are back and enter");
    key == "back" ? call.driver.Back() : call.driver.Type("\n");
}

void Focus(Call& call) {
    const std::string state = call.Rest();
    if (state != "on" && state != "off") throw DriveError("focus is on or off");
    call.driver.Focus(state == "on");
}

// Handlers that set no answer reply with "ok" alone. The number for "frames" is cut to an int, so
// 2.9 asks for 2.
const std::map<std::string, void (*)(Call&)> commands = {
    {"wait", [](Call& call) { call.driver.Wait(call.Number()); }},
    {"tap", [](Call& call) { call.driver.Tap(call.Point()); }},
    {"down", [](Call& call) { call.driver.Down(call.Point()); }},
    {"move", [](Call& call) { call.driver.Move(call.Point()); }},
    {"up", [](Call& call) { call.driver.Up(); }},
    {"drag", Drag},
    {"press", [](Call& call) { call.driver.Press(call.Rest()); }},
    {"await", [](Call& call) { call.driver.PressWhenReady(call.Rest()); }},
    {"key", PressKey},
    {"type", [](Call& call) { call.driver.Type(call.Rest()); }},
    {"focus", Focus},
    {"console", [](Call& call) { call.driver.Console(call.Rest()); }},
    {"restart", [](Call& call) { call.driver.Restart(); }},
    {"buttons", [](Call& call) { call.answer = ButtonsReport(call.driver); }},
    {"texts", [](Call& call) { call.answer = TextsReport(call.driver); }},
    {"state", [](Call& call) { call.answer = StateReport(call.driver); }},
    {"shot", [](Call& call) { call.driver.Shot(call.Rest()); }},
    {"frames", [](Call& call) { call.answer = FramesReport(call.driver, call.Number()); }},
};

nlohmann::ordered_json RunLine(Driver& driver, const std::string& line) {
    Call call{driver, std::istringstream(line)};
    std::string name;
    call.words >> name;
    try {
        const auto command = commands.find(name);
        if (command == commands.end()) throw DriveError("there is no command \"" + name + "\"");
        command->second(call);
    } catch (const DriveError& error) {
        return {{"ok", false}, {"error", error.what()}};
    }
    nlohmann::ordered_json answer = {{"ok", true}};
    // Puts the report's members after "ok", which ordered_json keeps first. Only an object can be
    // merged, so a report must not be a bare array.
    answer.update(call.answer);
    return answer;
}

} // namespace

bool RunCommand(Driver& driver, const std::string& line, std::string& answer) {
    const auto answered = RunLine(driver, line);
    // The replace handler swaps invalid UTF-8 for a replacement character, where the default would
    // throw.
    answer = answered.dump(-1, ' ', false, json::error_handler_t::replace);
    return answered["ok"].get<bool>();
}

bool RunScript(Driver& driver, std::istream& script, std::ostream& answers) {
    bool allWell = true;
    for (std::string line; std::getline(script, line);) {
        // A comment needs its # in the first column; after a space it is taken for a command.
        if (line.find_first_not_of(" \t\r") == line.npos || line.starts_with('#')) continue;
        std::string answer;
        allWell &= RunCommand(driver, line, answer);
        // endl flushes, so a program that waits on the other end gets each answer before it sends
        // the next command.
        answers << answer << std::endl;
    }
    return allWell;
}

} // namespace drive
