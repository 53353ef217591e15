#include "drive/players/players.h"

namespace drive {

void PlayKnotwhirl(Driver&, const std::string&) {
    throw DriveError("nobody can play Knotwhirl yet");
}

} // namespace drive
