/*
 * Paints a mesh in software, in bands of pixel rows with a grid of samples in each pixel. The
 * constructor projects the vertices, orders the surfaces and lists the faces that touch each band;
 * Run then goes through the bands in turn. Within a band, Scan records the nearest face at each
 * sample, and ResolveLayer shades the result and blends it into the picture, once for the solid
 * faces and once for each see-through surface. The two share the depths, the winning faces and the
 * layer's left and right limits.
 */
#include "engine/model/mesh_painter.h"

#include <algorithm>
#include <cassert>

namespace engine {
namespace {

constexpr int bandRows = 16; // Pixel rows painted at a time, so that their samples stay in the processor's cache.
constexpr int mostSamples = 4;
constexpr int noFace = -1;
constexpr float sameFacing = .9f; // Faces of a surface that are this well aligned share one shading in a pixel.

// A triangle that faces the camera.
struct Face {
    glm::uvec3 corners{};
    unsigned surface = 0;
    Vec3 normal{};
};

// The samples of one pixel that are shaded as one.
struct Fragment {
    int face = noFace;
    glm::ivec2 sample{};
    int count = 0;
};

class Painter {
public:
    // Members are set in the order of their declaration, so stride, points and bands can use
    // samples and size. The band count is rounded up: 40 rows give 3 bands.
    Painter(const Mesh& mesh, const StillDef& def, const PointShader& shader)
        : mesh(mesh),
          shader(shader),
          samples(def.samples),
          size(def.camera.size),
          stride(size.x * samples),
          points(ProjectVertices(mesh, def.camera.ToPixels(samples))),
          bands((size.y + bandRows - 1) / bandRows) {
        assert(samples >= 1 && samples <= mostSamples);
        for (const Surface& surface : mesh.surfaces) {
            const int time = static_cast<int>(def.time);
            albedos.push_back({ToLinear(surface.finish.paint[time]), ToLinear(surface.finish.topPaint[time])});
        }
        for (int i = 0; i < samples * samples; ++i) sampleOrder.emplace_back(i % samples, i / samples);
        // A fragment is shaded at its first sample, so the most central one goes first; with 3 by
        // 3 samples that is the middle one. Ties keep row order.
        std::ranges::stable_sort(sampleOrder, {}, [&](Vec2 at) { return glm::length(at + .5f - samples / 2.f); });
        // Faces must be collected in painting order, because PaintBand finds the layers from the
        // order of each band's list.
        for (const unsigned surface : PaintingOrder()) CollectFaces(surface);
    }

    Picture Run() {
        still = Picture(size.x, size.y);
        for (std::size_t band = 0; band < bands.size(); ++band) {
            firstRow = static_cast<int>(band) * bandRows;
            depths.assign(stride * bandRows * samples, emptyDepth);
            seen.assign(depths.size(), noFace);
            PaintBand(bands[band]);
        }
        return std::move(still);
    }

private:
    // Solid surfaces, then see-through ones from far to near.
    std::vector<unsigned> PaintingOrder() const {
        std::vector<std::pair<float, unsigned>> keyed;
        for (const Surface& surface : mesh.surfaces) {
            // Solid surfaces skip the loop and keep emptyDepth, which puts them first. Larger z is
            // nearer, so see-through surfaces whose nearest points are at 3 and 5 are painted in
            // that order. Equal keys keep the mesh's order.
            float nearest = emptyDepth;
            for (unsigned i = surface.firstVertex; surface.finish.alpha < 1 && i < surface.endVertex; ++i)
                nearest = glm::max(nearest, points[i].z);
            keyed.emplace_back(nearest, keyed.size());
        }
        std::ranges::sort(keyed);
        std::vector<unsigned> order;
        for (const auto& [depth, surface] : keyed) order.push_back(surface);
        return order;
    }

    void CollectFaces(unsigned surface) {
        for (unsigned i = mesh.surfaces[surface].firstTriangle; i < mesh.surfaces[surface].endTriangle; ++i) {
            const glm::uvec3 corners = mesh.triangles[i];
            const Vec3 a = points[corners.x], b = points[corners.y], c = points[corners.z];
            if (!(FacingArea(a, b, c) > 0)) continue;
            const int top = FirstPixel(std::min({a.y, b.y, c.y}), 0, size.y * samples);
            const int end = FirstPixel(std::max({a.y, b.y, c.y}), 0, size.y * samples);
            if (top >= end) continue;
            // The end row is not included. With 2 samples a band has 32 sample rows, so a face on
            // rows 30 to 69 goes into bands 0, 1 and 2.
            for (int band = top / (bandRows * samples); band <= (end - 1) / (bandRows * samples); ++band)
                bands[band].push_back(static_cast<int>(faces.size()));
            const auto normalAt = [&](unsigned corner) { return mesh.vertices[corner].normal; };
            faces.push_back(
                {corners, surface, glm::normalize(normalAt(corners.x) + normalAt(corners.y) + normalAt(corners.z))});
        }
    }

    // The solid faces are one layer, and each see-through surface is another over it.
    void PaintBand(const std::vector<int>& band) {
        for (std::size_t i = 0; i < band.size(); ++i) {
            Scan(band[i]);
            const bool last = i + 1 == band.size();
            const unsigned next = last ? 0 : faces[band[i + 1]].surface;
            // For solid A and B, then see-through C and D, a layer ends after B, C and D. Depths
            // are kept between layers, so what lies behind a solid face stays hidden.
            if (last || (next != faces[band[i]].surface && mesh.surfaces[next].finish.alpha < 1)) ResolveLayer();
        }
    }

    void Scan(int face) {
        const glm::uvec3 corners = faces[face].corners;
        const Vec3 a = points[corners.x], b = points[corners.y], c = points[corners.z];
        layerLeft = std::min({layerLeft, a.x, b.x, c.x});
        layerRight = std::max({layerRight, a.x, b.x, c.x});
        const int top = firstRow * samples, width = stride;
        float* const nearest = depths.data();
        int* const winners = seen.data();
        ScanTriangle(a, b, c, {0, top}, {width, top + bandRows * samples}, [=](int column, int row, float z) {
            const int sample = (row - top) * width + column;
            // At equal depth the face scanned later wins.
            if (z < nearest[sample]) return;
            nearest[sample] = z;
            winners[sample] = face;
        });
    }

    void ResolveLayer() {
        const int left = FirstPixel(layerLeft / samples - 1, 0, size.x);
        const int right = FirstPixel(layerRight / samples + 1, 0, size.x);
        for (int row = firstRow; row < glm::min(firstRow + bandRows, size.y); ++row) {
            for (int column = left; column < right; ++column) ResolvePixel({column, row});
        }
        layerLeft = static_cast<float>(stride);
        layerRight = 0;
    }

    bool ShadeAlike(int a, int b) const {
        return a == b ||
               (faces[a].surface == faces[b].surface && glm::dot(faces[a].normal, faces[b].normal) > sameFacing);
    }

    void ResolvePixel(glm::ivec2 pixel) {
        std::size_t count = 0;
        for (const glm::ivec2 offset : sampleOrder) {
            const glm::ivec2 sample = pixel * samples + offset;
            // Taking the face also empties the sample for the next layer, while its depth remains.
            const int face = std::exchange(seen[(sample.y - firstRow * samples) * stride + sample.x], noFace);
            if (face == noFace) continue;
            std::size_t i = 0;
            while (i < count && !ShadeAlike(fragments[i].face, face)) ++i;
            // This also sets the count back to 0, whatever an earlier pixel left there. There can
            // be no more fragments than samples, which the array has room for.
            if (i == count) fragments[count++] = {face, sample};
            ++fragments[i].count;
        }
        if (count == 0) return;
        Vec4 sum{};
        for (const Fragment& fragment : std::span(fragments).first(count))
            sum += Shade(fragment) * (1.f * fragment.count);
        sum /= static_cast<float>(samples * samples);
        glm::u8vec4& target = PixelAt(still, pixel.x, pixel.y);
        // Colours are already multiplied by alpha. With 3 of 4 samples on a surface of alpha .5,
        // sum.a is .375 and the target keeps .625 of its colour.
        target = glm::min(sum * 255.f + Vec4(target) * (1 - sum.a) + .5f, 255.f);
    }

    Vec4 Shade(const Fragment& fragment) const {
        const Face& face = faces[fragment.face];
        const Vec3 a = points[face.corners.x], b = points[face.corners.y], c = points[face.corners.z];
        const Vec3 at(Vec2(fragment.sample) + .5f, 0);
        // The area opposite each corner is that corner's weight. The floor keeps rounding at an
        // edge from giving a negative weight or a zero sum.
        Vec3 weights = glm::max(Vec3(FacingArea(at, b, c), FacingArea(a, at, c), FacingArea(a, b, at)), 1e-12f);
        weights /= weights.x + weights.y + weights.z;
        MeshVertex blend;
        for (int i = 0; i < 3; ++i) {
            const MeshVertex& corner = mesh.vertices[face.corners[i]];
            blend.position += corner.position * weights[i];
            blend.normal += corner.normal * weights[i];
            blend.height += corner.height * weights[i];
        }
        const auto& [bottom, top] = albedos[face.surface];
        const Finish& finish = mesh.surfaces[face.surface].finish;
        // Blending shortens the normal, so it is made unit length again. Openness and sunlight
        // stay at 1 for the shader to change.
        const LitPoint point{blend.position, glm::normalize(blend.normal), glm::mix(bottom, top, blend.height)};
        return Vec4(shader(point, finish), 1) * finish.alpha;
    }

    // The mesh and the shader are only borrowed and must outlive the Painter, which PaintMesh uses
    // within one expression.
    const Mesh& mesh;
    const PointShader& shader;
    const int samples;
    const glm::ivec2 size;
    const int stride;
    const std::vector<Vec3> points;
    std::vector<std::vector<int>> bands; // The faces that touch each band, in painting order.
    std::vector<Face> faces;
    std::vector<std::array<Vec3, 2>> albedos; // At the bottom and the top of each surface.
    std::vector<glm::ivec2> sampleOrder;      // From the middle of a pixel outwards.
    Picture still;

    // The band being painted.
    int firstRow = 0;
    std::vector<float> depths;
    std::vector<int> seen;
    float layerLeft = 0, layerRight = 0;
    std::array<Fragment, mostSamples * mostSamples> fragments;
};

} // namespace

Picture PaintMesh(const Mesh& mesh, const StillDef& def, const PointShader& shader) {
    return Painter(mesh, def, shader).Run();
}

} // namespace engine
