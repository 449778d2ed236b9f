#pragma once

#include <cstddef>
#include <span>
#include <string_view>
#include <utility>

#include <GLES3/gl3.h>

#include "Engine/Core/Math.h"
#include "Engine/Rendering/Bitmap.h"

// Owners of GL objects. Each needs a current context for as long as it lives.
namespace Dunvark::Gl {

template <void (*Generate)(GLsizei, GLuint*), void (*Delete)(GLsizei, const GLuint*)>
class Object {
public:
    Object() { Generate(1, &id_); }
    Object(Object&& other) noexcept : id_(std::exchange(other.id_, 0)) {}
    Object& operator=(Object&& other) noexcept {
        std::swap(id_, other.id_);
        return *this;
    }
    ~Object() { Delete(1, &id_); }

    GLuint Id() const { return id_; }

private:
    GLuint id_ = 0;
};

using Framebuffer = Object<glGenFramebuffers, glDeleteFramebuffers>;
using Renderbuffer = Object<glGenRenderbuffers, glDeleteRenderbuffers>;

class Buffer : public Object<glGenBuffers, glDeleteBuffers> {
public:
    /// Binds the buffer and replaces its contents.
    void Upload(GLenum target, const void* data, size_t bytes, GLenum usage = GL_STREAM_DRAW) const;

    template <class Items>
    void Upload(GLenum target, const Items& items, GLenum usage = GL_STREAM_DRAW) const {
        Upload(target, items.data(), items.size() * sizeof(*items.data()), usage);
    }
};

class VertexArray : public Object<glGenVertexArrays, glDeleteVertexArrays> {
public:
    void Bind() const { glBindVertexArray(Id()); }
};

/// Feeds an input of the bound vertex array from the bound array buffer. Bytes arrive as 0..1.
void Attribute(GLuint location, int count, GLenum type, size_t stride, size_t offset, GLuint divisor = 0);

class Texture : public Object<glGenTextures, glDeleteTextures> {
public:
    /// Uninitialised, smoothly filtered and clamped. Leaves itself bound.
    Texture(int width, int height, GLenum format = GL_RGBA8);
    /// With mipmaps. The bitmap's top row is at v = 0.
    explicit Texture(const Bitmap& bitmap, GLenum wrap = GL_CLAMP_TO_EDGE);

    void Bind(int unit = 0) const;
};

/// Built from the assets Shaders/<name>.vert and .frag. The version line, high precision and `prelude` go before
/// both. Throws DataError with the compiler's message.
class Program {
public:
    explicit Program(std::string_view name, std::string_view prelude = {});
    Program(const Program&) = delete;
    Program& operator=(const Program&) = delete;
    ~Program() { glDeleteProgram(id_); }

    void Use() const { glUseProgram(id_); }

    // While in use. A uniform that the program lacks is ignored.
    void Set(const char* name, int value) const { glUniform1i(Find(name), value); }
    void Set(const char* name, float value) const { glUniform1f(Find(name), value); }
    void Set(const char* name, Vec2 value) const { glUniform2fv(Find(name), 1, &value.x); }
    void Set(const char* name, Vec3 value) const { glUniform3fv(Find(name), 1, &value.x); }
    void Set(const char* name, Vec4 value) const { glUniform4fv(Find(name), 1, &value.x); }
    void Set(const char* name, const Mat4& value) const { glUniformMatrix4fv(Find(name), 1, GL_FALSE, &value[0].x); }

private:
    GLint Find(const char* name) const { return glGetUniformLocation(id_, name); }

    GLuint id_ = 0;
};

}  // namespace Dunvark::Gl
