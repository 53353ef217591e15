#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace engine {

// Pixels in memory: rows from the top, four bytes each (red, green, blue, alpha), colour premultiplied by alpha.
struct Picture {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> rgba;

    Picture() = default;
    Picture(int width, int height) : width(width), height(height), rgba(std::size_t(4) * width * height) {}

    bool Empty() const { return rgba.empty(); }
    std::uint8_t* At(int x, int y) { return &rgba[4 * (std::size_t(y) * width + x)]; }
    const std::uint8_t* At(int x, int y) const { return &rgba[4 * (std::size_t(y) * width + x)]; }
    bool IsOpaque() const;
    Picture Cropped(int left, int top, int newWidth, int newHeight) const;
};

// The bytes of a PNG file.
std::string EncodePng(const Picture& picture);

// An SVG drawing at that size; empty when it cannot be read. Any thread may call it.
Picture RasteriseSvg(const std::string& svg, int width, int height);

} // namespace engine
