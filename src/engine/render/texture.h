#pragma once

#include <cstdint>
#include <memory>

#include "engine/render/picture.h"

namespace engine {

// A picture on the graphics device. Make one only while drawing (inside Drawable::Draw): logic never has a context.
class Texture {
public:
    Texture(int width, int height);
    explicit Texture(const Picture& picture);
    virtual ~Texture();
    Texture(const Texture&) = delete;
    Texture& operator=(const Texture&) = delete;

    // Fills a part that nothing has been drawn from yet.
    void Write(const Picture& picture, int left, int top);
    std::size_t Bytes() const { return std::size_t(4) * width * height; }

    const int width;
    const int height;
    const unsigned glName;
    bool opaque = false;
    // Differs between textures, and changes with the content; the renderer redraws only what differs.
    std::uint64_t stamp;

protected:
    void Restamp();
};

// A texture that can be drawn into. Its first row is the bottom one.
class RenderTarget : public Texture {
public:
    RenderTarget(int width, int height, bool withDepth = false);
    ~RenderTarget() override;

    // Directs drawing here, over the whole of it.
    void Bind();
    Picture Read() const;

    const unsigned framebuffer;

private:
    unsigned depthBuffer = 0;
};

// Describes one input of the bound vertex array: floats, or bytes that stand for 0 to 1.
void SetVertexAttribute(unsigned index, int count, unsigned type, std::size_t stride, std::size_t offset);

// Links a program from GLSL ES 3.00 sources. A failure is an error line, and the answer 0.
unsigned LinkProgram(const char* vertexSource, const char* fragmentSource);

} // namespace engine
