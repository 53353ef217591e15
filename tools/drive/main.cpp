/*
 * Reads the command line into the common options and a settings object for each job, then runs the
 * one job that was named. Without a subcommand it plays a script from standard input. A job's
 * result becomes the exit code, 0 for success and 1 for a fault, and an exception that reaches
 * main is printed and gives 1 too.
 */
#include <CLI/CLI.hpp>
#include <iostream>

#include "app/content.h"
#include "drive/fuzz.h"
#include "drive/kills.h"
#include "drive/monkey.h"
#include "drive/playthrough.h"
#include "drive/rooms_job.h"
#include "drive/script.h"
#include "drive/verify.h"

int main(int argc, char** argv) {
    // Debug is on unless an option or a job changes it; Kills turns it off in its own copy.
    app::Options options{.debug = true};
    CLI::App commandLine("Plays Burrowick without a window, from a script on standard input or as a whole job.");
    app::AddCommonOptions(commandLine, options);
    commandLine.add_option("--seed", options.seed, "The seed of the random generator");
    commandLine.add_flag("--past-tutorial", options.pastTutorial, "A new save begins after the tutorial");
    commandLine.add_option("--now", options.now, "The time server's answer, such as 2027-01-05T10:00:00");
    // Fallthrough lets the common options, such as --seed, also stand after a subcommand's name.
    commandLine.fallthrough()->require_subcommand(0, 1);

    // DIR is required with "rooms", so a folder that is not empty shows below that this job was
    // chosen.
    std::filesystem::path roomsFolder;
    commandLine.add_subcommand("rooms", "Write five pictures of every room")
        ->add_option("DIR", roomsFolder)
        ->required();

    drive::VerifyRange range;
    CLI::App* verify = commandLine.add_subcommand("verify", "Replay the stored solutions");
    verify->add_option("GAME", range.game, "rb, gm, px, qz, fmp or kw; all of them if left out");
    verify->add_option("FROM", range.from, "The first level")->check(CLI::PositiveNumber);
    verify->add_option("TO", range.to, "The last level");
    verify->add_option("--every", range.every, "Take only every Nth level")->check(CLI::Range(1, 1000));

    // Stands for no limit, so that each game is played to its last level.
    int levelsPerGame = std::numeric_limits<int>::max();
    CLI::App* playthrough = commandLine.add_subcommand("playthrough", "Play a new game to its end by touch");
    playthrough->add_option("--levels", levelsPerGame, "Stop each game after this many levels");

    drive::MonkeyRun monkeyRun;
    CLI::App* monkey = commandLine.add_subcommand("monkey", "Random input on every screen, looking for faults");
    monkey->add_option("--steps", monkeyRun.steps, "How many random inputs")->check(CLI::PositiveNumber);
    monkey->add_option("--from", monkeyRun.from, "The save to begin from: new, half or finished");

    drive::KillRun killRun;
    CLI::App* kills = commandLine.add_subcommand("kills", "Kill the game at random moments of play, losing nothing");
    kills->add_option("--count", killRun.kills, "How many kills")->check(CLI::PositiveNumber);
    kills->add_option("--chains", killRun.chains, "Saves played side by side")->check(CLI::Range(1, 64));

    drive::FuzzRun fuzzRun;
    CLI::App* fuzz = commandLine.add_subcommand("fuzz", "Feed damaged files and answers to every reader of them");
    fuzz->add_option("--count", fuzzRun.count, "Damaged inputs for each reader")->check(CLI::PositiveNumber);
    fuzz->add_option("--first", fuzzRun.first, "The number of the first input")->check(CLI::NonNegativeNumber);
    fuzz->add_option("--reader", fuzzRun.only,
                     "Only this reader: rb, gm, px, qz, fmp, fmp-records, kw, models, "
                     "settings, save, sntp, appevent, config, geo or restore");
    // The leading "!" makes this a negated flag: giving --no-play stores false in play.
    fuzz->add_flag("!--no-play", fuzzRun.play, "Only read, without playing what the readers take");
    fuzz->add_option("--write", fuzzRun.writeTo, "Write the first input to this file instead of feeding it");

    // Returns from main by itself after --help or a wrong argument, so no job starts then.
    CLI11_PARSE(commandLine, argc, argv);
    if (options.scene == "list") return app::PrintToolScenes();

    try {
        if (!roomsFolder.empty()) return drive::WriteRoomPictures(roomsFolder) ? 0 : 1;
        // A subcommand converts to true if it was given on the command line.
        if (*verify) return drive::Verify(options, range, std::cout) ? 0 : 1;
        // The seed is a common option and not part of a job's own, so it is put into the run here,
        // after parsing.
        if (*monkey) return drive::Monkey(options, {options.seed, monkeyRun.steps, monkeyRun.from}, std::cout) ? 0 : 1;
        if (*kills) {
            killRun.seed = options.seed;
            return drive::Kills(options, killRun, std::cout) ? 0 : 1;
        }
        if (*fuzz) {
            fuzzRun.seed = options.seed;
            return drive::Fuzz(options, fuzzRun, std::cout) ? 0 : 1;
        }
        if (*playthrough) return drive::Playthrough(options, levelsPerGame, std::cout) ? 0 : 1;
        drive::Driver driver(options);
        const bool allWell = drive::RunScript(driver, std::cin, std::cout);
        // The quit comes first in the condition, so that it also happens after a script that
        // failed.
        return driver.QuitAsTheAppWould() && allWell ? 0 : 1;
    } catch (const std::exception& error) {
        std::cerr << error.what() << '\n';
        return 1;
    }
}
