/*
 * Turns the offset from player to source into a direction on the screen, then places and rotates
 * the arrow along it. SetHitData must supply all three references first; the work is then redone
 * every late frame, so the arrow follows as either side moves or the view turns. ClearData empties
 * the references and hides the arrow through its opacity group.
 */
#include "Game/UI/Other/DamageIndicator.h"

#include "Engine/Core/Fields.h"
#include "Engine/Rendering/Camera.h"
#include "Engine/Scene/Node.h"
#include "Engine/Widgets/Canvas.h"
#include "Engine/Widgets/OpacityGroup.h"
#include "Engine/Widgets/Rect.h"
#include "Game/MyFramework/Core/ToolKit.h"

namespace Dunvark {
namespace {

constexpr float MinSqrLength = 0.0001f;
constexpr float MinComponent = 0.001f;

}  // namespace

REGISTER_COMPONENT(DamageIndicator);

void DamageIndicator::DeclareFields(Fields& fields) {
    FIELD(uiRadius);
    FIELD(clampToScreen);
    FIELD(edgePadding);
}

void DamageIndicator::OnCreate() { cg = GetNode().GetOrAdd<OpacityGroup>(); }

void DamageIndicator::OnLateFrame() {
    // Nothing here raises the alpha again, so an arrow that lost a reference stays hidden until
    // the next SetHitData.
    if (!playerTrans || !damageSourceTrans || !cam) return cg->SetAlpha(0);

    Rect& rect = Rect::Of(GetNode());
    const Vec3 toSource = Flat(damageSourceTrans->Position() - playerTrans->Position());
    // A source directly above or below gives no direction to normalize, so the arrow goes to the
    // centre and keeps its last rotation.
    if (SqrLength(toSource) < MinSqrLength) return rect.SetPosition(Vec2(0));

    Vec3 ahead = Flat(cam->GetNode().Forward());
    // A camera looking straight up or down has no level heading, so a fixed one stands in.
    if (SqrLength(ahead) < MinSqrLength) ahead = Axis::Forward;
    // The first part is the offset to the right of the view, the second the offset ahead. With
    // ahead (0, 0, 1) and a source at (3, 0, 0) they are 3 and 0, so the arrow sits at the right.
    const Vec2 direction = Normalized(Vec2(ahead.z * toSource.x - ahead.x * toSource.z, Dot(ahead, toSource)));
    rect.SetPosition(direction * RadiusAlong(direction));
    GetNode().SetLocalEuler({0, 0, SignedAngle(Vec2(0, 1), direction)});
}

void DamageIndicator::SetHitData(Ref<Node> player, Ref<Node> source, Ref<Camera> camera) {
    cg->SetAlpha(1);
    playerTrans = player;
    damageSourceTrans = source;
    cam = camera;
}

void DamageIndicator::ClearData(Ref<Node> parent) {
    SetHitData(nullptr, nullptr, nullptr);
    // Must follow SetHitData, which sets the alpha to 1 even for null references.
    cg->SetAlpha(0);
    if (!parent) return;
    GetNode().SetParent(parent);
    ToolKit::ResetTrans(&GetNode());
}

float DamageIndicator::RadiusAlong(Vec2 direction) const {
    if (!clampToScreen) return uiRadius;
    const Vec2 room = glm::floor(Canvas::ScreenArea().Size() / 2.0f) - edgePadding;
    // Distance along the direction to each pair of edges; the nearer one limits the ring. With
    // room (180, 130) and direction (0.6, 0.8) the reaches are 300 and 162.5, so a radius of 215
    // shrinks to 162.5. The lower bound on the divisor avoids division by zero for a level or
    // upright direction.
    const Vec2 reach = glm::abs(room) / glm::max(glm::abs(direction), MinComponent);
    return std::min({reach.x, reach.y, uiRadius});
}

}  // namespace Dunvark
