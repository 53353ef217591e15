#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/core/math.h"
#include "engine/render/texture.h"

namespace engine {

// Where a raster lies on the graphics device. uv.min is its top left corner.
struct Patch {
    std::shared_ptr<Texture> texture;
    Rect uv;
    Vec2 pixels{};
    Vec2 bearing{}; // Of a glyph: from the pen to the top left corner, y down.
};

// Keeps the rasters of sprites and glyphs: small ones packed into shared pages, large ones on their own.
class Atlas {
public:
    Atlas();
    ~Atlas();

    const Patch* Find(std::uint64_t key);
    const Patch& Add(std::uint64_t key, const Picture& picture, Vec2 bearing = {});
    // Has a worker make the picture. Null until it is ready, so ask again in a later frame.
    const Patch* AddInBackground(std::uint64_t key, std::function<Picture()> make);
    // One white texel.
    const Patch& Solid();

    // Between frames: lets go of what has not been drawn lately, once there is too much.
    void Trim();

private:
    struct Page;
    struct Job;
    struct Entry {
        Patch patch;
        std::int64_t lastUse = 0;
        bool alone = false;
    };

    Patch Pack(const Picture& picture);
    void TrimPages();
    void TrimLoneTextures();

    std::unordered_map<std::uint64_t, Entry> entries;
    std::unordered_map<std::uint64_t, std::shared_ptr<Job>> jobs;
    std::vector<std::unique_ptr<Page>> pages;
    std::size_t pageLimit;
    std::size_t loneBytes = 0;
    std::int64_t frame = 0;
};

// Folds a value into a running hash.
inline std::uint64_t MixHash(std::uint64_t hash, std::uint64_t value) {
    hash = (hash ^ value) * 0x9E3779B97F4A7C15;
    return hash ^ hash >> 29;
}

} // namespace engine
