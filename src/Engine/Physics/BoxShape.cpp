/*
 * Builds Bullet's box from the full size and the node's scale, and hands on the scaled centre as
 * the geometry's offset.
 */
#include "Engine/Physics/BoxShape.h"

#include <BulletCollision/CollisionShapes/btBoxShape.h>

#include "Engine/Core/Fields.h"
#include "Engine/Physics/Private/Convert.h"
#include "Engine/Physics/Private/Geometry.h"
#include "Engine/Scene/ComponentType.h"

namespace Dunvark {

REGISTER_COMPONENT(BoxShape);

void BoxShape::SetSize(Vec3 size) { Change(size_, size); }

void BoxShape::DeclareFields(Fields& fields) {
    Shape::DeclareFields(fields);
    fields("center", center_);
    fields("size", size_);
}

Geometry BoxShape::Build(Vec3 scale) const {
    // Bullet takes half extents: size 2 at scale -3 gives |-6| / 2 = 3.
    auto box = std::make_unique<btBoxShape>(ToBullet(glm::max(glm::abs(size_ * scale) / 2.0f, MinHalfExtent)));
    box->setMargin(std::min(box->getMargin(), EdgeMargin));
    return {std::move(box), center_ * scale};
}

}  // namespace Dunvark
