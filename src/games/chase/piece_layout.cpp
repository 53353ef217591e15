/*
 * Builds the object tree of each piece: a component on the root, art below it, and the sprites,
 * labels and animators that the component later drives through its references. AddPiece picks the
 * layout from the record's kind, then places the piece and gives it its power. The skins register
 * the same character layouts as templates under their own paths. Within a layout, the references
 * must be set before SetDirection is called, because it draws through them.
 */
#include "games/chase/piece_layout.h"

#include "engine/scene/templates.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "games/chase/board_geometry.h"
#include "games/chase/character_motions.h"
#include "games/chase/obstacles.h"
#include "games/common/board_piece.h"

namespace Game::Chaser {
namespace {

using engine::pi;
using engine::Rgb;
using engine::Sprite;
using engine::Vec2;

// The drawings put the middle of an island's top this far above its origin.
constexpr Vec2 floorMiddle{0, 5};

// The art path is also the stem of an enemy's crowned drawing, and the size multiplies artScale.
struct Character {
    const char* art;
    float size;
};
constexpr Character rabbit{"chase/hero", 0.8f}, cat{"chase/hero_skin", 0.78f};
constexpr Character raccoon{"chase/foe", 0.86f}, mouse{"chase/foe_skin", 0.86f};

// Adds the piece's component, and names its kind for those who look the board over.
template <typename Piece, typename... Args>
Piece& AddEntity(Object& root, Args... arguments) {
    // The component comes first because the tag is read from the kind that its constructor sets.
    auto& piece = root.Add<Piece>(arguments...);
    root.tag = TagOf(piece.kind);
    root.Add<games::BoardPiece>(root.tag);
    return piece;
}

Object& AddArt(Object& root, float size = 1) {
    Object& art = root.Child("Art");
    art.SetScale(artScale * size);
    return art;
}

// The path serves as the child's name as well as its drawing.
Sprite& AddSprite(Object& parent, std::string_view path, Vec2 at = {}) {
    return parent.Child(std::string(path), {.at = at}).Add<Sprite>(path);
}

// A parent for drawings that lie on the island and may turn there.
Object& AddGround(Object& art) {
    // The squash sits on this parent and the turn on a child, so a drawing is turned first and
    // flattened afterwards. With both on one object, a turned arrow would not appear to lie on the
    // floor.
    Object& ground = art.Child("Ground", {.at = floorMiddle});
    ground.scale.y = groundSlant;
    return ground;
}

void LayOutCharacter(Object& root, ChaserEntity& piece, Character look, std::string_view badgeArt) {
    root.order = layer::standing;
    Object& art = AddArt(root, look.size);
    AddSprite(art, "chase/shadow");
    piece.img = AddSprite(art, look.art);
    piece.ani = AddCharacterMotions(*piece.img->object);

    // The badge hangs from the root, not from the art, so the character's size does not change it
    // and it needs artScale of its own.
    Object& badge = *AddSprite(root, badgeArt, {-50, 72}).object;
    badge.order = layer::badges;
    badge.SetScale(artScale);
    piece.moveCounterLabel =
        badge.Child("Moves", {.size = {40, 44}}).Add<engine::Text>("1", engine::TextStyle{.size = 32});
}

void LayOutEnemy(Object& root, Character look) {
    auto& enemy = AddEntity<ChaserEntity>(root, PieceKind::Enemy);
    LayOutCharacter(root, enemy, look, "chase/badge_foe");
    // The raccoon's becomes "chase/foe_crowned".
    enemy.crownedArt = std::string(look.art) + "_crowned";
}

void LayOutPlayer(Object& root, Character look) {
    auto& player = AddEntity<ChaserPlayerEntity>(root);
    LayOutCharacter(root, player, look, "chase/badge_hero");

    Object& gain = root.HiddenChild("MoveGet");
    player.gEffMoveGet = gain;
    gain.order = layer::badges;
    gain.Child("Paw", {.at = {-34, 0}, .size = {48, 48}}).Add<engine::Image>("icons/paw");
    gain.Child("Gain", {.at = {26, 0}, .size = {100, 70}})
        .Add<engine::Text>("", engine::TextStyle{.size = 56, .outline = Rgb(0xC9582A), .outlineWidth = 5, .drop = 3});
    // The label climbs from 120 to 180, quickly at first. Its growth has run its course by t =
    // 0.25, and it stays opaque until t = 0.75, then fades: at t = 0.9 the opacity is 0.4.
    const auto rise = [](Object& it, float t) {
        it.position.y = 120 + 60 * engine::Eased(engine::Ease::OutCubic, t);
        it.SetScale(engine::Eased(engine::Ease::OutBack, 4 * t));
        it.opacity = glm::min(1.f, 4 * (1 - t));
    };
    gain.Add<engine::Animator>().Define("Eff_Moves", {.seconds = 1, .pose = rise});
}

void LayOutTrap(Object& root) {
    auto& trap = AddEntity<ObsTrap>(root);
    root.order = layer::floors;
    trap.img = AddSprite(AddArt(root), "chase/trap");
    // Five full swings of at most 4 units die down to nothing, and the sine is zero at both ends,
    // so the floor finishes where it began.
    const auto rattle = [](Object& it, float t) { it.position.x = 4 * (1 - t) * glm::sin(10 * pi * t); };
    // The fade starts slowly: halfway through, the opacity is still 0.75.
    const auto shatter = [](Object& it, float t) {
        it.SetScale(1 + 0.2f * t);
        it.opacity = 1 - t * t;
    };
    // SetTrap and RemoveRoad play these clips by name, so the strings must match theirs.
    trap.Trapani = trap.img->object->Add<engine::Animator>()
                       .Define("ani_trap_Idle", {.pose = [](Object&, float) {}})
                       .Define("ani_trap_Up", {.seconds = 0.4f, .pose = rattle})
                       .Define("ani_trap_Crash", {.seconds = crumbleSeconds + 0.1f, .pose = shatter});
}

void LayOutWarp(Object& root) {
    auto& warp = AddEntity<ObsWarp>(root);
    root.order = layer::floors;
    Object& art = AddArt(root);
    warp.img = AddSprite(art, "chase/warp");
    Object& swirl = *AddSprite(AddGround(art), "chase/warp_swirl").object;
    // A full turn ends at the angle where it started, which hides the seam of the loop.
    engine::AddLoop(swirl, 2.4f, [](Object& it, float t) { it.rotation.z = 360 * t; });
}

void LayOutSlide(Object& root, Direction direction) {
    auto& slide = AddEntity<ObsSlide>(root);
    root.order = layer::floors;
    Object& art = AddArt(root);
    slide.img = AddSprite(art, "chase/slide");
    // SetDirection turns this holder while the loop moves the drawing inside it along x, between
    // -3 and 9. The arrow therefore sways along its own direction whichever way the slide points.
    slide.image = AddGround(art).Child("Arrow");
    engine::AddLoop(*AddSprite(*slide.image, "chase/slide_arrow").object, 0.9f,
                    [](Object& it, float t) { it.position.x = 3 + 6 * glm::sin(2 * pi * t); });
    slide.SetDirection(direction);
}

void LayOutKey(Object& root, int index) {
    auto& key = AddEntity<ObsKey>(root, index);
    root.order = layer::standing;
    Object& art = AddArt(root);
    // The shadow is a sibling of the key, so it stays on the floor while the key bobs between -1
    // and 9.
    AddSprite(art, "chase/shadow", floorMiddle).object->SetScale(0.6f);
    key.img = AddSprite(art, KeyArt(index));
    engine::AddLoop(*key.img->object, 1.8f, [](Object& it, float t) { it.position.y = 4 + 5 * glm::sin(2 * pi * t); });
}

void LayOutLock(Object& root, int index) {
    root.order = layer::standing;
    AddEntity<ObsLock>(root, index).img = AddSprite(AddArt(root), "chase/lock_" + std::to_string(index));
}

void LayOutCannon(Object& root, Direction direction) {
    auto& cannon = AddEntity<ObsCannon>(root);
    root.order = layer::standing;
    cannon.lineMarks = root.Child("Line");
    // Subtracting the root's layer makes the two orders add up to layer::marks, so the marks can
    // lie below standing pieces although their parent is one.
    cannon.lineMarks->order = layer::marks - layer::standing;
    cannon.image = AddArt(root).Child("Barrel");
    // The sprite starts without a drawing; SetDirection chooses it, and needs both image and img
    // for that.
    cannon.img = cannon.image->Add<Sprite>();
    cannon.SetDirection(direction);
}

// The direction matters only to slides and cannons, the index only to keys and locks; the other
// kinds ignore both.
void LayOutPiece(Object& root, const PieceRecord& record) {
    switch (record.kind) {
        case PieceKind::Enemy: return LayOutEnemy(root, raccoon);
        case PieceKind::Player: return LayOutPlayer(root, rabbit);
        case PieceKind::Trap: return LayOutTrap(root);
        case PieceKind::Warp: return LayOutWarp(root);
        case PieceKind::Slide: return LayOutSlide(root, record.direction);
        case PieceKind::Key: return LayOutKey(root, record.index);
        case PieceKind::Lock: return LayOutLock(root, record.index);
        case PieceKind::Cannon: return LayOutCannon(root, record.direction);
    }
}

} // namespace

// These layouts take no record, so unlike AddPiece they leave the power to whoever builds the
// template.
void RegisterSkinPieces() {
    engine::RegisterTemplate(skinPlayerPath, [](Object& root) { LayOutPlayer(root, cat); });
    engine::RegisterTemplate(skinEnemyPath, [](Object& root) { LayOutEnemy(root, mouse); });
}

ChaserEntity& AddPiece(Object& board, const PieceRecord& record, Vec2 at) {
    Object& root = engine::Build(board, std::string(TagOf(record.kind)), [&](Object& it) { LayOutPiece(it, record); });
    root.MoveTo(at);
    // Looking up the base class finds the component of any kind of piece. The label is refreshed
    // after the power is stored, since the layout wrote only a fixed "1".
    auto& piece = *root.Get<ChaserEntity>();
    piece.movePower = record.movePower;
    piece.updateMovePower();
    return piece;
}

void AddLineMark(Object& parent, Vec2 at, Direction direction) {
    const Vec2 ahead = engine::Direction(DegreesOf(direction));
    AddSprite(parent, "chase/cell_swept", at).object->SetScale(artScale);
    // Half a pitch back from the cell's middle is the border with the cell before it. For a cannon
    // that fires right, the aim mark lies at the cell's left edge, over the bridge.
    AddSprite(parent, "chase/aim", at + floorMiddle - ahead * cellPitch / 2.f).object->rotation.z =
        DegreesOf(direction);
}

std::string KeyArt(int index) {
    return "chase/key_" + std::to_string(index);
}

} // namespace Game::Chaser
