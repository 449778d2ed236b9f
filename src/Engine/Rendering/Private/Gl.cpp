/*
 * Carries out the GL work behind the owners of buffers, textures and programs. GL acts on whatever
 * is bound, so uploads and texture constructors bind their object first and leave it bound. A
 * program is put together from two text assets, compiled and linked in its constructor, which
 * either yields a usable program or throws with the logs.
 */
#include "Engine/Rendering/Private/Gl.h"

#include <array>

#include <fmt/format.h>

#include "Engine/Assets/AssetStore.h"
#include "Engine/Core/DataError.h"

namespace Dunvark::Gl {
namespace {

/// Shader text is only checked when a context compiles it.
struct ShaderSource {
    std::string text;
};

struct VertexSource : ShaderSource {
    // Each stage has a type with its own extension, so a single path can name both halves of a
    // program.
    static constexpr std::string_view Extension = ".vert";
    static auto Load(const AssetFile& file) { return std::make_shared<VertexSource>(VertexSource{{file.bytes}}); }
};

struct FragmentSource : ShaderSource {
    static constexpr std::string_view Extension = ".frag";
    static auto Load(const AssetFile& file) { return std::make_shared<FragmentSource>(FragmentSource{{file.bytes}}); }
};

REGISTER_ASSET(VertexSource);
REGISTER_ASSET(FragmentSource);

// Does not check for errors: a shader that failed to compile makes the link fail, and Program
// reports it then.
void AttachShader(GLuint program, GLenum stage, const std::string& source) {
    const GLuint shader = glCreateShader(stage);
    const char* text = source.c_str();
    glShaderSource(shader, 1, &text, nullptr);
    glCompileShader(shader);
    glAttachShader(program, shader);
    // Only marks the shader for deletion. It lives on while attached, so Complaints can still read
    // its log.
    glDeleteShader(shader);
}

/// What the compiler and the linker have to say.
std::string Complaints(GLuint program) {
    // Each log is cut to 1023 characters and its closing zero.
    std::array<char, 1024> text{};
    std::array<GLuint, 2> shaders{};
    glGetAttachedShaders(program, shaders.size(), nullptr, shaders.data());
    std::string complaints;
    for (const GLuint shader : shaders) {
        glGetShaderInfoLog(shader, text.size(), nullptr, text.data());
        complaints += text.data();
    }
    glGetProgramInfoLog(program, text.size(), nullptr, text.data());
    return complaints + text.data();
}

void SetSampling(GLint minFilter, GLint wrap) {
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, minFilter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
}

}  // namespace

void Buffer::Upload(GLenum target, const void* data, size_t bytes, GLenum usage) const {
    glBindBuffer(target, Id());
    // Replaces the whole storage, so draws still queued can keep the old contents.
    glBufferData(target, static_cast<GLsizeiptr>(bytes), data, usage);
}

void Attribute(GLuint location, int count, GLenum type, size_t stride, size_t offset, GLuint divisor) {
    glEnableVertexAttribArray(location);
    // Every type but GL_FLOAT is normalised, so an unsigned byte of 255 reaches the shader as 1.
    glVertexAttribPointer(
        location, count, type, type != GL_FLOAT, static_cast<GLsizei>(stride),
        reinterpret_cast<const void*>(offset));  // NOLINT(performance-no-int-to-ptr): GL takes offsets so
    glVertexAttribDivisor(location, divisor);
}

Texture::Texture(int width, int height, GLenum format) {
    Bind();
    // This storage cannot be resized; a new size needs a new Texture.
    glTexStorage2D(GL_TEXTURE_2D, 1, format, width, height);
    SetSampling(GL_LINEAR, GL_CLAMP_TO_EDGE);
}

Texture::Texture(const Bitmap& bitmap, GLenum wrap) {
    Bind();
    // Four bytes to a pixel keep each row on GL's default alignment of 4 at any width.
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, bitmap.width, bitmap.height, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                 bitmap.pixels.data());
    glGenerateMipmap(GL_TEXTURE_2D);
    SetSampling(GL_LINEAR_MIPMAP_NEAREST, static_cast<GLint>(wrap));
}

void Texture::Bind(int unit) const {
    // The unit stays active afterwards. The constructors bind to unit 0 and so replace what was
    // there.
    glActiveTexture(GL_TEXTURE0 + unit);
    glBindTexture(GL_TEXTURE_2D, Id());
}

Program::Program(std::string_view name, std::string_view prelude) {
    const std::string path = fmt::format("Shaders/{}", name);
    // The version must be the very first line, so the prelude follows it. The #line directive
    // restarts the count, so that errors give the line in the asset and not in the joined text.
    const std::string head = fmt::format("#version 300 es\nprecision highp float;\n{}\n#line 1\n", prelude);
    const std::string vertex = head + Assets().Require<VertexSource>(path)->text;
    const std::string fragment = head + Assets().Require<FragmentSource>(path)->text;
    // Created only once both texts are loaded, so a throw while loading leaves no program behind.
    id_ = glCreateProgram();
    AttachShader(id_, GL_VERTEX_SHADER, vertex);
    AttachShader(id_, GL_FRAGMENT_SHADER, fragment);
    glLinkProgram(id_);
    GLint linked = GL_FALSE;
    glGetProgramiv(id_, GL_LINK_STATUS, &linked);
    if (linked) return;
    const std::string complaints = Complaints(id_);
    // A constructor that throws never gets its destructor run, so the program is deleted by hand,
    // after its logs have been read.
    glDeleteProgram(id_);
    throw DataError(fmt::format("{}: {}", path, complaints));
}

}  // namespace Dunvark::Gl
