/*
 * Writes match-3 moves as solution text and plays such text back by finger: each word is decoded
 * into cells, the board is awaited, and one stroke is drawn through the cells' places on the
 * stage. QuorzelInput and PlayQuorzel must keep to the same two characters a cell.
 */
#include "drive/players/quorzel.h"

#include <sstream>

#include "drive/players/players.h"
#include "games/match3/field_assistant.h"
#include "games/match3/session_assistant.h"

namespace drive {

using match3::Cell;
using match3::SessionAssistant;

std::string QuorzelInput(const std::vector<std::vector<Cell>>& moves) {
    std::string input;
    for (const std::vector<Cell>& move : moves) {
        if (!input.empty()) input += ' ';
        // Cell {0, 0} becomes "a1" and {2, 3} becomes "c4".
        for (const Cell cell : move) input += {static_cast<char>('a' + cell.x), static_cast<char>('1' + cell.y)};
    }
    return input;
}

void AwaitQuorzelTurn(Driver& driver) {
    constexpr float longestTurnSeconds = 60;
    const auto isOver = [] {
        // A decided level ends the wait too, as no further turn need come.
        const SessionAssistant& session = *SessionAssistant::main;
        return session.outcome != match3::Outcome::Playing || session.IsPlayersTurn();
    };
    driver.Await("the turn to end", isOver, longestTurnSeconds);
    driver.Wait(match3::Session::sugarOrderSeconds + 0.1f);
}

void DrawQuorzelPath(Driver& driver, std::span<const Cell> cells) {
    const match3::BoardView& board = *match3::FieldAssistant::main->board;
    // There has to be at least one cell: the finger goes down on it before any move.
    driver.Down(board.StagePointOf(cells.front()));
    for (const Cell cell : cells.subspan(1)) driver.Move(board.StagePointOf(cell));
    driver.Up();
}

void PlayQuorzel(Driver& driver, const std::string& solution) {
    std::istringstream words(solution);
    for (std::string word; words >> word;) {
        std::vector<Cell> cells;
        for (std::size_t i = 0; i + 1 < word.size(); i += 2) cells.push_back({word[i] - 'a', word[i + 1] - '1'});
        AwaitQuorzelTurn(driver);
        DrawQuorzelPath(driver, cells);
    }
}

} // namespace drive
