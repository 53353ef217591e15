/*
 * Plays one session of random input and sums it up in a line of JSON, with one seed for both the
 * game and the player. A fault during play arrives as an exception, which ends the run but not the
 * summary.
 */
#include "drive/monkey.h"

#include <fmt/core.h>

#include <nlohmann/json.hpp>
#include <ostream>

#include "drive/mansion.h"
#include "drive/random_player.h"
#include "drive/save_stages.h"
#include "engine/core/log.h"

namespace drive {
namespace {

constexpr int stepsBetweenWaysOut = 250;

} // namespace

bool Monkey(app::Options options, const MonkeyRun& run, std::ostream& summary) {
    CheckSaveStage(run.from);
    options.debug = false;
    options.seed = run.seed;
    options.pastTutorial = run.from != "new";
    engine::SetPrintedLogLevel(engine::LogLevel::Error);
    RandomPlayer player(options, run.seed);
    long step = 0;
    bool well = true;
    try {
        player.GetDriver().Step();
        if (run.from != "new") {
            SettleLobby(player.GetDriver());
            SaveStage(player.GetDriver(), run.from);
        }
        player.Begin();
        for (step = 1; step <= run.steps; ++step) {
            player.Act();
            // The second test gives a run whose length is no multiple of 250 a last search too.
            if (step % stepsBetweenWaysOut == 0 || step == run.steps) player.FindWayOut();
        }
    } catch (const std::exception& fault) {
        fmt::print(stderr, "seed {}, step {}: {}\nThe last commands:\n{}", run.seed, step, fault.what(),
                   player.Recent());
        well = false;
    }
    // A fault in act 7 reports 6 steps. A full run of 1000 leaves the loop at 1001 and reports
    // 1000.
    nlohmann::ordered_json line = {{"seed", run.seed}, {"from", run.from}, {"ok", well}, {"steps", step - 1}};
    line.update(player.Counts());
    line["errors"] = engine::LoggedErrorCount();
    summary << line.dump() << std::endl;
    return well;
}

} // namespace drive
