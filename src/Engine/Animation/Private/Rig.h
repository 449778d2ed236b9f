#pragma once

#include <array>
#include <optional>
#include <vector>

#include "Engine/Animation/Private/PoseMixer.h"
#include "Engine/Scene/Node.h"

namespace Dunvark {

/// The nodes that a controller's channels name, with their rest poses.
class Rig {
public:
    /// Takes the nodes' present poses as their rest. Names that fit no node are skipped.
    void Bind(Node& root, const AnimationController& controller);
    /// Puts the nodes back at rest and forgets them.
    void Release();
    bool IsBound() const { return bound_; }

    /// Writes every node's position and rotation, and its scale if some clip has it.
    void Apply(const PoseMixer& mixer) const;

private:
    struct Joint {
        Ref<Node> node;
        Vec3 position;
        Quat rotation;
        Vec3 scale;
        std::array<std::optional<size_t>, 3> channels;  ///< by PoseProperty

        std::optional<size_t> Channel(PoseProperty property) const { return channels[static_cast<size_t>(property)]; }
    };

    Joint& JointOf(Node& node);

    std::vector<Joint> joints_;
    bool bound_ = false;
};

}  // namespace Dunvark
