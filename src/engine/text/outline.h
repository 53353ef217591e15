#pragma once

#include <cstdint>
#include <vector>

namespace engine {

// A glyph's cover, `width` pixels to a row, grown all round by `radius`: each pixel takes the strongest cover within
// it, and a fraction of that just beyond, so corners come out round and edges stay smooth. The rows wrap, so the cover
// needs a clear margin of more than the radius.
std::vector<std::uint8_t> GrowCover(const std::vector<std::uint8_t>& cover, int width, float radius);

} // namespace engine
