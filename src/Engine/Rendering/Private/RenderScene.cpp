/*
 * Keeps renderers in a static or a loose list, with each one's slot stored in the renderer so that
 * removal needs no search, and picks the screen's camera and the atmosphere.
 */
#include "Engine/Rendering/Private/RenderScene.h"

namespace Dunvark {

void RenderScene::Add(ModelRenderer& renderer) {
    // Stored, because Remove must look in the list chosen here even if CanMerge would answer
    // differently by then.
    renderer.merged_ = renderer.CanMerge();
    auto& list = renderer.merged_ ? static_ : loose_;
    renderer.slot_ = list.size();
    list.emplace_back(&renderer);
    if (renderer.merged_) NoteStaticChange();
}

void RenderScene::Remove(ModelRenderer& renderer) {
    auto& list = renderer.merged_ ? static_ : loose_;
    // The last entry fills the gap, so order is not kept: removing slot 1 of 4 moves slot 3 there.
    list.back()->slot_ = renderer.slot_;
    list[renderer.slot_] = list.back();
    list.pop_back();
    if (renderer.merged_) NoteStaticChange();
}

Ref<Camera> RenderScene::ScreenCamera() const {
    Ref<Camera> best;
    for (const Ref<Camera>& camera : cameras) {
        if (!camera->IsDrawing() || camera->overlay || camera->textureSize > 0) continue;
        // On equal order the camera enabled later wins.
        if (!best || camera->order >= best->order) best = camera;
    }
    return best;
}

const Atmosphere& RenderScene::CurrentAtmosphere() const {
    static const Atmosphere daylight;
    if (environments.empty()) return daylight;
    return *environments.back();
}

}  // namespace Dunvark
