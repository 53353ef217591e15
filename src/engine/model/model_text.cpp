/*
 * Splits model text into blocks of statements and looks up no names of shapes, parts or colours.
 * ParseModelText cuts the text into lines and uses the indentation to tell headings from body
 * lines, while ParseStatement sorts each line's words into a name, arguments and clauses. One
 * table of modifier words drives both the recognition of clauses and the check of their argument
 * counts.
 */
#include "engine/model/model_text.h"

#include <fmt/core.h>

#include <algorithm>
#include <array>
#include <sstream>

#include "engine/assets/assets.h"

namespace engine {
namespace {

struct ModifierWord {
    std::string_view word;
    Modifier modifier;
    std::size_t fewest, most; // It takes one of these two numbers of arguments.
};

// Every Modifier needs exactly one row: CheckArgumentCounts searches by modifier and uses the
// result without testing for the end. The fewest counts also let later code read a clause's first
// argument unchecked where at least 1 is required.
constexpr auto modifierWords = std::to_array<ModifierWord>({
    {"@", Modifier::Move, 3, 3},
    {"*", Modifier::Scale, 1, 3},
    {"rx", Modifier::TurnX, 1, 1},
    {"ry", Modifier::TurnY, 1, 1},
    {"rz", Modifier::TurnZ, 1, 1},
    {"on", Modifier::On, 2, 3},
    {"mx", Modifier::MirrorX, 0, 0},
    {"mz", Modifier::MirrorZ, 0, 0},
    {"both", Modifier::Both, 0, 0},
    {"rep", Modifier::Repeat, 4, 4},
    {"ring", Modifier::Ring, 1, 2},
    {"fan", Modifier::Fan, 2, 2},
    {"jit", Modifier::Jitter, 2, 2},
    {"vary", Modifier::Vary, 0, 1},
    {"bone", Modifier::Bone, 1, 1},
    {"bev", Modifier::Bevel, 1, 1},
    {"soft", Modifier::Soft, 0, 1},
    {"arc", Modifier::Arc, 1, 1},
    {"fade", Modifier::Fade, 1, 1},
    {"glow", Modifier::Glow, 0, 0},
    {"lit", Modifier::Lit, 0, 0},
    {"flat", Modifier::Flat, 0, 1},
    {"gloss", Modifier::Gloss, 0, 0},
    {"alpha", Modifier::Alpha, 1, 1},
    {"noshadow", Modifier::NoShadow, 0, 0},
    {"night", Modifier::Night, 0, 0},
});

const ModifierWord* FindModifier(std::string_view word) {
    const auto found = std::ranges::find(modifierWords, word, &ModifierWord::word);
    return found == modifierWords.end() ? nullptr : &*found;
}

void CheckArgumentCounts(const Statement& statement) {
    for (const Clause& clause : statement.clauses) {
        const ModifierWord& rule = *std::ranges::find(modifierWords, clause.modifier, &ModifierWord::modifier);
        const std::size_t count = clause.arguments.size();
        // Counts in between are refused: `*` takes 1 or 3 values, not 2.
        if (count == rule.fewest || count == rule.most) continue;
        const std::string wanted =
            rule.fewest == rule.most ? std::to_string(rule.most) : fmt::format("{} or {}", rule.fewest, rule.most);
        statement.Fail(fmt::format("'{}' takes {} values, not {}", rule.word, wanted, count));
    }
}

// A modifier word opens a clause, and other words go to the latest clause, or to the arguments
// before the first one. `box 1 2 3 pink @ 0 1 0 ry 45` gives four arguments and two clauses, so
// the arguments have to stand before the modifiers.
Statement ParseStatement(const std::string& line, std::string location) {
    Statement statement{.location = std::move(location)};
    std::istringstream words(line);
    // The first word is the name even if it is a modifier's. A blank line leaves it empty.
    words >> statement.name;
    for (std::string word; words >> word;) {
        if (const ModifierWord* modifier = FindModifier(word)) {
            statement.clauses.push_back({modifier->modifier});
        } else {
            (statement.clauses.empty() ? statement.arguments : statement.clauses.back().arguments).push_back(word);
        }
    }
    CheckArgumentCounts(statement);
    return statement;
}

} // namespace

void Statement::Fail(std::string_view fault) const {
    throw DataError(location, fault);
}

std::vector<Block> ParseModelText(std::string_view text, std::string_view fileName) {
    std::vector<Block> blocks;
    std::istringstream lines{std::string(text)};
    int number = 0;
    for (std::string line; std::getline(lines, line);) {
        line = line.substr(0, line.find("//"));
        // Counted before blank lines are skipped, so that locations match the lines of the file.
        Statement statement = ParseStatement(line, fmt::format("{}:{}", fileName, ++number));
        if (statement.name.empty()) continue;
        // The name is the line's first word, so the line starts with it only if no space or tab
        // stands before it.
        if (line.starts_with(statement.name)) {
            blocks.push_back({std::move(statement)});
        } else if (blocks.empty()) {
            statement.Fail("an indented line needs a heading above it");
        } else {
            blocks.back().body.push_back(std::move(statement));
        }
    }
    return blocks;
}

bool IsModifierWord(std::string_view word) {
    return FindModifier(word) != nullptr;
}

} // namespace engine
