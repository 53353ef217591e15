/*
 * Uploads a jointed mesh to the graphics device once, then redraws it in new poses into a picture
 * of its own. Pose moves the vertices by their joints in the vertex shader, while the fragment
 * shader drops what lies behind the scenery, whose depths the constructor packed into a texture.
 * Draw hands the posed part of the picture to the painter, so Pose has to come first: it sets the
 * pixel area that Draw copies.
 */
#include "engine/render/figure.h"

#include <GLES3/gl3.h>

#include <cstddef>

#include "engine/core/statics.h"

namespace engine {
namespace {

// PackDepths and the projection in Pose must both use this range, or the scenery would hide the
// wrong parts. A view z of 8 gives .5 - 8 / 32 = .25 in both, so a larger z is nearer.
constexpr float depthRange = 32; // Model units, centred on the origin.
constexpr int margin = 4;        // Pixels cleared round the pose, since filtering reads a little past it.

static_assert(mostFigureJoints + 1 == 40, "the size of `places` below");
constexpr const char* vertexShader = R"(#version 300 es
uniform mat4 places[40];
uniform mat4 toClip;
uniform vec3 toSun;
layout(location = 0) in vec3 position;
layout(location = 1) in vec3 normal;
layout(location = 2) in float joint;
layout(location = 3) in vec4 inShade;
layout(location = 4) in vec4 inSun;
out vec4 color;
void main() {
    mat4 place = places[int(joint)];
    color = mix(inShade, inSun, smoothstep(-0.1, 1.15, dot(normalize(mat3(place) * normal), toSun)));
    gl_Position = toClip * (place * vec4(position, 1.0));
})";

// Looks up the scenery by pixel position, so that texture needs the picture's size and its bottom
// row first. Bytes 127 and 255 give back 127 * 256 + 255 = 32767, which PackDepths stored for a
// depth of .5.
constexpr const char* fragmentShader = R"(#version 300 es
precision highp float;
uniform highp sampler2D scenery;
in vec4 color;
out vec4 result;
void main() {
    vec2 bytes = texelFetch(scenery, ivec2(gl_FragCoord.xy), 0).rg;
    if (gl_FragCoord.z > dot(bytes, vec2(65280.0, 255.0) / 65535.0)) discard;
    result = color;
})";

struct Program {
    const GLuint name = LinkProgram(vertexShader, fragmentShader);
    ~Program() { glDeleteProgram(name); }
};

auto& program = Static<std::shared_ptr<Program>>();

// Each pixel's window depth in red (high byte) and green, with the bottom row first.
Picture PackDepths(const DepthMap& map) {
    Picture picture(map.size.x, map.size.y);
    for (int row = 0; row < map.size.y; ++row) {
        for (int column = 0; column < map.size.x; ++column) {
            const float depth = glm::clamp(.5f - map.depths[row * map.size.x + column] / depthRange, 0.f, 1.f);
            const int packed = static_cast<int>(depth * 65535);
            std::uint8_t* pixel = picture.At(column, map.size.y - 1 - row);
            pixel[0] = packed >> 8;
            pixel[1] = packed & 255;
        }
    }
    return picture;
}

} // namespace

Figure::Figure(const FigureMesh& mesh)
    : joints(mesh.joints),
      jointBounds(mesh.jointBounds),
      camera(mesh.camera),
      picture(std::make_shared<RenderTarget>(camera.size.x, camera.size.y, true)),
      toSun(mesh.toSun),
      scenery(PackDepths(mesh.scenery)),
      indexCount(3 * mesh.triangles.size()) {
    using Vertex = FigureMesh::Vertex;
    glGenVertexArrays(1, &vertexArray);
    glGenBuffers(2, buffers);
    // The vertex array records the index buffer and the attributes set while it is bound, so Pose
    // has to bind just this one object.
    glBindVertexArray(vertexArray);
    glBindBuffer(GL_ARRAY_BUFFER, buffers[0]);
    glBufferData(GL_ARRAY_BUFFER, mesh.vertices.size() * sizeof(Vertex), mesh.vertices.data(), GL_STATIC_DRAW);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, buffers[1]);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, indexCount * sizeof(GLuint), mesh.triangles.data(), GL_STATIC_DRAW);
    SetVertexAttribute(0, 3, GL_FLOAT, sizeof(Vertex), offsetof(Vertex, position));
    SetVertexAttribute(1, 3, GL_FLOAT, sizeof(Vertex), offsetof(Vertex, normal));
    SetVertexAttribute(2, 1, GL_FLOAT, sizeof(Vertex), offsetof(Vertex, joint));
    SetVertexAttribute(3, 4, GL_UNSIGNED_BYTE, sizeof(Vertex), offsetof(Vertex, inShade));
    SetVertexAttribute(4, 4, GL_UNSIGNED_BYTE, sizeof(Vertex), offsetof(Vertex, inSun));
    glBindVertexArray(0);
}

Figure::~Figure() {
    glDeleteBuffers(2, buffers);
    glDeleteVertexArrays(1, &vertexArray);
}

// Moves the eight corners of each joint's box into view, so `places` needs an entry for every box.
// The bits of `corner` choose the sides: 5 is binary 101, hence the largest x, smallest y and
// largest z.
Rect Figure::PixelsTaken(std::span<const Mat4> places) const {
    const Mat4 view = camera.View();
    Bounds seen;
    for (std::size_t joint = 0; joint < jointBounds.size(); ++joint) {
        const Bounds& box = jointBounds[joint];
        const Mat4 toView = view * places[joint];
        for (int corner = 0; corner < 8 && !box.Empty(); ++corner)
            seen.Include(TransformPoint(toView, box.min + box.Size() * Vec3(corner & 1, corner >> 1 & 1, corner >> 2)));
    }
    const auto toPixels = [&](Vec2 point) {
        return glm::clamp((point - camera.Covered().min) * camera.pixelsPerUnit, Vec2(), Vec2(camera.size));
    };
    return seen.Empty() ? Rect() : Rect{glm::floor(toPixels(seen.min)), glm::ceil(toPixels(seen.max))};
}

void Figure::Pose(std::span<const Mat4> places) {
    if (!program) program = std::make_shared<Program>();
    const Mat4 toClip =
        Scaled({2.f / camera.Covered().Size(), -2 / depthRange}) * Moved({-camera.centre, 0}) * camera.View();
    taken = PixelsTaken(places);
    picture->Bind();
    // The scissor limits the clear as well as the drawing. What an earlier pose left outside it
    // stays in the picture, which is why Draw copies no more than `taken`.
    glEnable(GL_SCISSOR_TEST);
    glScissor(taken.min.x - margin, taken.min.y - margin, taken.Size().x + 2 * margin, taken.Size().y + 2 * margin);
    glClearColor(0, 0, 0, 0);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    for (const GLenum state : {GL_DEPTH_TEST, GL_CULL_FACE, GL_BLEND}) glEnable(state);
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glUseProgram(program->name);
    const int count = glm::min<int>(places.size(), mostFigureJoints + 1);
    glUniformMatrix4fv(glGetUniformLocation(program->name, "places"), count, GL_FALSE, &places[0][0].x);
    glUniformMatrix4fv(glGetUniformLocation(program->name, "toClip"), 1, GL_FALSE, &toClip[0].x);
    glUniform3fv(glGetUniformLocation(program->name, "toSun"), 1, &toSun.x);
    // The shader's sampler is never assigned a unit, and samplers start out at unit 0.
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, scenery.glName);
    glBindVertexArray(vertexArray);
    glDrawElements(GL_TRIANGLES, indexCount, GL_UNSIGNED_INT, nullptr);
    glBindVertexArray(0);
}

// `taken` counts from the bottom left but uv.min is the top left corner, so the y values change
// places. Pixels 50 to 150 of 200 become .25 and .75, the middle half of `whole`.
void Figure::Draw(Painter& painter, const Rect& rect) const {
    const Vec2 size = camera.size, low = taken.min / size, high = taken.max / size;
    const Rect whole = painter.Snapped(rect, size / 2.f);
    painter.DrawTexture(picture, {whole.min + low * whole.Size(), whole.min + high * whole.Size()}, white,
                        {{low.x, high.y}, {high.x, low.y}});
}

std::size_t Figure::Bytes() const {
    // The number of vertices is not kept, so it is estimated at a quarter of the indices: 1200
    // indices count as 300 vertices.
    return 3 * picture->Bytes() + indexCount * (sizeof(GLuint) + sizeof(FigureMesh::Vertex) / 4);
}

} // namespace engine
