#pragma once

#include <memory>
#include <string>
#include <vector>

#include "Engine/Navigation/NavSettings.h"
#include "Engine/Navigation/Navigation.h"
#include "Engine/Scene/Component.h"

namespace Dunvark {

class NavMesh;

/// The ground that one kind of agent can reach. It is baked from the world's static, solid shapes that belong to no
/// agent, at its start or when first needed, whichever comes first; enabling it anew bakes it anew.
class NavSurface : public EngineComponent {
public:
    void DeclareFields(Fields& fields) override;
    void OnEnable() override;
    void OnStart() override;
    void OnDisable() override;

    /// Null when the bake failed, which it logs.
    const std::shared_ptr<NavMesh>& Mesh();

    std::string kind{DefaultNavKind};
    NavSettings settings;
    /// Points relative to the node. Only ground that can be reached from one of them is kept.
    std::vector<Vec3> seeds{Vec3(0)};

private:
    void Bake();

    std::shared_ptr<NavMesh> mesh_;
    bool baked_ = false;
};

}  // namespace Dunvark
