#include "Engine/Physics/Private/ShapeIndex.h"

#include <utility>

namespace Dunvark {
namespace {

/// m; a mover's leaf is this much too large, so that it seldom changes.
constexpr float MoverPadding = 0.5f;
/// A map's rows of shapes make a lopsided tree, so it is built anew after so many.
constexpr int RebalanceAfter = 256;
/// The smallest branches that a rebuild splits; joining them bottom up costs the cube of this.
constexpr int BottomUpLeaves = 8;

}  // namespace

btDbvtVolume ShapeIndex::Envelope(const Collider& collider) {
    if (collider.carried_.empty()) return collider.volume_;
    const btVector3 origin = collider.object_.getWorldTransform() * ToBullet(-collider.Offset());
    btDbvtVolume envelope = btDbvtVolume::FromCR(origin, collider.reach_);
    Merge(envelope, collider.volume_, envelope);
    return envelope;
}

void ShapeIndex::Add(Collider& collider) {
    collider.tree_ = collider.IsStatic() ? &statics_ : &movers_;
    collider.leaf_ = collider.tree_->insert(Envelope(collider), &collider);
    if (collider.tree_ == &statics_) ++unbalanced_;
}

void ShapeIndex::Update(Collider& collider) {
    btDbvtVolume envelope = Envelope(collider);
    collider.tree_->update(collider.leaf_, envelope, collider.tree_ == &movers_ ? MoverPadding : 0);
}

void ShapeIndex::Remove(Collider& collider) { collider.tree_->remove(std::exchange(collider.leaf_, nullptr)); }

template <class Touches>
std::span<Collider* const> ShapeIndex::Search(LayerMask layers, Among among, const Touches& touches) {
    if (unbalanced_ >= RebalanceAfter) {
        statics_.optimizeTopDown(BottomUpLeaves);
        unbalanced_ = 0;
    }
    found_.clear();
    const auto consider = [&](Collider* collider) {
        if (layers.Has(collider->layer_)) found_.push_back(collider);
    };
    if (movers_.m_root) stack_.push_back(movers_.m_root);
    if (statics_.m_root && among == Among::All) stack_.push_back(statics_.m_root);
    while (!stack_.empty()) {
        const btDbvtNode& node = *stack_.back();
        stack_.pop_back();
        if (!touches(node.volume)) continue;
        if (node.isinternal()) {
            stack_.push_back(node.childs[0]);
            stack_.push_back(node.childs[1]);
        } else {
            auto* collider = static_cast<Collider*>(node.data);
            consider(collider);
            std::ranges::for_each(collider->carried_, consider);
        }
    }
    // Only now: a carried shape that finds its scale changed alters the trees.
    std::erase_if(found_, [&](Collider* collider) {
        collider->Follow();
        return !collider->IsInWorld() || !touches(collider->volume_);
    });
    std::ranges::sort(found_, {}, &Collider::Serial);
    return found_;
}

std::span<Collider* const> ShapeIndex::Within(const btDbvtVolume& volume, LayerMask layers, Among among) {
    return Search(layers, among, [&](const btDbvtVolume& other) { return Intersect(volume, other); });
}

std::span<Collider* const> ShapeIndex::Along(const Ray& ray, float distance, LayerMask layers) {
    constexpr float Steep = 1e20f;  // finite, so that a ray in the plane of a face gives no NaN
    const Vec3 inverse = glm::clamp(1.0f / ray.direction, -Steep, Steep);
    return Search(layers, Among::All, [&](const btDbvtVolume& volume) {
        const Vec3 a = (FromBullet(volume.Mins()) - MinHalfExtent - ray.origin) * inverse;
        const Vec3 b = (FromBullet(volume.Maxs()) + MinHalfExtent - ray.origin) * inverse;
        const Vec3 in = glm::min(a, b);
        const Vec3 out = glm::max(a, b);
        return std::max({in.x, in.y, in.z, 0.0f}) <= std::min({out.x, out.y, out.z, distance});
    });
}

}  // namespace Dunvark
