/*
 * Keeps pictures as textures, small ones packed on shared pages and large ones alone, and finds
 * them by key. Find and Add stamp an entry with the current frame. Trim closes the frame, dropping
 * background jobs that were not asked for in it and trimming pages and lone textures that exceed
 * their limits. It may erase patches that were handed out, so pointers to them must not be kept
 * past it.
 */
#include "engine/render/atlas.h"

#include <stb_rect_pack.h>

#include <algorithm>
#include <atomic>
#include <cstring>

#include "engine/core/workers.h"

namespace engine {
namespace {

constexpr int pageSide = 2048;
constexpr int largestPackedArea = 400 * 400;
constexpr std::size_t loneBudget = 20 << 20;
// Reserved for Solid; other pictures need another key.
constexpr std::uint64_t solidKey = 0;

// A clear border keeps neighbours on the page from bleeding in.
Picture Padded(const Picture& picture) {
    Picture padded(picture.width + 2, picture.height + 2);
    for (int y = 0; y < picture.height; ++y) std::memcpy(padded.At(1, y + 1), picture.At(0, y), 4 * picture.width);
    return padded;
}

} // namespace

struct Atlas::Page {
    // The packer keeps pointers into nodes, so a Page must stay where it was made.
    Page() { stbrp_init_target(&packer, pageSide, pageSide, nodes, pageSide); }

    std::shared_ptr<Texture> texture = std::make_shared<Texture>(pageSide, pageSide);
    stbrp_context packer;
    stbrp_node nodes[pageSide];
};

struct Atlas::Job {
    Picture picture;
    std::atomic<bool> done = false;
    std::weak_ptr<void> inHand; // Expires when the workers have run the job, or have dropped it with their World.
    std::int64_t lastAsked = 0;
};

Atlas::Atlas() : pageLimit(1) {}
Atlas::~Atlas() = default;

const Patch* Atlas::Find(std::uint64_t key) {
    const auto found = entries.find(key);
    if (found == entries.end()) return nullptr;
    found->second.lastUse = frame;
    return &found->second.patch;
}

const Patch& Atlas::Add(std::uint64_t key, const Picture& picture, Vec2 bearing) {
    // A picture of 500 by 400 has 200,000 pixels, over the limit of 160,000, so it goes alone; one
    // of 1,100 by 10 does too, being longer than 1,024.
    const bool alone =
        picture.width * picture.height > largestPackedArea || std::max(picture.width, picture.height) > pageSide / 2;
    Patch patch = alone ? Patch{std::make_shared<Texture>(picture), {{0, 0}, {1, 1}}} : Pack(picture);
    patch.pixels = {picture.width, picture.height};
    patch.bearing = bearing;
    if (alone) loneBytes += picture.rgba.size();
    return (entries[key] = {std::move(patch), frame, alone}).patch;
}

// Null until the picture is made; ask again in every frame, or Trim drops the job. Once it is
// done, another call adds the picture anew, so try Find first.
const Patch* Atlas::AddInBackground(std::uint64_t key, std::function<Picture()> make) {
    std::shared_ptr<Job>& job = jobs[key];
    // A job that runs sets done before its token goes, so an expired token without done means that
    // the workers dropped it, and it is submitted again.
    if (!job || (job->inHand.expired() && !job->done)) {
        job = std::make_shared<Job>();
        const auto token = std::make_shared<char>();
        job->inHand = token;
        const auto run = [token, wanted = std::weak_ptr(job), make = std::move(make)] {
            const auto own = wanted.lock();
            if (!own) return;
            own->picture = make();
            // Set last, since the asking thread reads the picture once this is true.
            own->done = true;
        };
        SharedWorkers().Submit(run, true);
    }
    job->lastAsked = frame;
    return job->done ? &Add(key, job->picture) : nullptr;
}

const Patch& Atlas::Solid() {
    if (const Patch* solid = Find(solidKey)) return *solid;
    Picture picture(3, 3);
    std::ranges::fill(picture.rgba, 255);
    Add(solidKey, picture);
    Patch& solid = entries[solidKey].patch;
    // Shrunk to the middle of the 3 by 3 white pixels, so that filtering does not reach the clear
    // border.
    solid.uv = Rect::Around(solid.uv.Centre(), {});
    return solid;
}

Patch Atlas::Pack(const Picture& picture) {
    stbrp_rect place{};
    place.w = picture.width + 2;
    place.h = picture.height + 2;
    // Only the last page is tried. Add keeps sides over 1,024 away from here, so an empty page has
    // room and the loop ends.
    while (pages.empty() || !stbrp_pack_rects(&pages.back()->packer, &place, 1)) {
        pages.push_back(std::make_unique<Page>());
    }
    pages.back()->texture->Write(Padded(picture), place.x, place.y);
    const Vec2 corner(place.x + 1, place.y + 1);
    return {pages.back()->texture,
            {corner / float(pageSide), (corner + Vec2(picture.width, picture.height)) / float(pageSide)}};
}

void Atlas::Trim() {
    std::erase_if(jobs, [this](const auto& job) { return job.second->lastAsked < frame; });
    if (pages.size() > pageLimit) TrimPages();
    if (loneBytes > loneBudget) TrimLoneTextures();
    ++frame;
}

// Pages cannot give room back, so when they overflow they are all dropped and filled again with what is in use.
void Atlas::TrimPages() {
    float usedArea = 0;
    for (const auto& [key, entry] : entries) {
        if (!entry.alone && entry.lastUse == frame) usedArea += entry.patch.pixels.x * entry.patch.pixels.y;
    }
    // Room for twice the area in use: 3,000,000 pixels doubled are 1.43 pages, so the limit
    // becomes 2.
    pageLimit = 1 + static_cast<std::size_t>(2 * usedArea / (pageSide * pageSide));
    if (pages.size() <= pageLimit) return;
    // Packed entries in use go too, and have to be added again.
    std::erase_if(entries, [](const auto& entry) { return !entry.second.alone; });
    pages.clear();
}

void Atlas::TrimLoneTextures() {
    std::vector<std::pair<std::int64_t, std::uint64_t>> idle;
    for (const auto& [key, entry] : entries) {
        // What was used in this frame stays, even over budget; the rest goes longest unused first.
        if (entry.alone && entry.lastUse < frame) idle.emplace_back(entry.lastUse, key);
    }
    std::ranges::sort(idle);
    for (const auto& [lastUse, key] : idle) {
        if (loneBytes <= loneBudget) break;
        const Vec2 pixels = entries[key].patch.pixels;
        // Takes back what Add counted, at four bytes a pixel.
        loneBytes -= 4 * std::size_t(pixels.x) * std::size_t(pixels.y);
        entries.erase(key);
    }
}

} // namespace engine
