#pragma once

#include <string_view>

#include "engine/render/sprite.h"

namespace match3 {

// A new child that shows one drawing, turned anticlockwise by that many degrees.
inline engine::Sprite& AddPiece(engine::Object& parent, std::string_view art, engine::Vec2 at = {}, float turn = 0) {
    engine::Object& piece = parent.Child(std::string(art), {.at = at});
    piece.rotation.z = turn;
    return piece.Add<engine::Sprite>(art);
}

} // namespace match3
