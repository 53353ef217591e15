/*
 * Turns a model's shapes into one triangle mesh, with a surface for each shape that the time of
 * day lets in. A shape is meshed in its own space at the end of the shared lists and then placed
 * there, so the ranges of earlier surfaces stay valid.
 */
#include "engine/model/mesh.h"

#include <glm/mat3x3.hpp>
#include <glm/matrix.hpp>
#include <span>

#include "engine/model/shape_mesher.h"

namespace engine {
namespace {

constexpr float flatnessInPixels = .3f; // How far a face may stray from the curve that it stands for.

// Expects the surface to be the newest in the mesh, since it moves all vertices from firstVertex
// to the end.
void PlaceSurface(Mesh& mesh, const Surface& surface, const Mat4& place) {
    const std::span vertices(mesh.vertices.begin() + surface.firstVertex, mesh.vertices.end());
    Bounds own;
    for (const MeshVertex& vertex : vertices) own.Include(vertex.position);
    const glm::mat3 normalPlace = glm::transpose(glm::inverse(glm::mat3(place)));
    for (MeshVertex& vertex : vertices) {
        // Measured before placing, so the top is the shape's own top even when it is turned over.
        // The floor of 1e-6 spares a flat shape a division by zero.
        vertex.height = (vertex.position.y - own.min.y) / glm::max(own.Size().y, 1e-6f);
        vertex.position = TransformPoint(place, vertex.position);
        vertex.normal = glm::normalize(normalPlace * vertex.normal);
    }
    // A mirroring place, such as a scale of -1 in x, turns the triangles inside out; swapping two
    // corners makes them anticlockwise again.
    if (glm::determinant(glm::mat3(place)) > 0) return;
    for (unsigned i = surface.firstTriangle; i < surface.endTriangle; ++i)
        std::swap(mesh.triangles[i].y, mesh.triangles[i].z);
}

float LargestScale(const Mat4& place) {
    return glm::max(glm::length(place[0]), glm::max(glm::length(place[1]), glm::length(place[2])));
}

} // namespace

Bounds Mesh::BoundsIn(const Mat4& view) const {
    Bounds bounds;
    for (const MeshVertex& vertex : vertices) bounds.Include(TransformPoint(view, vertex.position));
    return bounds;
}

Mesh BuildMesh(const Model& model, float pixelsPerUnit, TimeOfDay time) {
    Mesh mesh;
    for (const Shape& shape : model.shapes) {
        if (shape.finish.nightOnly && time != TimeOfDay::Night) continue;
        Surface surface{.finish = shape.finish, .joint = shape.joint, .tag = shape.tag};
        surface.firstVertex = mesh.vertices.size();
        surface.firstTriangle = mesh.triangles.size();
        // At 24 pixels per unit and a scale of 1, the tolerance is .0125 units.
        MeshShape(shape, flatnessInPixels / (pixelsPerUnit * LargestScale(shape.place)), mesh);
        surface.endVertex = mesh.vertices.size();
        surface.endTriangle = mesh.triangles.size();
        PlaceSurface(mesh, surface, shape.place);
        mesh.surfaces.push_back(surface);
    }
    return mesh;
}

} // namespace engine
