/*
 * Draws the debug console into a Panel on its own object: the recent log, a command line and a row
 * of buttons. Awake hands the panel a function that draws the widgets and reacts to them. Enter
 * and the Run button both end in Submit, which runs the line, and what comes of it is read in the
 * log.
 */
#include "engine/console/console.h"

#include <imgui.h>

#include <algorithm>

#include "engine/console/panel.h"
#include "engine/core/log.h"

namespace engine {
namespace {

constexpr float windowHeight = 820;
constexpr std::size_t shownLines = 200;

// Indexed by the number of the log level, so the order here must be that of LogLevel.
constexpr struct {
    const char* name;
    ImU32 color;
} levels[] = {{"info", IM_COL32(255, 246, 229, 255)},
              {"warning", IM_COL32(255, 200, 61, 255)},
              {"error", IM_COL32(255, 122, 107, 255)}};

} // namespace

void Console::Awake() {
    // The place gives the centre: 422 below the top of the screen, which leaves a gap of 12 above
    // the window.
    const Place area{.at = {0, -windowHeight / 2 - 12}, .size = {726, windowHeight}, .anchor = anchor::top};
    object->Add<Panel>(PanelSettings{.area = area, .depth = depth}, [this] { ShowWidgets(); });
}

void Console::ShowWidgets() {
    ShowLog();
    ShowCommandLine();
    if (Panel::NamedButton("Run", "RunCommand")) Submit();
    ImGui::SameLine();
    if (Panel::NamedButton("Commands", "ListCommands")) ListCommands();
    ImGui::SameLine();
    if (Panel::NamedButton("Share log", "ShareLogs")) shareRequested.Emit();
    ImGui::SameLine();
    if (Panel::NamedButton("Close", "CloseConsole")) object->SetActive(false);
}

void Console::ShowLog() {
    // A negative height leaves that much room below, here two rows for the command line and the
    // buttons.
    ImGui::BeginChild("Log", {0, -2 * ImGui::GetFrameHeightWithSpacing()});
    ImGui::SetWindowFontScale(0.85f);
    ImGui::PushStyleVar(ImGuiStyleVar_ItemSpacing, {0, 4});
    const std::vector<LogLine> log = RecentLog();
    // Takes the newest 200 lines at most. The minimum matters, since last() may not ask for more
    // than the log holds.
    for (const LogLine& entry : std::span(log).last(std::min(log.size(), shownLines))) {
        ImGui::PushStyleColor(ImGuiCol_Text, levels[static_cast<int>(entry.level)].color);
        // The text goes through "%s" so that a percent sign in a log line is not read as a format.
        ImGui::TextWrapped("%s", entry.text.c_str());
        ImGui::PopStyleColor();
    }
    ImGui::PopStyleVar();
    // It follows new lines unless the reader has scrolled back.
    if (ImGui::GetScrollY() >= ImGui::GetScrollMaxY()) ImGui::SetScrollHereY(1);
    ImGui::EndChild();
}

void Console::ShowCommandLine() {
    // The focus call applies to the next widget, so it must come before the input field, and the
    // exchange makes it happen once per request.
    if (std::exchange(wantsFocus, false)) ImGui::SetKeyboardFocusHere();
    ImGui::SetNextItemWidth(-1);
    if (ImGui::InputTextWithHint("##Line", "Command", line, sizeof line, ImGuiInputTextFlags_EnterReturnsTrue))
        Submit();
}

void Console::Submit() {
    if (*line) LogInfo("> {}", line);
    commands.Run(line);
    *line = 0;
    // Enter takes the focus off the field, so it is asked back for the next command.
    wantsFocus = true;
}

void Console::ListCommands() {
    for (const Commands::Command& command : commands.All())
        WriteLog(LogLevel::Info, command.description.empty() ? command.name : command.description);
}

std::string LogText() {
    std::string text;
    // Goes through all the kept lines, not just those the window shows.
    for (const LogLine& entry : RecentLog())
        text += fmt::format("{}: {}\n", levels[static_cast<int>(entry.level)].name, entry.text);
    return text;
}

} // namespace engine
