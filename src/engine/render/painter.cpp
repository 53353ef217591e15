/*
 * Turns art, fills, lines and polygons into triangles in window pixels with premultiplied colours,
 * and appends them to a draw list. Positions pass through the context's matrix, view and stage fit
 * as they are added, so a change of context touches only later shapes. Art is first found or made
 * as a raster in the atlas. A shape's vertices are pushed first, then AddShape records or removes
 * everything from its first vertex on, so no other shape may start in between.
 */
#include "engine/render/painter.h"

#include <bit>
#include <cmath>
#include <cstring>

#include "engine/core/log.h"
#include "engine/render/view.h"

namespace engine {
namespace {

constexpr float largestRaster = 4096;
// A larger raster would hold up the frame, so a worker makes it while a coarser one stands in.
constexpr int largestAtOnce = 300 * 300;
constexpr float standInShare = 0.25f;
constexpr std::uint32_t quadIndices[] = {0, 1, 2, 0, 2, 3};

Rect PartOf(const Rect& whole, const Rect& part) {
    return {whole.min + part.min * whole.Size(), whole.min + part.max * whole.Size()};
}

} // namespace

Vec2 Painter::ToPixel(Vec3 local) const {
    const Vec3 world = TransformPoint(context.matrix, local);
    return fit.ToPixel(context.view ? context.view->Project(world) : world);
}

Rect Painter::ClipPixels() const {
    return {glm::round(fit.ToPixel(context.clip.min)), glm::round(fit.ToPixel(context.clip.max))};
}

float Painter::PixelsPerUnit() const {
    const Vec2 origin = ToPixel({});
    return glm::max(glm::distance(origin, ToPixel({1, 0, 0})), glm::distance(origin, ToPixel({0, 1, 0})));
}

Rect Painter::Snapped(const Rect& rect, Vec2 pixels) const {
    const Vec2 corner = ToPixel(Vec3(rect.min, 0)), shown = ToPixel(Vec3(rect.max, 0)) - corner;
    if (glm::distance(shown, pixels) > 2) return rect;
    const Vec2 unitsPerPixel = rect.Size() / shown;
    // Any difference is shared by both sides before rounding: a corner at 10.3 that shows 99
    // pixels where 100 are wanted moves to 9.8, then to 10, and the result covers 10 to 110.
    const Vec2 min = rect.min + (glm::round(corner + (shown - pixels) / 2.f) - corner) * unitsPerPixel;
    return {min, min + pixels * unitsPerPixel};
}

// Whole octaves of the stage's density: what is laid out at its own size is sharp, and a tween needs few rasters.
float Painter::RasterScale(float wanted) const {
    // Taking off 0.3 lets art be enlarged about 1.23 times before the next octave: a ratio of 1.2
    // stays at 1, 1.3 goes to 2. The 0.01 keeps the logarithm finite.
    const float octaves = std::ceil(std::log2(glm::max(wanted / fit.density, 0.01f)) - 0.3f);
    return fit.density * std::exp2(glm::clamp(octaves, -3.f, 3.f));
}

// Tests the box around the four projected corners, so a turned rectangle can pass when just its
// box touches the clip.
bool Painter::Shows(const Rect& rect) const {
    Rect around{ToPixel(Vec3(rect.min, 0)), ToPixel(Vec3(rect.min, 0))};
    for (const Vec2 corner : {rect.max, Vec2(rect.min.x, rect.max.y), Vec2(rect.max.x, rect.min.y)}) {
        const Vec2 pixel = ToPixel(Vec3(corner, 0));
        around = around.Union({pixel, pixel});
    }
    return !around.Intersection(ClipPixels()).Empty();
}

const Patch& Painter::Raster(const Art& art, float scale) {
    scale = glm::min(scale, largestRaster / glm::max(art.Size().x, art.Size().y));
    const glm::ivec2 pixels = glm::max(glm::round(art.Size() * scale), 2.f);
    // Scales that round to the same size share a patch. Neither side exceeds 4096, so each fits
    // its 16 bits. The art counts by its address, which has to stay the same.
    const std::uint64_t key = MixHash(MixHash(1, std::bit_cast<std::uintptr_t>(&art)), pixels.x << 16 | pixels.y);
    if (const Patch* patch = atlas.Find(key)) return *patch;
    // A worker may run this after Raster has returned, hence the size by value; the art is held by
    // reference and must outlive the job.
    const auto rasterise = [&art, pixels] {
        const Picture picture = RasteriseSvg(art.svg, pixels.x, pixels.y);
        if (picture.Empty()) LogError("{}: it cannot be drawn", art.path);
        return picture.Empty() ? Picture(1, 1) : picture;
    };
    if (pixels.x * pixels.y <= largestAtOnce) return atlas.Add(key, rasterise());
    if (const Patch* patch = atlas.AddInBackground(key, rasterise)) return *patch;
    MarkIncomplete();
    return Raster(art, scale * standInShare);
}

void Painter::DrawArt(const Art& art, const Rect& rect, Color color, const Rect& part) {
    if (!Shows(rect)) return;
    // Object units to an art pixel, counted over the part alone: 50 units showing half of a 100
    // pixel wide drawing make 1. Mirrored rectangles give negative sizes, hence the abs.
    const Vec2 unitsPerPixel = glm::abs(rect.Size() / (art.Size() * part.Size()));
    const Patch& patch = Raster(art, RasterScale(PixelsPerUnit() * glm::min(unitsPerPixel.x, unitsPerPixel.y)));
    DrawTexture(patch.texture, rect, color, PartOf(patch.uv, part));
}

void Painter::DrawStillArt(const Art& art, const Rect& rect) {
    if (!Shows(rect)) return;
    // The context's matrix is left out of the scale, so the rectangle is taken to be in stage
    // units.
    const Patch& patch = Raster(art, fit.density * rect.Size().x / art.Size().x);
    DrawTexture(patch.texture, rect, white, patch.uv);
}

void Painter::DrawSliced(const Art& art, const Rect& rect, float borderScale, Color color) {
    if (rect.Empty() || !Shows(rect)) return;
    const Insets& slice = art.slice;
    // Borders that would overlap shrink alike on both axes, so round corners stay round.
    const Vec2 room = rect.Size() / glm::max(Vec2(slice.left + slice.right, slice.top + slice.bottom), 1e-3f);
    // Two borders of 20 art pixels in a width of 30 leave room for 0.75, so at a scale of 1 each
    // is drawn 15 wide and the middle column vanishes.
    const float unit = glm::min(borderScale, glm::min(room.x, room.y));
    const Patch& patch = Raster(art, RasterScale(PixelsPerUnit() * unit));
    const float xs[] = {rect.min.x, rect.min.x + slice.left * unit, rect.max.x - slice.right * unit, rect.max.x};
    const float ys[] = {rect.min.y, rect.min.y + slice.bottom * unit, rect.max.y - slice.top * unit, rect.max.y};
    const float us[] = {0, slice.left / art.Size().x, 1 - slice.right / art.Size().x, 1};
    // Runs from 1 to 0 because ys climb while a picture's rows go down.
    const float vs[] = {1, 1 - slice.bottom / art.Size().y, slice.top / art.Size().y, 0};
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column) {
            const Rect cell{{xs[column], ys[row]}, {xs[column + 1], ys[row + 1]}};
            const Rect part{{us[column], vs[row + 1]}, {us[column + 1], vs[row]}};
            if (!cell.Empty()) DrawTexture(patch.texture, cell, color, PartOf(patch.uv, part));
        }
    }
}

void Painter::FillRect(const Rect& rect, Color color) {
    const Patch& solid = atlas.Solid();
    DrawTexture(solid.texture, rect, color, solid.uv);
}

void Painter::FillRounded(const Rect& rect, float radius, Color color) {
    radius = glm::min(radius, glm::min(rect.Size().x, rect.Size().y) / 2);
    radius > 0 ? DrawSliced(DiscArt(), rect, radius / DiscArt().slice.left, color) : FillRect(rect, color);
}

void Painter::DrawLine(Vec2 from, Vec2 to, float width, Color color) {
    const float length = glm::distance(from, to);
    const Vec2 along = length > 0 ? (to - from) / length : Vec2(1, 0);
    const Mat4 before = context.matrix;
    context.matrix *= Mat4({along, 0, 0}, {-along.y, along.x, 0, 0}, {0, 0, 1, 0}, {(from + to) / 2.f, 0, 1});
    FillRounded(Rect::Around({}, {length + width, width}), width / 2, color);
    context.matrix = before;
}

void Painter::FillPolygon(std::span<const Vec3> outline, Color color) {
    const std::uint32_t count = outline.size();
    std::vector<Vec2> pixels;
    Vec2 middle{};
    for (const Vec3 point : outline) middle += pixels.emplace_back(ToPixel(point)) / float(count);
    // Picks the normal that faces away from the middle, so the outline may run either way round.
    const auto outward = [middle](Vec2 a, Vec2 b) {
        const Vec2 normal = a == b ? Vec2() : glm::normalize(Vec2(a.y - b.y, b.x - a.x));
        return glm::dot(normal, a - middle) < 0 ? -normal : normal;
    };
    // Each point is doubled: a solid one, and a clear one a pixel further out.
    const Patch& solid = atlas.Solid();
    const std::size_t firstVertex = list.vertices.size();
    std::vector<std::uint32_t> indices;
    for (std::uint32_t i = 0; i < count; ++i) {
        const std::uint32_t next = (i + 1) % count;
        const Vec2 out = (outward(pixels[(i + count - 1) % count], pixels[i]) + outward(pixels[i], pixels[next])) / 2.f;
        // Dividing by the squared length moves both edges by half a pixel: at a right angle the
        // mean normal (0.5, 0.5) becomes (1, 1), then (0.5, 0.5). The floor of 0.25 keeps a sharp
        // corner within one pixel.
        const Vec2 halfPixel = out / glm::max(glm::dot(out, out), 0.25f) / 2.f;
        list.vertices.push_back(MakeVertex(pixels[i] - halfPixel, solid.uv.min, color));
        list.vertices.push_back(MakeVertex(pixels[i] + halfPixel, solid.uv.min, WithAlpha(color, 0)));
        indices.insert(indices.end(), {2 * i, 2 * i + 1, 2 * next + 1, 2 * i, 2 * next + 1, 2 * next});
        if (i > 0 && next > 0) indices.insert(indices.end(), {0, 2 * i, 2 * next});
    }
    AddShape(solid.texture, firstVertex, indices);
}

void Painter::DrawTexture(const std::shared_ptr<Texture>& texture, const Rect& rect, Color color, const Rect& uv) {
    const Corner corners[] = {{{rect.min.x, rect.max.y, 0}, uv.min, color},
                              {{rect.min.x, rect.min.y, 0}, {uv.min.x, uv.max.y}, color},
                              {{rect.max.x, rect.min.y, 0}, uv.max, color},
                              {{rect.max.x, rect.max.y, 0}, {uv.max.x, uv.min.y}, color}};
    DrawTriangles(texture, corners, quadIndices);
}

void Painter::DrawTriangles(const std::shared_ptr<Texture>& texture, std::span<const Corner> corners,
                            std::span<const std::uint32_t> indices) {
    const Patch* solid = texture ? nullptr : &atlas.Solid();
    const std::size_t firstVertex = list.vertices.size();
    for (const Corner& corner : corners) {
        list.vertices.push_back(MakeVertex(ToPixel(corner.position), solid ? solid->uv.min : corner.uv, corner.color));
    }
    AddShape(solid ? solid->texture : texture, firstVertex, indices);
}

DrawList::Vertex Painter::MakeVertex(Vec2 pixel, Vec2 uv, Color color) const {
    color = glm::clamp(color * context.color, 0.f, 1.f);
    // Zero alpha makes the blend keep all that lies beneath, so the colour is added. Half clear
    // red gives 128, 0, 0, 128, or 128, 0, 0, 0 when additive; the 0.5 rounds, as the conversion
    // truncates.
    const glm::ivec4 bytes = Vec4(Vec3(color) * color.a, context.additive ? 0 : color.a) * 255.f + 0.5f;
    return {pixel, uv, {std::uint8_t(bytes.r), std::uint8_t(bytes.g), std::uint8_t(bytes.b), std::uint8_t(bytes.a)}};
}

void Painter::AddShape(const std::shared_ptr<Texture>& texture, std::size_t firstVertex,
                       std::span<const std::uint32_t> indices) {
    if (firstVertex == list.vertices.size()) return;
    const Rect clip = ClipPixels();
    Rect bounds{list.vertices[firstVertex].position, list.vertices[firstVertex].position};
    std::uint64_t hash = MixHash(texture->stamp, std::bit_cast<std::uint64_t>(clip.min));
    hash = MixHash(hash, std::bit_cast<std::uint64_t>(clip.max));
    bool blends = !texture->opaque;
    for (const DrawList::Vertex& vertex : std::span(list.vertices).subspan(firstVertex)) {
        bounds = bounds.Union({vertex.position, vertex.position});
        hash = MixHash(hash, std::bit_cast<std::uint64_t>(vertex.position));
        hash = MixHash(hash, std::bit_cast<std::uint64_t>(vertex.uv));
        hash = MixHash(hash, std::bit_cast<std::uint32_t>(vertex.color));
        blends |= vertex.color[3] != 255;
    }
    bounds = bounds.Intersection(clip);
    // The negated test also drops a shape whose size is not a number. No index has been added yet,
    // so giving back the vertices undoes it all.
    if (!(bounds.Size().x > 0 && bounds.Size().y > 0)) return list.vertices.resize(firstVertex);
    // Must come before the indices are appended, as it notes where they will start.
    list.shapes.push_back(
        {texture, clip, bounds, hash, std::uint32_t(list.indices.size()), std::uint32_t(indices.size()), blends});
    for (const std::uint32_t index : indices) list.indices.push_back(firstVertex + index);
}

} // namespace engine
