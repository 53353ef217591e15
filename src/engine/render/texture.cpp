/*
 * Wraps OpenGL textures, framebuffers and shader programs, and needs a current context throughout.
 * Textures take their stamps from one shared counter, and binding a render target gives it a new
 * stamp, which is how a change of content shows. Calls here leave their texture or framebuffer
 * bound, so callers must not count on an earlier binding.
 */
#include "engine/render/texture.h"

#include <GLES3/gl3.h>

#include <algorithm>

#include "engine/core/log.h"

namespace engine {
namespace {

// Raised before each use, so the first stamp is 1 and no texture carries 0.
std::uint64_t lastStamp = 0;

// Returns the name by value so that const members can be set in an initialiser list.
GLuint NewName(void (*generate)(GLsizei, GLuint*)) {
    GLuint name = 0;
    generate(1, &name);
    return name;
}

void AttachShader(GLuint program, GLenum kind, const char* source) {
    const GLuint shader = glCreateShader(kind);
    glShaderSource(shader, 1, &source, nullptr);
    glCompileShader(shader);
    GLint compiled = 0;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &compiled);
    if (!compiled) {
        char message[1024] = "";
        glGetShaderInfoLog(shader, sizeof message, nullptr, message);
        LogError("A shader does not compile: {}", message);
    }
    glAttachShader(program, shader);
    // Only marks the shader for deletion; it lives on while it is attached to the program.
    glDeleteShader(shader);
}

} // namespace

Texture::Texture(int width, int height)
    : width(width), height(height), glName(NewName(glGenTextures)), stamp(++lastStamp) {
    glBindTexture(GL_TEXTURE_2D, glName);
    // Storage has one level and a fixed size; later writes replace texels but cannot resize it.
    glTexStorage2D(GL_TEXTURE_2D, 1, GL_RGBA8, width, height);
    for (const GLenum filter : {GL_TEXTURE_MIN_FILTER, GL_TEXTURE_MAG_FILTER}) {
        glTexParameteri(GL_TEXTURE_2D, filter, GL_LINEAR);
    }
    for (const GLenum wrap : {GL_TEXTURE_WRAP_S, GL_TEXTURE_WRAP_T}) {
        // Keeps linear filtering at one edge from blending in texels of the opposite edge.
        glTexParameteri(GL_TEXTURE_2D, wrap, GL_CLAMP_TO_EDGE);
    }
}

Texture::Texture(const Picture& picture) : Texture(picture.width, picture.height) {
    Write(picture, 0, 0);
    opaque = picture.IsOpaque();
}

Texture::~Texture() {
    glDeleteTextures(1, &glName);
}

// Leaves the stamp alone, so overwriting a part already drawn would not count as a change. The
// picture must fit inside the texture, or GL reports an error and writes nothing.
void Texture::Write(const Picture& picture, int left, int top) {
    glBindTexture(GL_TEXTURE_2D, glName);
    glTexSubImage2D(GL_TEXTURE_2D, 0, left, top, picture.width, picture.height, GL_RGBA, GL_UNSIGNED_BYTE,
                    picture.rgba.data());
}

void Texture::Restamp() {
    stamp = ++lastStamp;
}

RenderTarget::RenderTarget(int width, int height, bool withDepth)
    : Texture(width, height), framebuffer(NewName(glGenFramebuffers)) {
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, glName, 0);
    if (!withDepth) return;
    depthBuffer = NewName(glGenRenderbuffers);
    glBindRenderbuffer(GL_RENDERBUFFER, depthBuffer);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT16, width, height);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, depthBuffer);
}

// Runs before the base destructor, so the framebuffer goes before its texture. GL ignores name 0,
// which covers targets made without depth.
RenderTarget::~RenderTarget() {
    glDeleteFramebuffers(1, &framebuffer);
    glDeleteRenderbuffers(1, &depthBuffer);
}

void RenderTarget::Bind() {
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glViewport(0, 0, width, height);
    // Scissoring belongs to the context, not the framebuffer, so a leftover rectangle would cut
    // off drawing here.
    glDisable(GL_SCISSOR_TEST);
    Restamp();
}

Picture RenderTarget::Read() const {
    Picture picture(width, height);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, picture.rgba.data());
    // GL returns the bottom row first, so rows are swapped end for end. With height 5, rows 0 and
    // 4 swap, then 1 and 3, and row 2 stays.
    for (int y = 0; y < height / 2; ++y) {
        std::swap_ranges(picture.At(0, y), picture.At(0, y) + 4 * width, picture.At(0, height - 1 - y));
    }
    return picture;
}

void SetVertexAttribute(unsigned index, int count, unsigned type, std::size_t stride, std::size_t offset) {
    glEnableVertexAttribArray(index);
    // Types other than float are normalised, so a byte of 255 reads as 1. The offset counts bytes
    // into the bound array buffer.
    glVertexAttribPointer(index, count, type, type != GL_FLOAT, stride, reinterpret_cast<void*>(offset));
}

// A shader that fails to compile is only logged, and then makes the link fail. On success the
// caller owns the program.
unsigned LinkProgram(const char* vertexSource, const char* fragmentSource) {
    const GLuint program = glCreateProgram();
    AttachShader(program, GL_VERTEX_SHADER, vertexSource);
    AttachShader(program, GL_FRAGMENT_SHADER, fragmentSource);
    glLinkProgram(program);
    GLint linked = 0;
    glGetProgramiv(program, GL_LINK_STATUS, &linked);
    if (linked) return program;
    LogError("A shader program does not link");
    glDeleteProgram(program);
    return 0;
}

} // namespace engine
