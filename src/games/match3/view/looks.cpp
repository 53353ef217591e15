/*
 * Maps colours, sugar and goals to tints and asset names, reading the chosen skin anew at each
 * call.
 */
#include "games/match3/view/looks.h"

#include <fmt/core.h>

#include "global/global.h"

namespace match3 {
namespace {

std::string_view SkinFolder() {
    return GLOBAL::bCute[DEFINE::GAMETYPE::Quorzel] ? "match3/skin00" : "match3";
}

} // namespace

// The colour is a plain index, so callers must keep colourless chips away from here and from
// ChipArt.
engine::Color ChipTint(int colour) {
    constexpr std::array<std::uint32_t, colourCount> tints = {0xFF5566, 0x7ED04E, 0x45B2F5,
                                                              0xFFD23E, 0xC48CFF, 0xFF9A3C};
    return engine::Rgb(tints[colour]);
}

// Colour 0, joined, gives "match3/block_red_joined", or the same name under "match3/skin00".
std::string ChipArt(int colour, bool joined) {
    return fmt::format("{}/block_{}{}", SkinFolder(), chipTypes[colour], joined ? "_joined" : "");
}

std::string SugarArt() {
    return fmt::format("{}/block_bringDown", SkinFolder());
}

std::string GoalArt(const Goal& goal) {
    switch (goal.kind) {
        case FieldTarget::Jelly: return "match3/jelly_1";
        case FieldTarget::Light: return "match3/light";
        case FieldTarget::SugarDrop: return SugarArt();
        default: return ChipArt(goal.colour);
    }
}

} // namespace match3
