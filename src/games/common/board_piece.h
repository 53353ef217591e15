#pragma once

#include <string>

#include "engine/scene/component.h"

namespace games {

// Marks an object as a piece of the board, so that the driver can list it and a script can aim at it.
struct BoardPiece : engine::Component {
    explicit BoardPiece(std::string kind) : kind(std::move(kind)) {}

    std::string kind;
};

} // namespace games
