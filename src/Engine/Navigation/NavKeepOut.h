#pragma once

#include <string>
#include <vector>

#include "Engine/Core/Math.h"
#include "Engine/Scene/Component.h"

namespace Dunvark {

/// An upright box around its node that is left out of navigation meshes when they are baked.
class NavKeepOut : public EngineComponent {
public:
    void DeclareFields(Fields& fields) override;

    Vec3 size{1};
    std::vector<std::string> kinds;  ///< empty for every kind
};

}  // namespace Dunvark
