#pragma once

#include <string_view>

namespace levels {

// Writes a game's difficulty curve and the contact sheet of its boards into docs/images/levels/.
void DrawPictures(std::string_view code);

} // namespace levels
