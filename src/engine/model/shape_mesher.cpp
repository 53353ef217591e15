/*
 * Builds the vertices and triangles of one shape and appends them to a mesh that may already hold
 * others. Run picks a builder by kind; the builder lays down rings of equal length, directly or
 * through Revolve or Sweep, and JoinRings then stitches each ring to the next. Rings may share a
 * place but differ in normal, which is how sharp edges are made, because Triangle drops whatever
 * has no extent. Ball and Cap reshape their vertices after joining.
 */
#include "engine/model/shape_mesher.h"

#include <algorithm>

#include "engine/model/outline.h"

namespace engine {
namespace {

constexpr float wholeSide = 1e6f; // A rounding reach that leaves no side straight.
// Slightly over 1, so that a cap lies just outside a ball of radius 1 with the same centre.
constexpr float capRadius = 1.012f;

struct PathPoint {
    Vec3 position{};
    Vec3 tangent{};
};

Vec3 UnitOr(Vec3 vector, Vec3 fallback) {
    const float length = glm::length(vector);
    return length > 1e-7f ? vector / length : fallback;
}

// The unit vector in the floor plane, that many degrees from +z towards +x.
Vec3 Bearing(float degrees) {
    const Vec2 way = Direction(degrees);
    return {way.y, 0, way.x};
}

// Gives steps + 1 points, both ends included. With `to` above `from` it runs anticlockwise, so the
// normals point outwards as in an outline.
std::vector<OutlinePoint> Arc(Vec2 centre, float radius, float from, float to, int steps) {
    std::vector<OutlinePoint> points;
    for (int i = 0; i <= steps; ++i) {
        const Vec2 normal = Direction(glm::mix(from, to, static_cast<float>(i) / steps));
        points.push_back({centre + normal * radius, normal});
    }
    return points;
}

// Serves for one Run: JoinRings takes in everything made since construction, so a second shape
// would be stitched to the first. Indices inside the class count from `first`, and Triangle alone
// turns them into indices of the mesh. The shape and the mesh are held by reference and must
// outlive it.
class ShapeMesher {
public:
    ShapeMesher(const Shape& shape, float tolerance, Mesh& mesh)
        : shape(shape), size(shape.sizes), tolerance(tolerance), mesh(mesh), first(mesh.vertices.size()) {}

    void Run() {
        switch (shape.kind) {
            case ShapeKind::Box: return Box();
            case ShapeKind::Cylinder: return Cylinder();
            case ShapeKind::Ball: return Ball();
            case ShapeKind::Rod: return Rod();
            case ShapeKind::Cap: return Cap();
            case ShapeKind::Torus: return Torus();
            case ShapeKind::Lathe: return Lathe();
            case ShapeKind::Poly: return Poly();
        }
    }

private:
    // The sides of a circle of that radius.
    int Sides(float radius) const {
        // A polygon of n sides strays about radius * pi² / (2n²) from its circle, which is solved
        // here for n. Radius 1 at a tolerance of .005 gives 31.4, so 32 sides. The tolerance must
        // be above zero.
        return static_cast<int>(glm::clamp(glm::ceil(pi * glm::sqrt(glm::abs(radius) / (2 * tolerance))), 5.f, 72.f));
    }
    // The same density of sides for a part of the circle: 90 degrees of 32 sides are 8 steps.
    int StepsOver(float degrees, float radius) const {
        return glm::max(1, static_cast<int>(glm::round(Sides(radius) * degrees / 360)));
    }
    float SizeOr(std::size_t i, float fallback) const { return i < size.size() ? size[i] : fallback; }
    // The span points into the mesh's vector, so do not hold it across a call of Vertex, which may
    // move the storage.
    std::span<MeshVertex> Made() { return {mesh.vertices.begin() + first, mesh.vertices.end()}; }
    void Vertex(Vec3 position, Vec3 normal) { mesh.vertices.push_back({position, normal}); }

    void Triangle(unsigned a, unsigned b, unsigned c) {
        const Vec3 pa = Made()[a].position, pb = Made()[b].position, pc = Made()[c].position;
        // Where a ring shrinks to a point, one of the two triangles of each quad has two equal
        // corners and is left out here. The comparison is exact, so such points must coincide to
        // the last bit.
        if (pa != pb && pb != pc && pc != pa) mesh.triangles.emplace_back(first + a, first + b, first + c);
    }

    // Joins the vertices made so far, which are rings of `columns`, each anticlockwise as seen from the next.
    void JoinRings(unsigned columns) {
        // The last ring only serves as the far side: 12 vertices in 3 rings of 4 start quads at 0
        // and 4, not at 8.
        for (unsigned ring = 0; ring + columns < Made().size(); ring += columns) {
            for (unsigned column = 0; column < columns; ++column) {
                const unsigned here = ring + column, next = ring + (column + 1) % columns;
                Triangle(here, next, next + columns);
                Triangle(here, next + columns, here + columns);
            }
        }
    }

    // Spins a profile of (radius, height) points about the y axis, one ring to a point. The
    // profile must run upwards on its outer side, or the faces turn inwards.
    void Revolve(std::span<const OutlinePoint> profile, float widest) {
        const int sides = Sides(widest);
        std::vector<Vec3> bearings;
        for (int side = 0; side < sides; ++side) bearings.push_back(Bearing(360.f * side / sides));
        for (const auto& [position, normal] : profile) {
            // The end of an arc comes out only nearly on the axis; snapping it to 0 makes all its
            // vertices coincide, as Triangle needs.
            const float radius = glm::abs(position.x) < 1e-6f ? 0 : position.x;
            for (const Vec3 out : bearings)
                Vertex(out * radius + Vec3(0, position.y, 0), out * normal.x + Vec3(0, normal.y, 0));
        }
        JoinRings(sides);
    }

    // Takes pairs of radius and height and leads both ends to the axis, which closes the top and
    // bottom. Radius 1 and height 2 become (0,0), (1,0), (1,2), (0,2). The outline is rounded as
    // an open one, so no wall is made along the axis.
    void RevolveCorners(std::vector<float> coordinates, float reach) {
        coordinates.insert(coordinates.end(), {0, coordinates.back()});
        coordinates.insert(coordinates.begin(), {0, coordinates[1]});
        const std::vector<Vec2> corners = TidyOutline(coordinates);
        if (corners.size() < 3) return;
        const float widest = std::ranges::max(corners, {}, &Vec2::x).x;
        const int steps = glm::min(StepsOver(90, glm::min(reach, widest)), 6);
        Revolve(RoundCorners(corners, {.reach = reach, .steps = steps}), widest);
    }

    // A tube with round ends whose radius changes evenly along it.
    void Sweep(std::span<const PathPoint> path, float startRadius, float endRadius) {
        const int sides = Sides(glm::max(startRadius, endRadius)), endSteps = glm::max(1, sides / 4);
        // The starting direction must not be nearly parallel to the path, or too little of it
        // would remain once the part along the tangent is removed.
        Vec3 across = glm::abs(path[0].tangent.y) < .9f ? Vec3(0, 1, 0) : Vec3(1, 0, 0);
        const auto ring = [&](const PathPoint& at, float radius, Vec2 slope) {
            // Carried over from the previous ring and only straightened against the new tangent,
            // so the tube bends without twisting.
            across = UnitOr(across - at.tangent * glm::dot(across, at.tangent), across);
            const Vec3 other = glm::cross(at.tangent, across);
            for (int side = 0; side < sides; ++side) {
                const Vec2 turn = Direction(360.f * side / sides);
                const Vec3 normal = (across * turn.x + other * turn.y) * slope.x + at.tangent * slope.y;
                Vertex(at.position + normal * radius, normal);
            }
        };
        // The tip is given as exactly (0, -1), without going through Direction, so that its
        // vertices meet in one point. In a slope x points out of the tube and y along it.
        ring(path.front(), startRadius, {0, -1});
        for (int i = endSteps - 1; i > 0; --i) ring(path.front(), startRadius, Direction(-90.f * i / endSteps));
        // Needs a path of at least two points, as the last index divides.
        for (std::size_t i = 0; i < path.size(); ++i)
            ring(path[i], glm::mix(startRadius, endRadius, static_cast<float>(i) / (path.size() - 1)), {1, 0});
        for (int i = 1; i < endSteps; ++i) ring(path.back(), endRadius, Direction(90.f * i / endSteps));
        ring(path.back(), endRadius, {0, 1});
        JoinRings(sides);
    }

    // A ball of the bevel's radius, cut into eight and pulled apart to the box's corners.
    void Box() {
        const Vec3 half = Vec3(size[0], size[1], size[2]) / 2.f;
        const float bevel = std::min({shape.bevel, half.x, half.y, half.z});
        const int steps = StepsOver(90, bevel);
        const auto ring = [&](Vec2 slope, float side, float spread) {
            for (int quarter = 0; quarter < 4; ++quarter) {
                // Signs follow the bearings: quarter 0 turns from +z to +x and takes the corner
                // where both are positive.
                const Vec3 corner(quarter < 2 ? spread : -spread, side, quarter % 3 == 0 ? spread : -spread);
                for (int i = 0; i <= steps; ++i) {
                    const Vec3 normal = Bearing(90.f * quarter + 90.f * i / steps) * slope.x + Vec3(0, slope.y, 0);
                    Vertex(corner * (half - bevel) + normal * bevel + Vec3(0, half.y, 0), normal);
                }
            }
        };
        // A spread of 0 gathers the ring in the middle of the bottom face, and the next ring opens
        // it to the corners. With a bevel of 0, steps is 1 and the rings at an edge share their
        // positions but keep separate normals, so the box stays sharp.
        ring({0, -1}, -1, 0);
        ring({0, -1}, -1, 1);
        for (int i = steps - 1; i >= 0; --i) ring(Direction(-90.f * i / steps), -1, 1);
        for (int i = 0; i < steps; ++i) ring(Direction(90.f * i / steps), 1, 1);
        ring({0, 1}, 1, 1);
        ring({0, 1}, 1, 0);
        JoinRings(4 * (steps + 1));
    }

    // The third size is the top radius; without it the sides are upright.
    void Cylinder() { RevolveCorners({size[0], 0, SizeOr(2, size[0]), size[1]}, shape.bevel); }
    void Lathe() { RevolveCorners(size, shape.soft ? wholeSide : shape.bevel); }

    void Ball() {
        const Vec3 radii = glm::max(Vec3(size[0], SizeOr(1, size[0]), SizeOr(2, size[0])), 1e-4f);
        const float widest = std::max({radii.x, radii.y, radii.z});
        Revolve(Arc({}, 1, -90, 90, StepsOver(180, widest)), widest);
        // Normals are divided where positions are multiplied, which keeps them perpendicular to
        // the stretched surface. The floor on the radii keeps this division from meeting zero.
        for (MeshVertex& vertex : Made()) vertex = {vertex.position * radii, vertex.normal / radii};
    }

    // A slice of a ball, closed at the ball's centre and turned to face +z.
    void Cap() {
        const float degrees = glm::min(size[0], 179.f), radius = SizeOr(1, capRadius);
        tolerance = glm::min(tolerance, .005f); // Any coarser and the head shows through its markings.
        std::vector<OutlinePoint> profile = Arc({}, radius, 90 - degrees, 90, StepsOver(degrees, radius) + 1);
        // Starting at the centre adds a cone from there to the rim, which closes the slice.
        profile.insert(profile.begin(), {{}, profile.front().normal});
        // The slice is widest at its rim up to 90 degrees and at the full radius beyond: 30
        // degrees gives half the radius.
        Revolve(profile, radius * Direction(glm::min(degrees, 90.f)).y);
        const auto turned = [](Vec3 v) { return Vec3(v.x, -v.z, v.y); };
        for (MeshVertex& vertex : Made()) vertex = {turned(vertex.position), turned(vertex.normal)};
    }

    void Torus() {
        if (shape.arc >= 360) {
            std::vector<OutlinePoint> profile = Arc({size[0], 0}, size[1], 0, 360, Sides(size[1]));
            // Copying the first point closes the tube exactly, whatever rounding did to the one at
            // 360 degrees.
            profile.back() = profile.front();
            return Revolve(profile, size[0] + size[1]);
        }
        std::vector<PathPoint> path;
        const int steps = StepsOver(shape.arc, size[0]) + 1;
        for (int i = 0; i <= steps; ++i) {
            // The arc is centred on +z: 180 degrees run from -90 to 90, so from -x to +x.
            const float degrees = shape.arc * (static_cast<float>(i) / steps - .5f);
            path.push_back({Bearing(degrees) * size[0], Bearing(degrees + 90)});
        }
        Sweep(path, size[1], size[1]);
    }

    // Straight between two points; points between the ends pull it into a curve.
    void Rod() {
        // Sizes are the start radius, three numbers to a point, and perhaps an end radius. That
        // last one is there when the count leaves 2 on division by 3, as with 8 numbers for two
        // points. At least two points are needed.
        std::vector<Vec3> points;
        for (std::size_t i = 1; i + 2 < size.size(); i += 3) points.emplace_back(size[i], size[i + 1], size[i + 2]);
        const std::size_t last = points.size() - 1;
        std::vector<PathPoint> path{{points[0], UnitOr(points[1] - points[0], {0, 1, 0})}};
        if (last == 1) path.push_back({points[1], path[0].tangent});
        for (std::size_t i = 1; i < last; ++i) {
            // Curves meet halfway between neighbouring inner points, where their tangents agree,
            // so there is no kink. Four points give one curve from the first to the middle of the
            // second and third, and another on to the last.
            const Vec3 from = path.back().position, to = glm::mix(points[i], points[i + 1], i + 1 == last ? 1.f : .5f);
            const int steps = StepsOver(90, glm::distance(from, to)) + 1;
            for (int step = 1; step <= steps; ++step) {
                const float t = static_cast<float>(step) / steps;
                const Vec3 a = glm::mix(from, points[i], t), b = glm::mix(points[i], to, t);
                path.push_back({glm::mix(a, b, t), UnitOr(b - a, path.back().tangent)});
            }
        }
        Sweep(path, size[0], size.size() % 3 == 2 ? glm::abs(size.back()) : size[0]);
    }

    // The first size is the thickness along z and the rest are the outline's coordinates.
    void Poly() {
        const std::vector<Vec2> corners = TidyOutline(std::span(size).subspan(1));
        if (corners.size() < 3) return;
        const float half = size[0] / 2, bevel = glm::min(shape.bevel, half);
        const Rounding rounding{.reach = shape.soft ? wholeSide : bevel,
                                .steps = glm::min(StepsOver(90, shape.soft ? .5f : bevel), 6),
                                .closed = true};
        const int steps = StepsOver(90, bevel);
        std::vector<OutlinePoint> outline;
        for (int ring = 0; ring < 2 * (steps + 1); ++ring) {
            const bool back = ring <= steps;
            // The back rings climb from -90 to 0 degrees and the front ones from 0 to 90; with 2
            // steps that is -90, -45, 0, 0, 45, 90.
            const Vec2 slope = Direction(90.f * (ring - steps - (back ? 0 : 1)) / steps);
            // Insetting before rounding gives each ring the same number of points, which JoinRings
            // relies on.
            outline = RoundCorners(InsetOutline(corners, bevel * (1 - slope.x)), rounding);
            const float z = (back ? bevel - half : half - bevel) + bevel * slope.y;
            for (const auto& [position, normal] : outline) Vertex({position, z}, {normal * slope.x, slope.y});
        }
        JoinRings(outline.size());
        const unsigned front = Made().size() - outline.size();
        // The first and last rings have the same inset, so one triangulation serves both faces;
        // the back one is wound the other way to face -z.
        for (const glm::uvec3 face : Triangulate(outline)) {
            Triangle(face.z, face.y, face.x);
            Triangle(front + face.x, front + face.y, front + face.z);
        }
    }

    const Shape& shape;
    const std::vector<float>& size;
    float tolerance;
    Mesh& mesh;
    unsigned first;
};

} // namespace

void MeshShape(const Shape& shape, float tolerance, Mesh& mesh) {
    ShapeMesher(shape, tolerance, mesh).Run();
}

} // namespace engine
