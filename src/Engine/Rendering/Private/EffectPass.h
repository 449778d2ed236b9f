#pragma once

#include <map>
#include <memory>
#include <vector>

#include "Engine/Rendering/DrawStats.h"
#include "Engine/Rendering/Effects/EffectBatch.h"
#include "Engine/Rendering/Private/Gl.h"

namespace Dunvark {

class Camera;

/// Draws the effects on a camera's layers over its picture: one draw, and two more around each sign.
class EffectPass {
public:
    EffectPass();

    /// Tests against the bound target's depth. Leaves depth writing on, and blending and culling off.
    void Draw(const Camera& camera, DrawStats& stats);

private:
    struct EffectVertex {
        Vec3 position;
        Rgba8 color;
        uint8_t corner;
        EffectShape shape;
        uint8_t additive;
        uint8_t variant;
    };

    std::span<const EffectQuad> Collect(const Camera& camera);
    void Upload(std::span<const EffectQuad> quads);
    void UseProgram(const std::shared_ptr<const Bitmap>& picture, const Mat4& viewProjection);

    Gl::Program shapeProgram_{"Effect"};
    Gl::Program pictureProgram_{"Effect", "#define PICTURE\n"};
    Gl::VertexArray layout_;
    Gl::Buffer buffer_;
    std::map<std::weak_ptr<const Bitmap>, Gl::Texture, std::owner_less<>> textures_;
    EffectBatch batch_;
    std::vector<EffectVertex> vertices_;
};

}  // namespace Dunvark
