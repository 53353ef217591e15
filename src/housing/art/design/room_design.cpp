/*
 * Reads a room's text file into a RoomDesign and assembles models from it. The kit of common parts
 * is loaded once and handed to each reader, which layers the files named by `use` and then the
 * room's own names over it. Blocks are read from top to bottom, and some depend on an earlier one:
 * a piece belongs to the last slot, and a head to the animal above it. Completeness is checked
 * only after the last block.
 */
#include "housing/art/design/room_design.h"

#include <fmt/core.h>

#include <algorithm>

#include "engine/assets/assets.h"
#include "engine/model/model_builder.h"
#include "engine/model/model_values.h"

namespace housing {
namespace {

using engine::Block;
using engine::Model;
using engine::ModelLibrary;
using engine::Statement;

constexpr std::array kitFiles{"palette", "walls", "kit", "animal_parts", "accessories"};
// The position in this list is the variant's number, so "base" is 0 and "C" is 3.
constexpr std::array<std::string_view, variantCount> variantHeadings{"base", "A", "B", "C"};
constexpr float usualAnimalScale = .64f;
constexpr float usualRoam = .4f;

// Serves a single room: the current slot and the half-built room carry over from block to block,
// and Read moves the room out at the end.
class RoomReader {
public:
    // The kit is shared and const, so `use` adds its parts to a library of this reader's own.
    explicit RoomReader(std::shared_ptr<const ModelLibrary> kit) : borrowed(std::make_shared<ModelLibrary>(kit)) {}

    RoomDesign Read(const std::string& path) {
        for (const Block& block : library.Add(engine::ReadAsset(path), path)) ReadBlock(block);
        if (room.shell.shapes.empty()) throw engine::DataError(path, "the room has no shell");
        if (room.animal.figure.FindJoint("head") < 0)
            throw engine::DataError(path, "the room needs an animal with a head");
        for (int slot = 0; slot < furnitureSlotCount; ++slot) {
            // Starts at 1, so a slot may have an empty base. A slot that the file leaves out has
            // no shapes at all and fails here too.
            for (int variant = 1; variant < variantCount; ++variant) {
                if (room.slots[slot].variants[variant].shapes.empty())
                    throw engine::DataError(path, fmt::format("slot {} has no {}", slot, variantHeadings[variant]));
            }
        }
        return std::move(room);
    }

private:
    void ReadBlock(const Block& block) {
        const Statement& heading = block.heading;
        const auto variant = std::ranges::find(variantHeadings, heading.name);
        if (variant != variantHeadings.end()) return ReadVariant(block, variant - variantHeadings.begin());
        if (heading.name == "use" && heading.arguments.size() == 1)
            return AddPartsFile(*borrowed, heading.arguments[0]);
        // Several shell blocks add up to one shell.
        if (heading.name == "shell") return room.shell.Add(Build(block));
        if (heading.name == "slot") return ReadSlot(block);
        if (heading.name == "animal") return ReadAnimal(block);
        if (heading.name == "head") return ReadHead(block);
        heading.Fail(fmt::format("'{}' is not a heading; is the line meant to be indented?", heading.name));
    }

    Model Build(const Block& block) const { return engine::BuildModel(library, block.body); }

    int SlotNumber(const Statement& heading, const std::string& word) const {
        // The size is tested first, so an empty word is never indexed. "7" gives 7, while "12"
        // fails.
        if (word.size() != 1 || word[0] < '0' || word[0] > '9') heading.Fail("a slot's number is from 0 to 9");
        return word[0] - '0';
    }

    // Reads options such as `with=3` and `roam=.5`, after the heading's first `skipped` words.
    void ReadOptions(const Statement& heading, std::size_t skipped, std::vector<int>& joins, float* roam) const {
        for (const std::string& word : std::span(heading.arguments).subspan(skipped)) {
            // For `with=3` the value is "3". Without an equals sign the search gives npos, which
            // wraps to 0 when 1 is added; the value is then the whole word, which neither option
            // accepts.
            const std::string value = word.substr(word.find('=') + 1);
            if (word.starts_with("with=")) {
                joins.push_back(value == "shell" ? shellIndex : SlotNumber(heading, value));
            } else if (roam && word.starts_with("roam=")) {
                *roam = glm::clamp(engine::ModelScope(library).Number(heading, value), 0.f, 2.f);
            } else {
                heading.Fail(fmt::format("'{}' is not an option of '{}'", word, heading.name));
            }
        }
    }

    void ReadSlot(const Block& block) {
        const Statement& heading = block.heading;
        if (heading.arguments.empty() || !block.body.empty())
            heading.Fail("'slot' takes a number and a place; its shapes go below 'base', 'A', 'B' and 'C'");
        // The pieces that follow go into this slot until the next 'slot' heading.
        slot = &room.slots[SlotNumber(heading, heading.arguments[0])];
        // A location that is already set marks the slot as defined, even if it has no pieces yet.
        if (!slot->location.empty()) heading.Fail("this slot is defined twice");
        slot->location = heading.location;
        slot->place = engine::PlaceOf(library, heading);
        // Slots pass no roam, so `roam=` is refused for them.
        ReadOptions(heading, 1, slot->joins, nullptr);
    }

    void ReadVariant(const Block& block, std::size_t variant) {
        if (!slot) block.heading.Fail("a piece needs a 'slot' above it");
        if (!slot->variants[variant].shapes.empty()) block.heading.Fail("this piece is defined twice");
        // Only the piece's own place is applied here; Piece adds the slot's place on top.
        slot->variants[variant].Add(Build(block), engine::PlaceOf(library, block.heading));
    }

    void ReadAnimal(const Block& block) {
        AnimalDesign& animal = room.animal;
        if (!animal.location.empty()) block.heading.Fail("a room has one animal");
        const engine::Mat4 place = engine::PlaceOf(library, block.heading);
        // Of the heading's place only the position and the scale are kept. A heading scaled by 1.5
        // gives an animal scale of .96. The roam set here is the default, which the options read
        // next may replace.
        animal = {block.heading.location, Build(block), place[3], usualAnimalScale * glm::length(place[0]), usualRoam};
        ReadOptions(block.heading, 0, animal.joins, &animal.roam);
    }

    void ReadHead(const Block& block) {
        Model& figure = room.animal.figure;
        if (room.animal.location.empty()) block.heading.Fail("'head' goes below 'animal'");
        // Read from the right: the head's shapes are scaled, then placed by the heading, then
        // raised to the neck.
        const engine::Mat4 frame = engine::Moved({0, 1.85f, .05f}) * engine::PlaceOf(library, block.heading) *
                                   engine::Scaled({1.1f, .92f, .96f});
        // The joint goes in before the shapes, which refer to it by its index.
        figure.joints.push_back({"head", frame});
        figure.Add(Build(block), frame, static_cast<int>(figure.joints.size()) - 1);
    }

    std::shared_ptr<ModelLibrary> borrowed; // What `use` brings in; the room's own names hide it.
    // Must stay below `borrowed`, since members are initialised in the order of their declaration
    // and this one is built from it.
    ModelLibrary library{borrowed};
    RoomDesign room;
    SlotDesign* slot = nullptr;
};

} // namespace

Model RoomDesign::Piece(int slot, int variant) const {
    Model piece;
    piece.Add(slots[slot].variants[variant], slots[slot].place);
    // Tags start at 1, so slot 0 has tag 1 and no piece carries 0.
    piece.SetTag(slot + 1);
    return piece;
}

// Works on a copy of the shell, so the design can be furnished again and again. The entries of
// `furnishing` are used as indices without a check and must be from 0 to variantCount - 1.
Model RoomDesign::Furnished(const Furnishing& furnishing) const {
    Model model = shell;
    for (int slot = 0; slot < furnitureSlotCount; ++slot) model.Add(Piece(slot, furnishing[slot]));
    return model;
}

Furnishing AllOf(int variant) {
    Furnishing furnishing;
    furnishing.fill(variant);
    return furnishing;
}

void AddPartsFile(ModelLibrary& library, std::string_view name) {
    // The name "walls" reads models/walls.txt.
    const std::string path = fmt::format("models/{}.txt", name);
    // Colours and parts are taken in by Add; the first block it hands back is an error.
    for (const Block& block : library.Add(engine::ReadAsset(path), path))
        block.heading.Fail("a file of models/ holds only colours and parts");
}

std::shared_ptr<const ModelLibrary> LoadModelKit() {
    auto kit = std::make_shared<ModelLibrary>();
    for (const char* name : kitFiles) AddPartsFile(*kit, name);
    return kit;
}

RoomDesign LoadRoomDesign(const std::string& assetPath, std::shared_ptr<const ModelLibrary> kit) {
    return RoomReader(std::move(kit)).Read(assetPath);
}

} // namespace housing
