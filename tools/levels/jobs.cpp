/*
 * Runs a game's level jobs in worker processes and gathers what they answer. ForLevels carries
 * each answer back as JSON text, with a level's failure as an "error" object in place of its
 * result. Make writes the level files inside the workers, while the calling process alone loads
 * and saves the solutions, before and after merging the answers. Reports stops at the first error,
 * whereas Make keeps what succeeded and throws the failures together.
 */
#include "levels/jobs.h"

#include <fmt/core.h>

#include <nlohmann/json.hpp>
#include <ostream>

#include "drive/workers.h"
#include "engine/storage/files.h"
#include "global/global.h"
#include "popups/games/game_table.h"

namespace levels {

// Lets a report cross between processes as JSON: the workers' lambda returns a LevelReport as
// json, and Reports turns the answer back. It has to stand in the type's own namespace to be
// found.
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(LevelReport, difficulty, features, record)

namespace {

using drive::DriveError;
using nlohmann::json;

const Common::Popup::GameRow& Game(std::string_view code) {
    const auto* game = Common::Popup::FindGame(code);
    if (!game) throw DriveError(fmt::format("there is no game \"{}\"", code));
    return *game;
}

const LevelTool& ToolFor(std::string_view code) {
    // Indexed by the game's type, so the tools must stand in the order of the type numbers.
    constexpr DEFINE::ByGame<const LevelTool*> tools{&flumpetTool,  &pellimorTool,  &quorzelTool,
                                                     &rondabelTool, &glimmeraxTool, &knotwhirlTool};
    return *tools[Game(code).type];
}

// The job's answer for each level; where it failed, an object with an "error".
std::vector<json> ForLevels(int from, int to, const std::function<json(int level)>& job) {
    // Levels 3 to 7 give five jobs, with i from 0 to 4. A range that ends before it begins gives
    // none.
    const auto texts = drive::InWorkers(std::max(to - from + 1, 0), [&](int i) {
        try {
            return job(from + i).dump();
        } catch (const std::exception& error) {
            return json{{"error", fmt::format("level {}: {}", from + i, error.what())}}.dump();
        }
    });
    std::vector<json> answers;
    for (const std::string& text : texts) {
        // Dumped JSON has at least one character, so an empty text can't be a job's answer.
        answers.push_back(text.empty() ? json{{"error", "a worker died"}} : json::parse(text));
    }
    return answers;
}

} // namespace

int LevelCount(std::string_view code) {
    return DEFINE::MAX_LEVEL[Game(code).type];
}

void Make(std::string_view code, int from, int to) {
    // The tool is looked up as the lambda is made, so an unknown code throws before any job
    // starts.
    const auto made = ForLevels(from, to, [&tool = ToolFor(code)](int number) -> json {
        const MadeLevel level = tool.make(number);
        if (!engine::ReplaceFile(drive::SourceFolder() / "assets" / level.assetPath, level.bytes)) {
            throw DriveError("it could not be written");
        }
        fmt::print(stderr, "made {}\n", level.assetPath);
        return {{"seed", level.solution.seed}, {"input", level.solution.input}};
    });
    drive::Solutions solutions = drive::LoadSolutions(Game(code).code);
    std::string failures;
    for (int level = from; const json& answer : made) {
        if (answer.contains("error")) failures += answer["error"].get<std::string>() + "\n";
        // A failed level has no "input", so the solution it had before stays.
        if (answer.contains("input")) solutions[level] = {answer["seed"], answer["input"]};
        ++level;
    }
    // Saved before the throw, so that the levels that were written keep their matching solutions
    // even when others failed.
    drive::SaveSolutions(Game(code).code, solutions);
    if (!failures.empty()) throw DriveError(failures);
}

std::vector<LevelReport> Reports(std::string_view code, int from, int to) {
    const LevelTool& tool = ToolFor(code);
    drive::Solutions solutions = drive::LoadSolutions(Game(code).code);
    std::vector<LevelReport> reports;
    for (const json& answer :
         ForLevels(from, to, [&](int level) -> json { return tool.report(level, solutions[level]); })) {
        if (answer.contains("error")) throw DriveError(answer["error"].get<std::string>());
        reports.push_back(answer);
    }
    return reports;
}

void PrintReports(std::string_view code, int from, int to, std::ostream& out) {
    using Line = nlohmann::ordered_json;
    for (int level = from; const LevelReport& report : Reports(code, from, to)) {
        // The ordered JSON keeps the keys as listed here. The record is parsed first, or it would
        // be printed as one quoted string.
        out << Line{{"level", level++},
                    {"difficulty", report.difficulty},
                    {"features", report.features},
                    {"record", Line::parse(report.record)}}
            << '\n';
    }
}

} // namespace levels
