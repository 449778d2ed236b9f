/*
 * Picks the living unit with the most others around its fight, puts a temporary camera behind it
 * and takes the picture with the widgets hidden. A unit qualifies only if it has a target and
 * nothing of the scenery stands between it and the camera. Afterwards the canvases are shown again
 * and the camera is removed.
 */
#include "Harness/Battle/ActionShot.h"

#include <algorithm>

#include "Engine/Assets/Layers.h"
#include "Engine/Physics/Queries.h"
#include "Engine/Rendering/Camera.h"
#include "Engine/Scene/World.h"
#include "Engine/Widgets/Canvas.h"
#include "Game/GamePlay/AI/AIUnit.h"
#include "Game/GamePlay/Vehicle/IDriveVehicle.h"
#include "Harness/Driver.h"

namespace Dunvark {
namespace {

// Right, up and forward as seen by a unit facing its target; the negative last number puts the eye
// behind it.
const Vec3 ShoulderOffset{1.6f, 2.3f, -4.5f};  // m
const Vec3 VehicleOffset{5, 5.5f, -15};        // m
constexpr float CrowdRadius = 25;              // m
constexpr int TopmostOrder = 100;
constexpr float FieldOfView = 50;  // degrees

// The unit must have a target, which CanBeSeenFighting checks before it calls this.
Vec3 EyeBeside(const AIUnit& unit) {
    const Vec3 position = unit.GetNode().Position();
    const Vec3 offset = unit.GetNode().Get<IDriveVehicle>() ? VehicleOffset : ShoulderOffset;
    return position + LookRotation(Flat(unit.CurTarget()->Position() - position)) * offset;
}

bool CanBeSeenFighting(const AIUnit& unit) {
    if (unit.IsDead() || !unit.CurTarget()) return false;
    const QueryFilter scenery(LayerMask::Of(LayerByName("Default")), Zones::Skip);
    return !CastLine(unit.BodyMidTrans->Position(), EyeBeside(unit), scenery);
}

Ref<AIUnit> BusiestFighter() {
    const std::vector<Ref<AIUnit>> units = CurrentWorld().GetAll<AIUnit>();
    std::vector<Ref<AIUnit>> fighters = units;
    std::erase_if(fighters, [](Ref<AIUnit> unit) { return !CanBeSeenFighting(*unit); });
    if (fighters.empty()) return {};
    // Counts all units near the midpoint between fighter and target, not just the fighters. A pair
    // 20 m apart is 10 m from its midpoint, so the fighter counts itself; from 50 m apart it no
    // longer does. Among equals the first wins.
    return std::ranges::max(fighters, {}, [&](Ref<AIUnit> fighter) {
        const Vec3 middle = (fighter->GetNode().Position() + fighter->CurTarget()->Position()) * 0.5f;
        return std::ranges::count_if(
            units, [&](Ref<AIUnit> other) { return Distance(other->GetNode().Position(), middle) < CrowdRadius; });
    });
}

}  // namespace

void TakeActionShot(const Driver& driver, const std::filesystem::path& file) {
    const Ref<AIUnit> fighter = BusiestFighter();
    if (!fighter) return driver.Screenshot(file);

    Node& tripod = CurrentWorld().Create("ActionShot");
    tripod.SetPosition(EyeBeside(*fighter));
    tripod.LookAt(fighter->CurTarget()->Position());
    Camera& camera = *tripod.Add<Camera>();
    camera.order = TopmostOrder;
    camera.fieldOfView = FieldOfView;
    camera.layers = ~LayerMask::Of(LayerByName("FirstPerson"));

    // The widgets belong to the player's view.
    std::vector<Ref<Canvas>> canvases = CurrentWorld().GetAll<Canvas>();
    // Keeps only the canvases that are on now, so that the loop after the picture does not turn on
    // one that was off before.
    std::erase_if(canvases, [](Ref<Canvas> canvas) { return !canvas->IsEnabled(); });
    for (const Ref<Canvas>& canvas : canvases) canvas->SetEnabled(false);
    driver.Screenshot(file);
    for (const Ref<Canvas>& canvas : canvases) canvas->SetEnabled(true);

    // Switched off right away, so that the camera is out of use no matter when Destroy takes
    // effect.
    tripod.SetActive(false);
    tripod.Destroy();
}

}  // namespace Dunvark
