#pragma once

#include <array>
#include <vector>

#include "Engine/Assets/AssetRef.h"
#include "Engine/Scene/Component.h"
#include "Engine/Scheduling/Tween.h"
#include "Game/MyFramework/Core/EventListeners.h"

namespace Dunvark {

class Image;
class InputControllerUI;
class Sprite;
class WeaponBase;

/// The HUD's crosshair, which suits the weapon, fades for aiming and opens with each shot; and its hit marker.
class CrosshairAnimation final : public Component {
public:
    using SpriteSet = std::vector<AssetRef<Sprite>>;  ///< up, down, left, right, dot

    SpriteSet GenericWeaponCrossHairSprites;
    SpriteSet LauncherWeaponCrossHairSprites;
    SpriteSet ShotGunWeaponCrossHairSprites;
    SpriteSet VehicleCrossHairSprites;
    SpriteSet AirVehicleCrossHairSprites;
    float crosshairFadeSmooth = 10;     ///< whole fades a second
    float crosshairSizeAddSmooth = 25;  ///< canvas units a second, times the weapon's factor
    float crosshairSizeSubSmooth = 75;  ///< canvas units a second

    void DeclareFields(Fields& fields) override;
    void OnCreate() override;
    void OnEnable() override;
    void OnFrame() override;
    void OnDisable() override { whileEnabled_.RemoveAll(); }
    void OnDestroy() override { forLife_.RemoveAll(); }

    void OnCrossHairChange(Ref<WeaponBase> weapon, bool isInVehicle);
    void OnWeaponFire(Ref<WeaponBase> weapon);
    void OnPlayerDead();
    void OnPlayerHitEnemy();

private:
    struct SizeRange {
        float min;  ///< canvas units
        float max;
    };

    static constexpr SizeRange GenericSizes{50, 100};
    static constexpr SizeRange LauncherSizes{10, 50};
    static constexpr SizeRange ShotGunSizes{0, 50};
    static constexpr SizeRange VehicleSizes{25, 50};

    void OnVehicleDriveStateChange(bool entering);
    void Use(const SpriteSet& sprites, SizeRange sizes);
    void Show(const SpriteSet& sprites) const;
    std::array<Ref<Image>, 5> Pieces() const;
    void FadeForAim();
    void Spread();
    void Colour() const;
    void FadeHitMarker();

    Ref<InputControllerUI> ui;
    EventListeners forLife_;
    EventListeners whileEnabled_;
    SpriteSet beforeEnterVehicleCrossHairSprites;
    float crosshairSizeMin = GenericSizes.min;  ///< canvas units
    float crosshairSizeMax = GenericSizes.max;
    float crosshairSize = GenericSizes.min;
    float crosshairSizeTimer = 0;       ///< seconds for which it goes on opening
    float crosshairSizeGrowMul = 1.5f;  ///< of the last shot
    float crosshairFadeVar = 0;
    bool isCrosshairMoving = false;  ///< the hit marker is on its way out
    Tween tweenHitMarkerFade;
};

}  // namespace Dunvark
