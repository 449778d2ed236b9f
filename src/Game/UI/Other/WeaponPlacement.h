#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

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
    /// Weapons that the shop's own table frames well, which stand where it puts them, at their own size.
    std::vector<std::string> placedByTable;

    void DeclareFields(Fields& fields);
    /// Poses a model that is a child of the stand: by the table, or else turned, scaled and centred.
    void Place(Node& model, const std::string& weaponName) const;
};

}  // namespace Dunvark
