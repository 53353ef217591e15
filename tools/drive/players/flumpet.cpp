#include "drive/players/players.h"

namespace drive {

void PlayFlumpet(Driver&, const std::string&) {
    throw DriveError("nobody can play Flumpet yet");
}

} // namespace drive
