#pragma once

#include <functional>
#include <memory>
#include <span>

#include "engine/render/atlas.h"
#include "engine/render/damage.h"
#include "engine/render/stage_fit.h"

namespace engine {

class Object;

struct DrawnFrame {
    bool changed = false;
    bool incomplete = false; // A drawable is still waiting for a picture from a worker.
    int drawCalls = 0;
};

// Draws the scene into a picture of its own, redrawing only what changed. Needs a current OpenGL ES 3 context.
class Renderer {
public:
    Renderer();
    ~Renderer();

    DrawnFrame Draw(const Object& root, const StageFit& fit);
    // Copies the picture to the window's back buffer.
    void Present();
    Picture Read() const;
    // Draws until every picture is ready, and answers the stage without the window's margins.
    Picture Photograph(const Object& root, const StageFit& fit);
    // Draws until every picture is ready.
    void DrawCompletely(const Object& root, const StageFit& fit);

private:
    int Submit(const std::vector<RedrawPass>& passes);
    void AwaitLastFrame();
    void PresentAsQuad() const;
    void UseProgram(std::span<const DrawList::Vertex> vertices, std::span<const std::uint32_t> indices) const;

    Atlas atlas;
    Damage damage;
    DrawList list;
    std::unique_ptr<RenderTarget> target;
    std::unique_ptr<RenderTarget> settled; // What stands still behind what moves; see Damage.
    unsigned program = 0;
    unsigned vertexArray = 0;
    unsigned buffers[2] = {};
    bool presented = false;
    void* lastFrame = nullptr; // The fence after the frame that the device may still be drawing.
};

// A picture of the stage as it is now, of everything or of one object's subtree. Empty when nothing can draw.
Picture CaptureStage(const Object* only = nullptr);

// Whoever runs the world says how; it holds until the World is destroyed.
void SetStageCapture(std::function<Picture(const Object& root)> capture);

} // namespace engine
