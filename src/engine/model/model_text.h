#pragma once

#include <string>
#include <string_view>
#include <vector>

// The lines and words of the model text (docs/models.md), before they are given any meaning.
namespace engine {

enum class Modifier {
    Move,
    Scale,
    TurnX,
    TurnY,
    TurnZ,
    On,
    MirrorX,
    MirrorZ,
    Both,
    Repeat,
    Ring,
    Fan,
    Jitter,
    Vary,
    Bone,
    Bevel,
    Soft,
    Arc,
    Fade,
    Glow,
    Lit,
    Flat,
    Gloss,
    Alpha,
    NoShadow,
    Night,
};

struct Clause {
    Modifier modifier{};
    std::vector<std::string> arguments;
};

// One line: a name, its arguments, then modifiers.
struct Statement {
    std::string location; // "rooms/01_bedroom.txt:12"
    std::string name;
    std::vector<std::string> arguments;
    std::vector<Clause> clauses;

    [[noreturn]] void Fail(std::string_view fault) const;
};

// A line that starts at the margin, and the indented lines below it.
struct Block {
    Statement heading;
    std::vector<Statement> body;
};

// Throws DataError with the file's name and the line.
std::vector<Block> ParseModelText(std::string_view text, std::string_view fileName);

bool IsModifierWord(std::string_view word);

} // namespace engine
