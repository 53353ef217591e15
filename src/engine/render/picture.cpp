/*
 * Converts pictures between the premultiplied colour used in memory and the straight colour of SVG
 * surfaces and PNG files. RasteriseSvg multiplies alpha in and EncodePng divides it out again. In
 * between, a picture is four bytes a pixel in rows without padding, which the cropping and the
 * opacity test rely on.
 */
#include "engine/render/picture.h"

#include <SDL_image.h>
#include <stb_image_write.h>

#include <algorithm>
#include <cstring>
#include <memory>

namespace engine {

bool Picture::IsOpaque() const {
    for (std::size_t i = 3; i < rgba.size(); i += 4) {
        if (rgba[i] != 255) return false;
    }
    return true;
}

Picture Picture::Cropped(int left, int top, int newWidth, int newHeight) const {
    Picture part(newWidth, newHeight);
    // The crop must lie within the picture, as rows are copied without clipping.
    for (int y = 0; y < newHeight; ++y) std::memcpy(part.At(0, y), At(left, top + y), 4 * newWidth);
    return part;
}

std::string EncodePng(const Picture& picture) {
    std::vector<std::uint8_t> straight = picture.rgba;
    for (std::size_t i = 0; i < straight.size(); i += 4) {
        const int alpha = straight[i + 3];
        // Zero alpha would divide by zero, and full alpha changes nothing.
        if (alpha == 0 || alpha == 255) continue;
        for (int c = 0; c < 3; ++c) straight[i + c] = std::min(255, straight[i + c] * 255 / alpha);
    }
    std::string png;
    const auto append = [](void* to, void* bytes, int count) {
        static_cast<std::string*>(to)->append(static_cast<const char*>(bytes), count);
    };
    stbi_write_png_to_func(append, &png, picture.width, picture.height, 4, straight.data(), 4 * picture.width);
    return png;
}

Picture RasteriseSvg(const std::string& svg, int width, int height) {
    SDL_RWops* source = SDL_RWFromConstMem(svg.data(), svg.size());
    if (!source) return {};
    const std::unique_ptr<SDL_Surface, void (*)(SDL_Surface*)> surface(IMG_LoadSizedSVG_RW(source, width, height),
                                                                       SDL_FreeSurface);
    // The loader leaves the source open; closing it before the test covers failure too.
    SDL_RWclose(source);
    if (!surface) return {};
    Picture picture(surface->w, surface->h);
    for (int y = 0; y < picture.height; ++y) {
        const auto* from = static_cast<const std::uint8_t*>(surface->pixels) + y * surface->pitch;
        std::uint8_t* to = picture.At(0, y);
        for (int i = 0; i < 4 * picture.width; i += 4) {
            // Adding 127 rounds to the nearest: 201 at alpha 128 gives 101, not 100.
            for (int c = 0; c < 3; ++c) to[i + c] = (from[i + c] * from[i + 3] + 127) / 255;
            to[i + 3] = from[i + 3];
        }
    }
    return picture;
}

} // namespace engine
