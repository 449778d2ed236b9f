#pragma once

#include "Engine/Physics/Private/Collider.h"

namespace Dunvark {

/// Finds shapes by place. What it returns holds until its next search; the shapes in it are up to date.
class ShapeIndex {
public:
    enum class Among { All, Movers };

    void Add(Collider& collider);
    void Update(Collider& collider);
    void Remove(Collider& collider);

    /// The shapes whose bounds touch the volume, in order of their serials.
    std::span<Collider* const> Within(const btDbvtVolume& volume, LayerMask layers, Among among = Among::All);
    /// The shapes whose bounds the ray passes, in order of their serials.
    std::span<Collider* const> Along(const Ray& ray, float distance, LayerMask layers);

private:
    static btDbvtVolume Envelope(const Collider& collider);
    template <class Touches>
    std::span<Collider* const> Search(LayerMask layers, Among among, const Touches& touches);

    btDbvt statics_;
    btDbvt movers_;
    int unbalanced_ = 0;  ///< statics added since their tree was last built anew
    std::vector<const btDbvtNode*> stack_;
    std::vector<Collider*> found_;
};

}  // namespace Dunvark
