#pragma once

#include <map>
#include <memory>
#include <optional>
#include <span>

#include "engine/model/model.h"
#include "engine/model/model_text.h"

namespace engine {

// Named colours and parts. A library sees its parent's names and may hide them with its own; the parent's parts go
// on meaning what they meant. Faults throw DataError with the file and line.
class ModelLibrary {
public:
    struct Parameter {
        std::string name;
        std::string fallback;
    };

    struct Part {
        const ModelLibrary* home = nullptr;
        std::vector<Parameter> parameters;
        std::vector<Statement> body;
    };

    explicit ModelLibrary(std::shared_ptr<const ModelLibrary> parent = {}) : parent(std::move(parent)) {}
    ModelLibrary(const ModelLibrary&) = delete;
    ModelLibrary& operator=(const ModelLibrary&) = delete;

    // Takes in the text's `colour` and `part` blocks, and returns the others.
    std::vector<Block> Add(std::string_view text, std::string_view fileName);

    const Part* FindPart(std::string_view name) const;
    std::optional<Paint> FindPaint(std::string_view name) const;

private:
    void AddColours(const Statement& line);
    void AddPart(Block block);
    const Vec3* FindColour(std::string_view name) const;

    std::shared_ptr<const ModelLibrary> parent;
    std::map<std::string, Vec3, std::less<>> colours;
    std::map<std::string, Part, std::less<>> parts;
};

// "#RRGGBB", or nothing.
std::optional<Vec3> ParseHexColour(std::string_view word);

} // namespace engine
