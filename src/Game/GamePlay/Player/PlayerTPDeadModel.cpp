/*
 * Stages the player's death as seen from outside. OnStart sets everything going: it dresses the
 * body, places the camera, pulls it back while a randomly chosen fall plays, and sets the timer
 * that destroys the node. Both ends of the camera's move are first pulled in front of any scenery
 * that stands between them and the chest.
 */
#include "Game/GamePlay/Player/PlayerTPDeadModel.h"

#include <array>

#include "Engine/Animation/Animator.h"
#include "Engine/Assets/AssetStore.h"
#include "Engine/Assets/Layers.h"
#include "Engine/Core/Fields.h"
#include "Engine/Core/Random.h"
#include "Engine/Physics/Queries.h"
#include "Engine/Rendering/Camera.h"
#include "Engine/Rendering/Material.h"
#include "Engine/Scheduling/Timer.h"
#include "Engine/Scheduling/Tweens.h"
#include "Game/GamePlay/Misc/Const.h"
#include "Game/GamePlay/Misc/GameHelper.h"
#include "Game/GamePlay/Misc/TeamPaint.h"
#include "Game/MyFramework/Core/ToolKit.h"

namespace Dunvark {
namespace {

constexpr std::array<AnimationId, 4> Deaths{"die", "die2", "die3", "die4"};
constexpr float FadeTime = 0.06f;       // s; a twentieth of a fall
constexpr float PullBackTime = 0.3f;    // s
constexpr float ChestHeight = 1.3f;     // m
constexpr float WallClearance = 0.35f;  // m

/// A local position of the camera, pulled towards the body's chest if something solid is between the two.
Vec3 ClearOfWalls(const Node& body, Vec3 local) {
    const Vec3 chest = body.Position() + Axis::Up * ChestHeight;
    const Vec3 offset = body.ToWorldPoint(local) - chest;
    const QueryFilter scenery(LayerMask::Of(LayerByName(Const::LayerNames::Default)), Zones::Skip);
    // The ray runs 0.35 m beyond the camera, so that a wall close behind it counts too.
    const std::optional<Hit> wall = CastRay(chest, offset, Length(offset) + WallClearance, scenery);
    if (!wall) return local;
    // A wall 2 m from the chest puts the camera at 1.65 m. At 0.2 m the difference is -0.15, and
    // the floor of 0 keeps the camera at the chest instead of behind it.
    const Vec3 pulledIn = chest + Normalized(offset) * std::max(0.0f, wall->distance - WallClearance);
    return body.ToLocalPoint(pulledIn);
}

}  // namespace

REGISTER_COMPONENT(PlayerTPDeadModel);

void PlayerTPDeadModel::DeclareFields(Fields& fields) {
    FIELD(StartPos);
    FIELD(FinalPos);
    FIELD(BlueMat);
    FIELD(RedMat);
    FIELD(SkinRenderer);
    FIELD(ExtraItemsBg);
    FIELD(Cam);
}

void PlayerTPDeadModel::OnStart() {
    anm = GetNode().Get<Animator>();
    Dress();
    GameHelper::AddUICamToCurMainRenderCam(Cam);
    Cam->GetNode().SetLocalPosition(ClearOfWalls(GetNode(), StartPos));
    TweenLocalMove(Cam->GetNode(), ClearOfWalls(GetNode(), FinalPos), PullBackTime).Eased(Ease::Flash);
    // Draws 0 to 3. The bound follows the array, so another death needs only its entry there.
    anm->CrossFade(Deaths[static_cast<size_t>(Rng().Range(0, static_cast<int>(Deaths.size())))], FadeTime);
    const auto remove = [this] { GetNode().Destroy(); };
    // Counted in real time, so slowing or pausing the game's clock does not delay the removal.
    After(*this, GameHelper::SoldierRespawnDelay, remove, TimeBase::Real);
}

void PlayerTPDeadModel::Idle() { anm->CrossFade("idle", FadeTime); }

void PlayerTPDeadModel::Dress() {
    for (const char* gear : {"Helmet", "Goggles", "Headset"}) ToolKit::Activate(ExtraItemsBg->Find(gear));
    PaintAll(*SkinRenderer, TeamMaterial(GameHelper::PlayerChooseTeam(), BlueMat, RedMat));
}

}  // namespace Dunvark
