/*
 * Walks statements of model text recursively and collects what they make in one Model. Expand asks
 * PlaceCopies for a line's copies, Inherit combines each copy with what the caller handed down,
 * and Make adds a shape or a lamp, or expands a part whose lines receive that combined state in
 * turn. The model and the count of copies are shared by the whole walk, while Inherited is copied
 * at each level, so nothing that a line sets reaches its neighbours.
 */
#include "engine/model/model_builder.h"

#include <fmt/core.h>

#include <algorithm>
#include <glm/matrix.hpp>

#include "engine/model/model_copies.h"

namespace engine {
namespace {

// The outermost lines have depth 1, so a line at depth 25 is refused.
constexpr int deepestNesting = 24;
// Counts the copies on every level, calls of parts and lamps included.
constexpr int mostCopiesInAll = 30000;
constexpr float farthestReach = 1000;

struct ShapeWord {
    std::string_view word;
    ShapeKind kind;
    float bevel;
    bool (*takes)(std::size_t count);
    std::string_view usage;
};

// `takes` gets the count of numbers without the colour. For a rod, 7 numbers are a radius and two
// points, 8 add the end radius, and 9 are refused. The usage is set before "and a colour" in the
// message, hence the comma that ends the one for `ball`.
constexpr auto shapeWords = std::to_array<ShapeWord>({
    {"box", ShapeKind::Box, .05f, [](std::size_t n) { return n == 3; }, "w h d"},
    {"cyl", ShapeKind::Cylinder, .035f, [](std::size_t n) { return n == 2 || n == 3; }, "r h [topR]"},
    {"ball", ShapeKind::Ball, 0, [](std::size_t n) { return n == 1 || n == 3; }, "r, or rx ry rz,"},
    {"rod", ShapeKind::Rod, 0, [](std::size_t n) { return n >= 7 && n < 200 && n % 3 != 0; },
     "r x y z x y z ... [endR]"},
    {"cap", ShapeKind::Cap, 0, [](std::size_t n) { return n == 1 || n == 2; }, "degrees [radius]"},
    {"torus", ShapeKind::Torus, 0, [](std::size_t n) { return n == 2; }, "R r"},
    {"lathe", ShapeKind::Lathe, .02f, [](std::size_t n) { return n >= 4 && n < 200 && n % 2 == 0; }, "r y r y ..."},
    {"poly", ShapeKind::Poly, .03f, [](std::size_t n) { return n >= 7 && n < 200 && n % 2 == 1; },
     "depth x y x y x y ..."},
});

// How many of a shape's first numbers are lengths, which cannot be negative.
std::size_t LengthCount(const Shape& shape) {
    if (shape.kind == ShapeKind::Lathe) return 0;
    // The points of a rod or a poly may be negative, so only the radius or depth before them
    // counts.
    return shape.kind == ShapeKind::Rod || shape.kind == ShapeKind::Poly ? 1 : shape.sizes.size();
}

// What a line hands down to the parts that it calls.
struct Inherited {
    Mat4 place{1};
    Finish finish;
    std::optional<Paint> fade;
    float shade = 0;
    int joint = -1;
    int depth = 0;
};

// A shade of .1 takes .5 to .55, while .95 stops at 1.
Paint Shaded(Paint paint, float shade) {
    for (Vec3& colour : paint) colour = glm::clamp(colour * (1 + shade), 0.f, 1.f);
    return paint;
}

// Columns 0 to 2 are the scaled axes and column 3 is the position. The negated `<` refuses NaN
// too. The determinant is the change in volume, which is 0 when an axis is flattened.
bool IsWithinReach(const Mat4& place) {
    for (int column = 0; column < 4; ++column) {
        if (!(glm::length(place[column]) < farthestReach)) return false;
    }
    return glm::abs(glm::determinant(place)) > 1e-12f;
}

class Builder {
public:
    void Expand(std::span<const Statement> lines, const ModelScope& scope, const Inherited& outer) {
        for (const Statement& line : lines) {
            for (const ModelCopy& copy : PlaceCopies(line, scope)) {
                // Never reset, so this also stops parts that multiply by calling one another.
                if (++copiesMade > mostCopiesInAll) line.Fail("the model has too many shapes");
                Make(line, scope, Inherit(line, scope, copy, outer), copy.index);
            }
        }
    }

    Model model;

private:
    Inherited Inherit(const Statement& line, const ModelScope& scope, const ModelCopy& copy, const Inherited& outer) {
        Inherited own = outer;
        // The copy's place acts first, within the caller's space. Shades add up here and are
        // applied once, in AddShape.
        own.place = outer.place * copy.place;
        own.shade += copy.shade;
        if (++own.depth > deepestNesting) line.Fail("parts are nested too deeply; does one call itself?");
        if (!IsWithinReach(own.place)) line.Fail("this is far too large, too small or too far away");
        for (const auto& [modifier, words] : line.clauses) {
            // Read on demand, because clauses such as `glow` have no words[0].
            const auto share = [&] { return glm::clamp(scope.Number(line, words[0]), 0.f, 1.f); };
            switch (modifier) {
                // Resolved in the scope that wrote it, since a called part may give the name
                // another meaning.
                case Modifier::Fade: own.fade = scope.Colour(line, words[0], copy.index); break;
                case Modifier::Glow: own.finish.glows = true; break;
                case Modifier::Lit: own.finish.selfLit = 1; break;
                case Modifier::Flat: own.finish.selfLit = words.empty() ? .5f : share(); break;
                case Modifier::Gloss: own.finish.glossy = true; break;
                // Multiplies, so `alpha .5` on a call and again on a shape inside leaves a
                // quarter.
                case Modifier::Alpha: own.finish.alpha *= share(); break;
                case Modifier::NoShadow: own.finish.castsShadow = false; break;
                case Modifier::Night: own.finish.nightOnly = true; break;
                case Modifier::Bone:
                    // The size before the push is the new joint's index. The parent comes from
                    // `outer`, so it stands earlier in the list than its children. Each copy gets
                    // its own joint under the same name.
                    own.joint = static_cast<int>(model.joints.size());
                    model.joints.push_back({words[0], outer.place * copy.pivot, outer.joint});
                    break;
                // Placing was done by PlaceCopies. `bev`, `arc` and `soft` are read in AddShape,
                // so they change nothing on a call of a part.
                default: break;
            }
        }
        return own;
    }

    void Make(const Statement& line, const ModelScope& scope, const Inherited& own, int copy) {
        // Shape words and `light` are tried first, so a part with such a name is not reached.
        const auto shape = std::ranges::find(shapeWords, line.name, &ShapeWord::word);
        if (shape != shapeWords.end()) return AddShape(*shape, line, scope, own, copy);
        if (line.name == "light") return AddLamp(line, scope, own, copy);
        const ModelLibrary::Part* part = scope.Library().FindPart(line.name);
        if (!part) line.Fail(fmt::format("'{}' is not a shape or a known part", line.name));
        Expand(part->body, Bind(*part, line, scope, copy), own);
    }

    // A default is evaluated even when a value is given, because the value must be of its type,
    // number or colour. Defaults are read in the part's home library and may use earlier
    // parameters: with `h=2 w=h/2`, giving 6 for h makes w 3. Given values are read in the
    // caller's scope.
    static ModelScope Bind(const ModelLibrary::Part& part, const Statement& line, const ModelScope& scope, int copy) {
        if (line.arguments.size() > part.parameters.size())
            line.Fail(fmt::format("'{}' takes at most {} values", line.name, part.parameters.size()));
        ModelScope inner(*part.home);
        for (std::size_t i = 0; i < part.parameters.size(); ++i) {
            const auto& [name, fallback] = part.parameters[i];
            const ModelScope::Value usual = inner.Evaluate(line, fallback, 0);
            const auto value = i < line.arguments.size() ? scope.Evaluate(line, line.arguments[i], copy) : usual;
            if (value.index() != usual.index())
                line.Fail(fmt::format("value {} of '{}' should be like {}={}", i + 1, line.name, name, fallback));
            inner.Bind(name, value);
        }
        return inner;
    }

    void AddShape(const ShapeWord& word, const Statement& line, const ModelScope& scope, const Inherited& own,
                  int copy) {
        // The empty check comes first, since size() - 1 would wrap round.
        if (line.arguments.empty() || !word.takes(line.arguments.size() - 1))
            line.Fail(fmt::format("'{}' takes {} and a colour", word.word, word.usage));
        Shape shape{.kind = word.kind,
                    .bevel = word.bevel,
                    .soft = word.kind == ShapeKind::Lathe,
                    .place = own.place,
                    .finish = own.finish,
                    .joint = own.joint};
        for (const std::string& size : std::span(line.arguments).first(line.arguments.size() - 1))
            shape.sizes.push_back(scope.Number(line, size));
        if (std::ranges::any_of(std::span(shape.sizes).first(LengthCount(shape)), [](float size) { return size < 0; }))
            line.Fail("a size cannot be negative");
        shape.finish.paint = Shaded(scope.Colour(line, line.arguments.back(), copy), own.shade);
        shape.finish.topPaint = own.fade ? Shaded(*own.fade, own.shade) : shape.finish.paint;
        for (const auto& [modifier, words] : line.clauses) {
            // A clause replaces the default from the table: `soft 0` turns off the softness that a
            // lathe starts with.
            if (modifier == Modifier::Bevel) shape.bevel = glm::max(0.f, scope.Number(line, words[0]));
            if (modifier == Modifier::Arc) shape.arc = glm::clamp(scope.Number(line, words[0]), 1.f, 360.f);
            if (modifier == Modifier::Soft) shape.soft = words.empty() || scope.Number(line, words[0]) > 0;
        }
        model.shapes.push_back(std::move(shape));
    }

    void AddLamp(const Statement& line, const ModelScope& scope, const Inherited& own, int copy) {
        if (line.arguments.size() != 3) line.Fail("'light' takes a reach, a halo and a colour");
        // Only the position follows the place; reach and halo stay as written. The colour is the
        // first of the paint's three, without the shade.
        model.lamps.push_back({.position = Vec3(own.place[3]),
                               .colour = scope.Colour(line, line.arguments[2], copy)[0],
                               .reach = scope.Number(line, line.arguments[0]),
                               .halo = scope.Number(line, line.arguments[1])});
    }

    int copiesMade = 0;
};

} // namespace

Model BuildModel(const ModelLibrary& library, std::span<const Statement> lines) {
    Builder builder;
    builder.Expand(lines, ModelScope(library), {});
    return std::move(builder.model);
}

Model BuildModel(const ModelLibrary& library, std::string_view line) {
    // The text doubles as the file name, so a fault quotes it. The parsed block is a temporary
    // that lives until this full expression ends, so the span must not be kept in a variable. Text
    // without a statement makes `at` throw.
    return BuildModel(library, std::span(&ParseModelText(line, line).at(0).heading, 1));
}

Mat4 PlaceOf(const ModelLibrary& library, const Statement& heading) {
    const std::vector<ModelCopy> copies = PlaceCopies(heading, ModelScope(library));
    // Copies are counted, not modifiers, so `rep 1 0 0 0` passes.
    if (copies.size() != 1) heading.Fail("a heading can be moved, turned and scaled, but not repeated");
    if (!IsWithinReach(copies[0].place)) heading.Fail("this is far too large, too small or too far away");
    return copies[0].place;
}

} // namespace engine
