#include "Game/TankPhysics/Track_Deform_CS.h"

#include "Engine/Core/Fields.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/Math.h"
#include "Engine/Scene/Node.h"

namespace Dunvark::Maruvel::Dravik {

REGISTER_COMPONENT(Track_Deform_CS);

void Track_Deform_CS::DeclareFields(Fields& fields) {
    FIELD(anchorArray);
    FIELD(anchorReach);
}

void Track_Deform_CS::OnStart() {
    renderer_ = GetNode().Get<ModelRenderer>();
    const Mesh& mesh = renderer_->EditMesh();
    for (const Ref<Node>& anchor : anchorArray) {
        if (!anchor) {
            Log::Error("'Anchor wheels' of the Track are not assigned.");
            return Destroy();
        }
        const Vec3 axle = GetNode().ToLocalPoint(anchor->Position());
        for (size_t i = 0; i < mesh.vertices.size(); ++i) {
            const Vec3 point = mesh.vertices[i].position;
            if (point.y < axle.y && std::abs(point.z - axle.z) < anchorReach)
                movableVerticesList.push_back({i, anchor, point.y - anchor->LocalPosition().x});
        }
    }
}

void Track_Deform_CS::OnFrame() {
    Mesh& mesh = renderer_->EditMesh();
    for (const auto& [index, anchor, height] : movableVerticesList)
        mesh.vertices[index].position.y = height + anchor->LocalPosition().x;
}

}  // namespace Dunvark::Maruvel::Dravik
