/*
 * Reads the command line and runs one of three jobs: making levels, reporting on them or drawing
 * pictures. Exactly one subcommand is required, so just one of the tests on them holds. An
 * exception from a job is printed to the error stream and gives exit code 1.
 */
#include <CLI/CLI.hpp>
#include <iostream>

#include "engine/core/log.h"
#include "levels/jobs.h"
#include "levels/pictures.h"

int main(int argc, char** argv) {
    std::string game;
    int from = 1, to = std::numeric_limits<int>::max();
    CLI::App commandLine("Makes, solves and grades Burrowick's levels.");
    commandLine.failure_message(CLI::FailureMessage::help);
    commandLine.require_subcommand(1);
    CLI::App* make = commandLine.add_subcommand("make", "Write the level files and their solutions");
    CLI::App* report = commandLine.add_subcommand("report", "Print a line of JSON for each level");
    CLI::App* pictures = commandLine.add_subcommand("pictures", "Draw the curve and the contact sheet for the docs");
    for (CLI::App* job : {make, report, pictures})
        job->add_option("GAME", game, "rb, gm, px, qz, fmp or kw")->required();
    for (CLI::App* job : {make, report}) {
        job->add_option("FROM", from, "The first level")->check(CLI::PositiveNumber);
        job->add_option("TO", to, "The last level");
    }
    CLI11_PARSE(commandLine, argc, argv);

    engine::SetPrintedLogLevel(engine::LogLevel::Error);
    try {
        // Without TO, the largest int is cut down to the game's last level here. This also looks
        // up the game's code, so it stays inside the try.
        to = std::min(to, levels::LevelCount(game));
        if (*make) levels::Make(game, from, to);
        if (*report) levels::PrintReports(game, from, to, std::cout);
        if (*pictures) levels::DrawPictures(game);
    } catch (const std::exception& error) {
        std::cerr << error.what() << '\n';
        return 1;
    }
}
