#include "drive/players/players.h"

namespace drive {

void PlayPellimor(Driver&, const std::string&) {
    throw DriveError("nobody can play Pellimor yet");
}

} // namespace drive
