#pragma once

#include <map>
#include <string>
#include <string_view>

#include "Engine/Core/Math.h"

namespace Dunvark {

class Fields;
class Node;

/// How the shop and the bag pose a weapon on the stand, which is seen along its x axis.
struct WeaponPlacement {
    static constexpr std::string_view Extension = ".placement.json";

    struct Pose {
        Vec3 position{0};  ///< of the model's middle, m
        Vec3 rotation{0};  ///< degrees

        void DeclareFields(Fields& fields);
    };

    Vec2 room{1};                       ///< the width and height that every model is scaled to fit, m
    std::map<std::string, Pose> poses;  ///< by weapon; the others are centred and seen from the side

    void DeclareFields(Fields& fields);
    /// Turns, scales and centres a model that is a child of the stand.
    void Place(Node& model, const std::string& weaponName) const;
};

}  // namespace Dunvark
