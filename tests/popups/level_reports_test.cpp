/*
 * Plays level 9 of each game through a retry, a win and a quit, then compares the two event
 * records that the app leaves in a temporary data folder. The analytics journal is read line by
 * line and the queue of app events as one JSON array. Both are flattened into lines of text, so
 * that one comparison checks the order, the number and the values of the events. The app runs
 * twice over the same folder, first for half a second and then for the whole play.
 */
#include <gmock/gmock.h>

#include <nlohmann/json.hpp>
#include <sstream>

#include "drive/replay.h"
#include "engine/assets/assets.h"
#include "framework/framework.h"
#include "platform/background_file.h"
#include "support/temp_folder.h"

namespace {

using nlohmann::ordered_json;
using Lines = std::vector<std::string>;

// The analytics service's events, each as its name and its values.
Lines CustomEvents(const TempFolder& data) {
    Lines events;
    // A journal that cannot be read counts as empty, so it shows up as a failed comparison and not
    // as a crash.
    std::istringstream journal(engine::ReadFile(data.path / "telemetry.jsonl").value_or(""));
    for (std::string line; std::getline(journal, line);) {
        const ordered_json entry = ordered_json::parse(line);
        if (entry["service"] != "analytics") continue;
        std::string& event = events.emplace_back(entry["event"]);
        // ordered_json walks an object in the order of the file, where plain json would sort it by
        // key. A value that is not a string throws here.
        for (const std::string value : entry["parameters"]) event += " " + value;
    }
    return events;
}

// The same of the app events that wait for the server, without moves and seconds.
Lines AppEvents(const TempFolder& data) {
    // Background file work has to finish first, or the read could meet an older state of the
    // queue.
    platform::BackgroundFile::AwaitAll();
    Lines events;
    for (const auto& queued :
         ordered_json::parse(engine::ReadFile(data.path / "AppEventRestore.json").value_or("[]"))) {
        std::string& event = events.emplace_back(queued["EventData"]["ev_name"]);
        for (const auto& parameter : queued["EventParam"]) {
            // The level is held as a double; fmt writes 8.0 as "8", which matches the integers in
            // the expected lines. Other numeric parameters are left out.
            if (parameter["key"] == "level") event += fmt::format(" {}", parameter["numeric_value"].get<double>());
            if (parameter["string_value"].is_string()) event += " " + parameter["string_value"].get<std::string>();
        }
    }
    return events;
}

void AnswerSlide(drive::Driver& driver, const char* opener, DEFINE::POPUP slide, const char* answer) {
    driver.PressWhenReady(opener);
    driver.AwaitPopup(slide);
    driver.Press(answer);
}

struct Game {
    const char* code;
    DEFINE::GAMETYPE type;
    int selected; // For level 9.
};

class LevelReports : public testing::TestWithParam<Game> {};

TEST_P(LevelReports, ARetryAClearAndAQuitReachBothServicesOnce) {
    const auto [code, type, selected] = GetParam();
    const TempFolder data;
    // The temporary driver is destroyed at the end of this statement, so the first run is over
    // before the second opens the same folder.
    drive::Driver({.host = {.dataFolder = data.path}, .pastTutorial = true}).Wait(0.5f);
    // Nothing listens at that address, so the events stay in the queue.
    drive::Driver driver({.host = {.dataFolder = data.path, .settings = {"appevent.url=http://127.0.0.1:1"}}});
    const drive::Solution solution = drive::LoadSolutions(code).at(9);
    drive::StartLevel(driver, code, 9, solution.seed);
    // Held until the test ends, so it also spans the start after the retry, where the recorded
    // input has to win.
    const drive::LevelSeed seed(solution.seed);

    // The button that opens the slide and the one that confirms on it share a name.
    AnswerSlide(driver, "TouchRetry", DEFINE::POPUP::SLIDE_RETRY, "TouchRetry");
    drive::AwaitLevelStart(driver);
    drive::WinLevel(driver, code, solution.input);
    driver.Press("TouchNext");
    drive::AwaitLevelStart(driver);
    AnswerSlide(driver, "TouchHome", DEFINE::POPUP::SLIDE_QUITTHEGAME, "TouchQuit");
    driver.Wait(3);
    EXPECT_EQ(GLOBAL::CurrentSceneIdx, DEFINE::SCENE::NEW_LOBBY);

    // For fmp, level 9 has selected 8, so these events carry 9; for rb, with 9, they carry 10. The
    // app events below carry selected itself.
    const auto custom = [type = type](const char* name, int level) {
        return fmt::format("{} {} {}", name, static_cast<int>(type), level + 1);
    };
    EXPECT_EQ(CustomEvents(data),
              (Lines{"GAME_INSTALL", "App_Launched", custom("GAME_START", selected), custom("GAME_START", selected),
                     custom("GAME_CLEAR", selected), custom("GAME_START", selected + 1)}));
    const auto app = [type = type](const char* name, int level, const char* reason = "") {
        return fmt::format("level_{} {} {}{}", name, level, NameOf(type), reason);
    };
    // Each start is closed by one clear or one fail, and a fail names its reason. The analytics
    // events above have no counterpart for a fail.
    EXPECT_EQ(AppEvents(data),
              (Lines{"session_start", app("start", selected), app("fail", selected, " retry"), app("start", selected),
                     app("clear", selected), app("start", selected + 1), app("fail", selected + 1, " home")}));
}

using enum DEFINE::GAMETYPE;
INSTANTIATE_TEST_SUITE_P(Games, LevelReports,
                         testing::Values(Game{"fmp", Flumpet, 8}, Game{"px", Pellimor, 8}, Game{"qz", Quorzel, 8},
                                         Game{"rb", Rondabel, 9}, Game{"gm", Glimmerax, 8}, Game{"kw", Knotwhirl, 9}),
                         [](const auto& test) { return test.param.code; });

} // namespace
