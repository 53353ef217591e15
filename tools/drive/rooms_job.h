#pragma once

#include <filesystem>

namespace drive {

// Writes NN-base.png, NN-A.png, NN-B.png, NN-C.png and NN-night.png for every theme NN, and a last line of JSON.
// False when a room cannot be read or a picture cannot be written.
bool WriteRoomPictures(const std::filesystem::path& folder);

} // namespace drive
