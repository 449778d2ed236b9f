/*
 * Animates the crosshair and the hit marker from game events and the aim key. Weapon and vehicle
 * events choose a sprite set and a size range; shots start a timer that opens the crosshair, and
 * each frame moves its size, fade and colour on. The hit marker runs apart from this on tweens:
 * four pieces fly out, then the group fades. All drawing goes through the view of the
 * InputControllerUI found above this node.
 */
#include "Game/UI/Other/CrosshairAnimation.h"

#include "Engine/Assets/AssetStore.h"
#include "Engine/Core/Clock.h"
#include "Engine/Core/Fields.h"
#include "Engine/Rendering/Sprite.h"
#include "Engine/Scene/ComponentType.h"
#include "Engine/Scene/Node.h"
#include "Engine/Scheduling/Tweens.h"
#include "Engine/Widgets/Image.h"
#include "Engine/Widgets/OpacityGroup.h"
#include "Engine/Widgets/Rect.h"
#include "Game/GamePlay/Equip/Weapon/WeaponBase.h"
#include "Game/GamePlay/Equip/Weapon/WeaponPropertySObj.h"
#include "Game/GamePlay/Misc/GameHelper.h"
#include "Game/GamePlay/Misc/Manager/InputMgr.h"
#include "Game/MyFramework/Core/EventCode.h"
#include "Game/UI/UICtl/InputControllerUI.h"

namespace Dunvark {

namespace {

constexpr float OpeningSeconds = 0.2f;
constexpr float HitMarkerSeconds = 0.125f;  // to move out, and again to fade
constexpr float HitMarkerReach = 30;        // canvas units

std::optional<WeaponType> TypeOf(Ref<WeaponBase> weapon) {
    if (!weapon || !weapon->weaponProperty) return std::nullopt;
    return weapon->weaponProperty->weaponType;
}

// Multiplies the opening speed, not the final size, which the current size range still limits.
float GrowFactor(std::optional<WeaponType> type) {
    if (type == WeaponType::Launcher) return 5;
    if (type == WeaponType::SniperRifle) return 3;
    return type == WeaponType::ShotGun ? 2 : 1.5f;
}

Tween BurstOut(const Image& piece, Vec2 direction) {
    Rect& rect = Rect::Of(piece.GetNode());
    // Back to the centre first, since the last burst left the piece at its far end.
    rect.SetPosition(Vec2(0));
    return TweenProperty(rect, &Rect::Position, &Rect::SetPosition, direction * HitMarkerReach, HitMarkerSeconds)
        .Eased(Ease::Linear);
}

}  // namespace

REGISTER_COMPONENT(CrosshairAnimation);

void CrosshairAnimation::DeclareFields(Fields& fields) {
    FIELD(GenericWeaponCrossHairSprites);
    FIELD(LauncherWeaponCrossHairSprites);
    FIELD(ShotGunWeaponCrossHairSprites);
    FIELD(VehicleCrossHairSprites);
    FIELD(AirVehicleCrossHairSprites);
    FIELD(crosshairFadeSmooth);
    FIELD(crosshairSizeAddSmooth);
    FIELD(crosshairSizeSubSmooth);
}

void CrosshairAnimation::OnCreate() {
    ui = GetNode().GetInParents<InputControllerUI>();
    // Gives the on-foot look something to fall back on before any weapon has been reported.
    beforeEnterVehicleCrossHairSprites = GenericWeaponCrossHairSprites;
    // These three are added once, at creation, while the shot and hit events are added on
    // enabling.
    forLife_.Add(EventCode::OnPlayerDead, this, &CrosshairAnimation::OnPlayerDead);
    forLife_.Add(EventCode::OnVehicleDriveStateChange, this, &CrosshairAnimation::OnVehicleDriveStateChange);
    forLife_.Add(EventCode::OnSetCurUseWeapon, this, &CrosshairAnimation::OnCrossHairChange);
}

void CrosshairAnimation::OnEnable() {
    whileEnabled_.Add(EventCode::OnWeaponFire, this, &CrosshairAnimation::OnWeaponFire);
    whileEnabled_.Add(EventCode::OnPlayerHitEnemy, this, &CrosshairAnimation::OnPlayerHitEnemy);
}

void CrosshairAnimation::OnFrame() {
    if (!ui) return;
    FadeForAim();
    Spread();
    Colour();
}

// Leaving passes no weapon and false, which leads to the remembered on-foot sprites.
void CrosshairAnimation::OnVehicleDriveStateChange(bool entering) { OnCrossHairChange({}, entering); }

void CrosshairAnimation::OnCrossHairChange(Ref<WeaponBase> weapon, bool isInVehicle) {
    if (isInVehicle) {
        if (GameHelper::IsDriveTank_Player()) return Use(VehicleCrossHairSprites, VehicleSizes);
        // Vehicles that are neither tank nor aircraft share the generic sprites, but still take
        // the vehicle sizes.
        return Use(GameHelper::IsDriveAirPlane_Player() ? AirVehicleCrossHairSprites : GenericWeaponCrossHairSprites,
                   VehicleSizes);
    }
    const std::optional<WeaponType> type = TypeOf(weapon);
    if (!type) return Show(beforeEnterVehicleCrossHairSprites);

    // Only this path remembers its sprites. Vehicle sets go straight to Use, so the on-foot set
    // survives the ride.
    const auto useOnFoot = [this](const SpriteSet& sprites, SizeRange sizes) {
        beforeEnterVehicleCrossHairSprites = sprites;
        Use(sprites, sizes);
    };
    switch (*type) {
        case WeaponType::Launcher: return useOnFoot(LauncherWeaponCrossHairSprites, LauncherSizes);
        case WeaponType::ShotGun: return useOnFoot(ShotGunWeaponCrossHairSprites, ShotGunSizes);
        default: return useOnFoot(GenericWeaponCrossHairSprites, GenericSizes);
    }
}

void CrosshairAnimation::Use(const SpriteSet& sprites, SizeRange sizes) {
    crosshairSizeMin = sizes.min;
    crosshairSizeMax = sizes.max;
    // Starts closed, which also drops any spread left from the previous weapon and keeps the size
    // inside the new range.
    crosshairSize = sizes.min;
    Show(sprites);
}

std::array<Ref<Image>, 5> CrosshairAnimation::Pieces() const {
    const InputControllerUIView& view = ui->view;
    // Sprite sets have to follow this order, as Show pairs them by index.
    return {view.imgUp, view.imgDown, view.imgLeft, view.imgRight, view.imgDot};
}

void CrosshairAnimation::Show(const SpriteSet& sprites) const {
    const auto pieces = Pieces();
    // A set with fewer than five sprites is ignored whole, so the old look stays rather than a
    // mixture; extra sprites are not used.
    if (sprites.size() < pieces.size()) return;
    for (size_t i = 0; i < pieces.size(); ++i) pieces[i]->sprite = sprites[i];
}

void CrosshairAnimation::OnWeaponFire(Ref<WeaponBase> weapon) {
    crosshairSizeGrowMul = GrowFactor(TypeOf(weapon));
    // Set anew rather than added to, so rapid fire holds the crosshair open but it starts to close
    // 0.2 s after the last shot.
    crosshairSizeTimer = OpeningSeconds;
}

void CrosshairAnimation::OnPlayerDead() {
    // Cleared before recolouring, and done at once instead of waiting for the next frame.
    GameHelper::IsRayCheckHitEnemy = false;
    Colour();
}

void CrosshairAnimation::FadeForAim() {
    const float rate = InputMgr::Instance().GetKey_Aim() ? -crosshairFadeSmooth : crosshairFadeSmooth;
    // One value from 0 to 1 drives both opacity and scale, so the crosshair shrinks away while
    // aiming and grows back afterwards. At a smoothing of 10 either way takes 0.1 s.
    crosshairFadeVar = Clamp01(crosshairFadeVar + rate * Time().Delta());
    ui->view.cgCrosshairSize->SetAlpha(crosshairFadeVar);
    ui->view.cgCrosshairSize->GetNode().SetLocalScale(Vec3(crosshairFadeVar));
}

void CrosshairAnimation::Spread() {
    crosshairSizeTimer = std::max(0.0f, crosshairSizeTimer - Time().Delta());
    // Opens while the shot's timer runs and closes otherwise. A launcher opens at 5 times the base
    // speed, a shotgun at 2; closing ignores the weapon.
    const float rate = crosshairSizeTimer > 0 ? crosshairSizeAddSmooth * crosshairSizeGrowMul : -crosshairSizeSubSmooth;
    crosshairSize = std::clamp(crosshairSize + rate * Time().Delta(), crosshairSizeMin, crosshairSizeMax);
    Rect::Of(ui->view.cgCrosshairSize->GetNode()).SetSize(Vec2(crosshairSize));
}

void CrosshairAnimation::Colour() const {
    for (const Ref<Image> piece : Pieces()) piece->color = InputControllerUI::AimColor();
}

void CrosshairAnimation::OnPlayerHitEnemy() {
    // Tests and sets the flag in one go: hits that land while the pieces still fly out are
    // dropped, so the burst is not restarted halfway.
    if (std::exchange(isCrosshairMoving, true)) return;
    const InputControllerUIView& view = ui->view;
    // A fade still running from the last hit would pull the opacity down again after it is set to
    // 1.
    tweenHitMarkerFade.Kill();
    view.cgHitMarkerSize->SetAlpha(1);
    BurstOut(*view.imgHitMarker1, {0, -1});
    BurstOut(*view.imgHitMarker2, {0, 1});
    BurstOut(*view.imgHitMarker3, {1, 0});
    // All four pieces take the same time, so the end of this one stands for them all.
    BurstOut(*view.imgHitMarker4, {-1, 0}).OwnedBy(*this).OnComplete([this] { FadeHitMarker(); });
}

void CrosshairAnimation::FadeHitMarker() {
    // Cleared as the fade begins, not when it ends, so a hit during the fade starts a new burst.
    // Undisturbed, the marker lasts 0.125 + 0.125 = 0.25 s.
    isCrosshairMoving = false;
    tweenHitMarkerFade = TweenFade(*ui->view.cgHitMarkerSize, 0, HitMarkerSeconds).Eased(Ease::Linear);
}

}  // namespace Dunvark
