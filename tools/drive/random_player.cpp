#include "drive/random_player.h"

#include <fmt/core.h>

#include <nlohmann/json.hpp>

#include "app/app.h"
#include "drive/outside_services.h"
#include "drive/reports.h"
#include "drive/script.h"
#include "engine/core/log.h"
#include "engine/render/view.h"
#include "engine/scene/world.h"
#include "games/common/board_piece.h"
#include "global/global.h"
#include "global/match3_state.h"

namespace drive {
namespace {

using DEFINE::POPUP;
using DEFINE::SCENE;

constexpr int roundsToFindAWayOut = 120;
constexpr std::size_t commandsKept = 60;

// What a player who wants out presses first. The app's own quit button leaves the game, not the screen, and the
// restart that follows would prove nothing, so it is not taken.
constexpr std::string_view waysOut[] = {
    "AdClose",           "StoreCancel",     "OnClickConfirm",
    "OnPressOK",         "TouchSaveNotice", "TouchQuit",
    "TouchClose",        "NotReady",        "TouchCloseNotReady",
    "TouchNotready",     "TouchNotReady",   "TouchCLoseNotReady",
    "TouchConfirm",      "TouchHome",       "TouchGotoLobby",
    "TouchReturnLobby",  "TouchLobby",      "TouchReturnEditTheme",
    "OnNoButtonClicked",
};

} // namespace

RandomPlayer::RandomPlayer(const app::Options& options, std::uint64_t seed)
    : driver(options), random(seed), window(options.windowSize.value_or(engine::designStage)) {}

void RandomPlayer::Begin() {
    errorsBefore = engine::LoggedErrorCount();
}

nlohmann::json RandomPlayer::Counts() const {
    return {{"restarts", restarts}, {"waysOut", waysFound}, {"screens", screens}};
}

std::string RandomPlayer::Recent() const {
    std::string script;
    for (const std::string& line : recent) script += line + '\n';
    return script;
}

// One random input, weighted towards what a player can reach on this screen.
void RandomPlayer::Act() {
    // On a board, half of all input goes to its pieces.
    if (!engine::FindComponents<games::BoardPiece>().empty() && Below(2)) return TapOrDragPiece();
    const int roll = Below(100);
    if (roll < 40) {
        PressAnyButton();
    } else if (roll < 52) {
        Run(fmt::format("tap {}", Pixel(AnyPlace())));
    } else if (roll < 64) {
        TapOrDragPiece();
    } else if (roll < 72) {
        const auto [from, to] = std::pair(AnyPlace(), AnyPlace());
        Run(fmt::format("drag {} {} {:.2f}", Pixel(from), Pixel(to), Between(0.03f, 0.8f)));
    } else if (roll < 80) {
        Run(fmt::format("wait {:.2f}", Between(0.05f, 3)));
    } else if (roll < 88) {
        Run("key back");
    } else if (roll < 92) {
        Run("focus off");
        Run(fmt::format("wait {:.2f}", Between(0, 2)));
        Run("focus on");
    } else if (roll < 95) {
        Run(fmt::format("down {}", Pixel(AnyPlace())));
        Run(fmt::format("wait {:.2f}", Between(0.3f, 1.5f)));
        Run("up");
    } else if (roll < 99) {
        Run(Below(2) ? "type burrow" : "key enter");
    } else {
        Run(Below(2) ? "restart" : "wait 0.5");
    }
}

void RandomPlayer::PressAnyButton() {
    const auto buttons = driver.Buttons();
    if (buttons.empty()) return Run(fmt::format("tap {}", Pixel(AnyPlace())));
    Run(fmt::format("press {}", buttons[Below(buttons.size())].name));
}

void RandomPlayer::TapOrDragPiece() {
    const auto pieces = engine::FindComponents<games::BoardPiece>();
    if (pieces.empty()) return Run(fmt::format("tap {}", Pixel(AnyPlace())));
    const Vec2 at = engine::StagePoint(*pieces[Below(pieces.size())]->object);
    if (Below(2)) return Run(fmt::format("tap {}", Pixel(at)));
    const Vec2 to = at + engine::Direction(Between(0, 360)) * Between(20, 400);
    Run(fmt::format("drag {} {} {:.2f}", Pixel(at), Pixel(to), Between(0.05f, 0.5f)));
}

// Leaves whatever is up for the lobby as a player would: closing, going home, the back key, or waiting for what is
// under way. A tutorial that is not finished begins again at the next start, so a restart leaves it too.
void RandomPlayer::FindWayOut() {
    for (int round = 0; round < roundsToFindAWayOut; ++round) {
        if (AtLobby()) return ++waysFound, void();
        const std::string wayOut = NextWayOut(round);
        wayOut.empty() ? Run(round % 2 ? "key back" : "wait 0.5") : Run("press " + wayOut);
        Run("wait 0.3");
    }
    if (GLOBAL::bNewTuto) {
        Run("restart");
        Run("wait 2");
        if (AtLobby()) return ++waysFound, void();
    }
    throw PlayFault(fmt::format("no input leads back to the lobby from {}\nwith {}", StateReport(driver).dump(),
                                ButtonsReport(driver).dump()));
}

// Mostly the buttons that say they close or go home, and every third round each button in turn, for a screen
// whose way out has another name or where closing one thing opens another.
std::string RandomPlayer::NextWayOut(int round) const {
    // Under a card the input gate stays closed, so its button is taken as soon as it shows.
    if (!GLOBAL::bTouch && !AdCardShows() && round % 4 != 3) return {};
    const bool appQuits = driver.Popup() == POPUP::POPUP_QUIT;
    const auto taken = [appQuits](std::string_view name) { return !appQuits || name != "TouchQuit"; };
    if (round % 3 != 2) {
        for (const std::string_view name : waysOut) {
            if (taken(name) && driver.CanPress(name)) return std::string(name);
        }
    }
    std::vector<std::string> names;
    for (const SeenButton& button : driver.Buttons()) {
        if (taken(button.name)) names.push_back(button.name);
    }
    return names.empty() || round % 3 != 2 ? std::string() : names[round / 3 % names.size()];
}

bool RandomPlayer::AtLobby() const {
    return GLOBAL::CurrentSceneIdx == SCENE::NEW_LOBBY && !driver.Popup() && GLOBAL::bTouch && !AdCardShows() &&
           GLOBAL::LobbyMode != DEFINE::LOBBY_MODE::ROOM_EDIT;
}

void RandomPlayer::Run(const std::string& command) {
    recent.push_back(command);
    if (recent.size() > commandsKept) recent.pop_front();
    std::string answer;
    if (!RunCommand(driver, command, answer)) throw PlayFault(fmt::format("{} answered {}", command, answer));
    // The player starts the app again after leaving it.
    const bool quit = driver.App().world.quitRequested;
    if (quit) {
        recent.push_back("restart");
        driver.Restart();
    }
    if (quit || command == "restart") {
        ++restarts;
        if (restarted) restarted();
    }
    ++screens[std::string(NameOf(GLOBAL::CurrentSceneIdx))];
    Check();
}

void RandomPlayer::Check() const {
    if (const int errors = engine::LoggedErrorCount() - errorsBefore; errors > 0) {
        std::string lines;
        for (const auto& line : engine::RecentLog()) lines += "\n  " + line.text;
        throw PlayFault(fmt::format("{} error lines in the log; its end:{}", errors, lines));
    }
    const std::map<std::string_view, std::int64_t> balances = {
        {"coins", GLOBAL::lCoin},           {"cash", GLOBAL::lCash},
        {"stars", GLOBAL::iNewStar},        {"hammers", scGlobal::iHammer},
        {"shufflers", scGlobal::iShuffler},
    };
    for (const auto& [what, balance] : balances) {
        if (balance < 0) throw PlayFault(fmt::format("the player has {} {}", balance, what));
    }
}

Vec2 RandomPlayer::AnyPlace() {
    return driver.Fit().FromPointer({Between(0, window.x), Between(0, window.y)});
}

std::string RandomPlayer::Pixel(Vec2 stagePoint) const {
    const glm::ivec2 pixel = glm::round(driver.Fit().ToPointer(stagePoint));
    return fmt::format("{} {}", pixel.x, pixel.y);
}

} // namespace drive
