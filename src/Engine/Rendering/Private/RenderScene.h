#pragma once

#include <span>
#include <vector>

#include "Engine/Rendering/Camera.h"
#include "Engine/Rendering/Environment.h"
#include "Engine/Rendering/ModelRenderer.h"

namespace Dunvark {

/// The running components that make up a picture. Only lists: it costs nothing while nothing draws.
class RenderScene {
public:
    // In the order of their enabling.
    std::vector<Ref<Camera>> cameras;
    std::vector<Ref<Environment>> environments;

    void Add(ModelRenderer& renderer);
    void Remove(ModelRenderer& renderer);
    void NoteStaticChange() { ++staticRevision_; }

    std::span<const Ref<ModelRenderer>> Loose() const { return loose_; }
    std::span<const Ref<ModelRenderer>> Static() const { return static_; }
    uint64_t StaticRevision() const { return staticRevision_; }
    /// The base camera that fills the screen; may be empty.
    Ref<Camera> ScreenCamera() const;
    const Atmosphere& CurrentAtmosphere() const;

private:
    std::vector<Ref<ModelRenderer>> loose_;
    std::vector<Ref<ModelRenderer>> static_;
    uint64_t staticRevision_ = 0;
};

}  // namespace Dunvark
