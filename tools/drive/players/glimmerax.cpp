#include "drive/players/players.h"

namespace drive {

void PlayGlimmerax(Driver&, const std::string&) {
    throw DriveError("nobody can play Glimmerax yet");
}

} // namespace drive
