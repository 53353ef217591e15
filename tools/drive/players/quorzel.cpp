#include "drive/players/players.h"

namespace drive {

void PlayQuorzel(Driver&, const std::string&) {
    throw DriveError("nobody can play Quorzel yet");
}

} // namespace drive
