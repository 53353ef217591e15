#include "engine/render/renderer.h"

#include <GLES3/gl3.h>

#include <algorithm>
#include <array>
#include <cstddef>
#include <ratio>
#include <thread>
#include <utility>

#include "engine/core/statics.h"
#include "engine/render/scene_painting.h"
#include "engine/scene/world.h"

namespace engine {
namespace {

constexpr const char* vertexShader = R"(#version 300 es
uniform vec2 window;
layout(location = 0) in vec2 position;
layout(location = 1) in vec2 uvIn;
layout(location = 2) in vec4 colorIn;
out vec2 uv;
out vec4 color;
void main() {
    uv = uvIn;
    color = colorIn;
    gl_Position = vec4(position / window * 2.0 - 1.0, 0.0, 1.0);
})";

constexpr const char* fragmentShader = R"(#version 300 es
precision highp float;
uniform sampler2D picture;
in vec2 uv;
in vec4 color;
out vec4 result;
void main() {
    result = texture(picture, uv) * color;
})";

constexpr Color marginColor = Rgb(0x2C1A54);

auto& stageCapture = Static<std::function<Picture(const Object&)>>();

// Neighbouring shapes that one call can draw.
struct Batch {
    const Texture* texture;
    Rect scissor;
    bool blends;
    std::size_t firstIndex;
    std::size_t indexCount;
};

// The shapes from `first` to before `end` that touch the area.
void AddBatches(const DrawList& list, const Rect& area, std::uint32_t first, std::uint32_t end,
                std::vector<Batch>& batches, std::vector<std::uint32_t>& indices) {
    for (std::uint32_t index = first; index < end; ++index) {
        const DrawList::Shape& shape = list.shapes[index];
        if (shape.bounds.Intersection(area).Empty()) continue;
        const Batch batch{shape.texture.get(), shape.clip.Intersection(area), shape.blends, indices.size(), 0};
        const Batch* last = batches.empty() ? nullptr : &batches.back();
        if (!last || last->texture != batch.texture || last->scissor != batch.scissor || last->blends != batch.blends) {
            batches.push_back(batch);
        }
        const auto from = list.indices.begin() + shape.firstIndex;
        indices.insert(indices.end(), from, from + shape.indexCount);
        batches.back().indexCount += shape.indexCount;
    }
}

void Scissor(const Rect& rect) {
    glScissor(rect.min.x, rect.min.y, rect.Size().x, rect.Size().y);
}

void DrawBatches(const std::vector<Batch>& batches) {
    for (const Batch& batch : batches) {
        Scissor(batch.scissor);
        batch.blends ? glEnable(GL_BLEND) : glDisable(GL_BLEND);
        glBindTexture(GL_TEXTURE_2D, batch.texture->glName);
        glDrawElements(GL_TRIANGLES, batch.indexCount, GL_UNSIGNED_INT,
                       reinterpret_cast<void*>(batch.firstIndex * sizeof(std::uint32_t)));
    }
}

// Draws over the whole target, within the scissor.
void BeginDrawing(RenderTarget& target) {
    target.Bind();
    glEnable(GL_SCISSOR_TEST);
    glClearColor(marginColor.r, marginColor.g, marginColor.b, 1);
}

} // namespace

Renderer::Renderer() : program(LinkProgram(vertexShader, fragmentShader)) {
    using Vertex = DrawList::Vertex;
    glGenVertexArrays(1, &vertexArray);
    glGenBuffers(2, buffers);
    glBindVertexArray(vertexArray);
    glBindBuffer(GL_ARRAY_BUFFER, buffers[0]);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, buffers[1]);
    SetVertexAttribute(0, 2, GL_FLOAT, sizeof(Vertex), offsetof(Vertex, position));
    SetVertexAttribute(1, 2, GL_FLOAT, sizeof(Vertex), offsetof(Vertex, uv));
    SetVertexAttribute(2, 4, GL_UNSIGNED_BYTE, sizeof(Vertex), offsetof(Vertex, color));
    glBindVertexArray(0);
}

Renderer::~Renderer() {
    glDeleteSync(static_cast<GLsync>(lastFrame));
    glDeleteBuffers(2, buffers);
    glDeleteVertexArrays(1, &vertexArray);
    glDeleteProgram(program);
}

DrawnFrame Renderer::Draw(const Object& root, const StageFit& fit) {
    if (!target || Vec2(target->width, target->height) != fit.window) {
        target = std::make_unique<RenderTarget>(fit.window.x, fit.window.y);
        // It is shown texel for pixel, and the simplest sampling is the cheapest for software drawing.
        glBindTexture(GL_TEXTURE_2D, target->glName);
        for (const GLenum filter : {GL_TEXTURE_MIN_FILTER, GL_TEXTURE_MAG_FILTER})
            glTexParameteri(GL_TEXTURE_2D, filter, GL_NEAREST);
    }
    list.vertices.clear();
    list.indices.clear();
    list.incomplete = false;
    Painter painter(list, atlas, fit);
    PaintScene(root, painter);

    const std::vector<RedrawPass> passes = damage.Compare(list, fit.window);
    const int drawCalls = passes.empty() ? 0 : Submit(passes);
    list.shapes.clear();
    atlas.Trim();
    return {.changed = !passes.empty(), .incomplete = list.incomplete, .drawCalls = drawCalls};
}

// The device may lag behind by one frame, no more: a frame that it has not drawn yet holds on to every texture that it
// uses, even one deleted since, and a frame that is never shown would otherwise wait for a flush that may never come.
void Renderer::AwaitLastFrame() {
    if (!lastFrame) return;
    const auto sync = static_cast<GLsync>(std::exchange(lastFrame, nullptr));
    while (glClientWaitSync(sync, GL_SYNC_FLUSH_COMMANDS_BIT, std::nano::den) == GL_TIMEOUT_EXPIRED) {
    }
    glDeleteSync(sync);
}

int Renderer::Submit(const std::vector<RedrawPass>& passes) {
    AwaitLastFrame();
    const auto shapes = static_cast<std::uint32_t>(list.shapes.size());
    std::vector<Batch> settling, drawing;
    std::vector<std::uint32_t> indices;
    for (const RedrawPass& pass : passes) {
        if (pass.resettle) AddBatches(list, pass.area, 0, pass.from, settling, indices);
        AddBatches(list, pass.area, pass.from, shapes, drawing, indices);
    }
    // Until something has stood still for a while there is no settled picture to keep, and the first frame is sooner
    // without a second window-sized target.
    const bool keepsSettled =
        std::ranges::any_of(passes, [](const RedrawPass& pass) { return pass.resettle || pass.from > 0; });
    if (keepsSettled && (!settled || settled->width != target->width || settled->height != target->height)) {
        settled = std::make_unique<RenderTarget>(target->width, target->height);
    }

    // Drawables may have drawn into targets of their own, so nothing is taken for granted.
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glActiveTexture(GL_TEXTURE0);
    UseProgram(list.vertices, indices);

    int calls = 0;
    if (std::ranges::any_of(passes, &RedrawPass::resettle)) {
        BeginDrawing(*settled);
        for (const RedrawPass& pass : passes) {
            if (!pass.resettle) continue;
            Scissor(pass.area);
            glClear(GL_COLOR_BUFFER_BIT);
        }
        DrawBatches(settling);
        calls += settling.size();
    }
    BeginDrawing(*target);
    for (const RedrawPass& pass : passes) {
        Scissor(pass.area);
        if (pass.from == 0) {
            glClear(GL_COLOR_BUFFER_BIT);
            continue;
        }
        glBindFramebuffer(GL_READ_FRAMEBUFFER, settled->framebuffer);
        const glm::ivec2 min(pass.area.min), max(pass.area.max);
        glBlitFramebuffer(min.x, min.y, max.x, max.y, min.x, min.y, max.x, max.y, GL_COLOR_BUFFER_BIT, GL_NEAREST);
        ++calls;
    }
    glBindFramebuffer(GL_FRAMEBUFFER, target->framebuffer);
    DrawBatches(drawing);
    glBindVertexArray(0);
    glDisable(GL_SCISSOR_TEST);
    lastFrame = glFenceSync(GL_SYNC_GPU_COMMANDS_COMPLETE, 0);
    glFlush();
    return calls + drawing.size();
}

void Renderer::Present() {
    // Software drawing prepares its copying program on the first copy, which would hold back the first picture by
    // tens of milliseconds. That one goes through the drawing program instead, whose quad costs more in every later
    // frame than the copy does.
    if (!std::exchange(presented, true)) return PresentAsQuad();
    glBindFramebuffer(GL_READ_FRAMEBUFFER, target->framebuffer);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
    glBlitFramebuffer(0, 0, target->width, target->height, 0, 0, target->width, target->height, GL_COLOR_BUFFER_BIT,
                      GL_NEAREST);
}

// Binds the drawing program for the target's size, with these shapes in its buffers.
void Renderer::UseProgram(std::span<const DrawList::Vertex> vertices, std::span<const std::uint32_t> indices) const {
    glUseProgram(program);
    glUniform2f(glGetUniformLocation(program, "window"), target->width, target->height);
    glBindVertexArray(vertexArray);
    glBindBuffer(GL_ARRAY_BUFFER, buffers[0]);
    glBufferData(GL_ARRAY_BUFFER, vertices.size_bytes(), vertices.data(), GL_STREAM_DRAW);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, indices.size_bytes(), indices.data(), GL_STREAM_DRAW);
}

// One opaque quad, texel for pixel.
void Renderer::PresentAsQuad() const {
    const Vec2 size(target->width, target->height);
    const std::array<DrawList::Vertex, 4> corners{{{{0, 0}, {0, 0}, {255, 255, 255, 255}},
                                                   {{size.x, 0}, {1, 0}, {255, 255, 255, 255}},
                                                   {{size.x, size.y}, {1, 1}, {255, 255, 255, 255}},
                                                   {{0, size.y}, {0, 1}, {255, 255, 255, 255}}}};
    constexpr std::array<std::uint32_t, 6> quad{0, 1, 2, 0, 2, 3};
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glViewport(0, 0, target->width, target->height);
    glDisable(GL_SCISSOR_TEST);
    glDisable(GL_BLEND);
    glActiveTexture(GL_TEXTURE0);
    UseProgram(corners, quad);
    glBindTexture(GL_TEXTURE_2D, target->glName);
    glDrawElements(GL_TRIANGLES, quad.size(), GL_UNSIGNED_INT, nullptr);
    glBindVertexArray(0);
}

Picture Renderer::Read() const {
    return target->Read();
}

void Renderer::DrawCompletely(const Object& root, const StageFit& fit) {
    while (Draw(root, fit).incomplete) std::this_thread::sleep_for(std::chrono::milliseconds(10));
}

Picture Renderer::Photograph(const Object& root, const StageFit& fit) {
    DrawCompletely(root, fit);
    const glm::ivec2 size = glm::min(glm::round(fit.stage * fit.density), fit.window);
    const glm::ivec2 corner = (glm::ivec2(fit.window) - size) / 2;
    return Read().Cropped(corner.x, corner.y, size.x, size.y);
}

Picture CaptureStage(const Object* only) {
    return stageCapture ? stageCapture(only ? *only : World::Current().Root()) : Picture();
}

void SetStageCapture(std::function<Picture(const Object&)> capture) {
    stageCapture = std::move(capture);
}

} // namespace engine
