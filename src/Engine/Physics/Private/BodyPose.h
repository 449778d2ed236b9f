#pragma once

#include "Engine/Core/Math.h"

namespace Dunvark {

class Node;

/// Keeps a simulated pose and its node in step. Whatever differs from the pose last shown was set by game code.
class BodyPose {
public:
    struct Placement {
        Vec3 position{0};
        Quat rotation = NoRotation;
    };

    const Placement& Current() const { return current_; }
    void SetCurrent(const Placement& placement) { current_ = placement; }
    void BeginStep() { previous_ = current_; }
    /// Puts the node between the last two steps; 1 is the simulated pose.
    void Show(Node& node, float fraction);

    /// Takes over what game code changed.
    void Follow(Node& node);
    /// Takes over the whole pose.
    void Take(Node& node);
    void TakePosition(const Node& node, bool glide);
    void TakeRotation(const Node& node, bool glide);

private:
    /// Puts back a node whose pose is not a number.
    bool AcceptPose(Node& node);

    Placement current_;
    Placement previous_;
    Placement shown_;
};

}  // namespace Dunvark
