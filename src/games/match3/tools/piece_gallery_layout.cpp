/*
 * Lays out a labelled grid of board pieces. BuildPieceGallery puts a camera, a catalogue and the
 * shelves on one object; when Shelves starts, it reads the camera's target and the catalogue, so
 * both must be set up by then.
 */
#include "engine/render/view.h"
#include "framework/kit/kit.h"
#include "games/match3/tools/kit_components.h"
#include "games/match3/tools/tool_scenes.h"
#include "games/match3/view/pieces.h"

namespace match3 {
namespace {

using namespace engine;

constexpr int columns = 4;
constexpr Vec2 spacing{0.46f, 0.45f}; // World units; the camera shows four from top to bottom.
constexpr float labelDrop = 0.22f;    // From the middle of a piece to the middle of its name.

ContentAssistant::Item Piece(std::string name, std::string_view art, std::string category) {
    // The name is copied into the layout before it is moved below. The art is only a view, so its
    // text must outlive the layout, as the string literals here do.
    const Layout layout = [name, art](Object& root) {
        AddPiece(root, art);
        kit::Label(root, name, {.at = {0, -labelDrop}, .size = {spacing.x, 0.12f}}, kit::smallText.Colored(kit::cream));
    };
    return {std::move(name), layout, std::move(category)};
}

// Sets out what the catalogue on its object holds.
class Shelves : public Component {
public:
    void Start() override {
        const ContentAssistant& catalogue = *ContentAssistant::main;
        // Rounds up, so a part-filled row counts: 17 pieces make (17 + 3) / 4 = 5 rows.
        const int rows = (std::ssize(catalogue.cItems) + columns - 1) / columns;
        // Includes the last row's labels in the centring. Five rows give (0.45 * 4 + 0.22) / 2 =
        // 1.01, so around a target at 7 the top pieces sit at 8.01 and the bottom names at 5.99.
        const Vec2 middleToTopLeft(-spacing.x * (columns - 1) / 2, (spacing.y * (rows - 1) + labelDrop) / 2);
        const Vec3 topLeft = object->Get<Camera>()->target + Vec3(middleToTopLeft, 0);
        for (int i = 0; i < std::ssize(catalogue.cItems); ++i) {
            const Vec3 place = topLeft + Vec3(spacing * Vec2(i % columns, -(i / columns)), 0);
            // Lookup is by name, so two entries with one name would both show the later layout.
            catalogue.GetItem(catalogue.cItems[i].name, place)->SetParent(*object);
        }
    }
};

} // namespace

void BuildPieceGallery(Object& root, int viewDepth) {
    auto& camera = root.Add<Camera>(viewDepth);
    camera.artPixelsPerUnit = 1334 / 4.f;
    root.Add<FieldCamera>();
    root.Add<ContentAssistant>().cItems = {
        Piece("Red", "match3/block_red", "Chips"),       Piece("Green", "match3/block_green", "Chips"),
        Piece("Blue", "match3/block_blue", "Chips"),     Piece("Yellow", "match3/block_yellow", "Chips"),
        Piece("Violet", "match3/block_violet", "Chips"), Piece("Orange", "match3/block_orange", "Chips"),
        Piece("Prism", "match3/prism", "Chips"),         Piece("Glass box", "match3/glass_box", "Chips"),
        Piece("Stone", "match3/rolling_stone", "Chips"), Piece("Sugar", "match3/block_bringDown", "Chips"),
        Piece("Bomb", "match3/bomb", "Chips"),           Piece("Block", "match3/stone_3", "Obstacles"),
        Piece("Fire", "match3/fire", "Obstacles"),       Piece("Fence", "match3/fence", "Obstacles"),
        Piece("Chamber", "match3/chamber", "Obstacles"), Piece("Jelly", "match3/jelly_1", "Tiles"),
        Piece("Light", "match3/light", "Tiles"),
    };
    root.Add<Shelves>();
}

} // namespace match3
