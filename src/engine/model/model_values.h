#pragma once

#include <variant>

#include "engine/model/model_library.h"

namespace engine {

// The letters, digits and underscores that a word starts with; empty unless the first is a letter.
std::string_view LeadingName(std::string_view word);

// What the words of one part's lines mean: its parameters, then its library's colours.
class ModelScope {
public:
    using Value = std::variant<float, Paint>;

    explicit ModelScope(const ModelLibrary& library) : library(library) {}

    const ModelLibrary& Library() const { return library; }
    void Bind(std::string_view name, Value value) { bound.emplace_back(name, value); }

    // A sum of products such as `h-w/2`.
    float Number(const Statement& line, std::string_view word) const;

    // A colour such as `pink+`. Of several (`a/b`), successive copies take one each in turn.
    Paint Colour(const Statement& line, std::string_view word, int copy) const;

    bool IsColour(std::string_view word) const;
    Value Evaluate(const Statement& line, std::string_view word, int copy) const;

private:
    const Value* Find(std::string_view name) const;
    std::optional<Paint> FindPaint(std::string_view name) const;
    std::optional<float> TakeFactor(std::string_view& text) const;
    std::optional<float> TakeProduct(std::string_view& text) const;

    const ModelLibrary& library;
    std::vector<std::pair<std::string_view, Value>> bound;
};

} // namespace engine
