#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "Engine/Assets/AssetRef.h"
#include "Engine/Core/Curve.h"
#include "Engine/Core/LayerMask.h"
#include "Engine/Core/Math.h"
#include "Game/GamePlay/Equip/Weapon/WeaponEnums.h"

namespace Dunvark {

class Fields;
class SoundClip;

/// The tuning of one weapon, shared by the player, the AI and the screens.
struct WeaponPropertySObj {
    static constexpr std::string_view Extension = ".weapon.json";

    std::string weaponName;  ///< also the name of the asset, the models, the shop row and the save records
    int damage = 30;         ///< of one ray before the body part's factor, or of a launcher's blast
    int maxMag = 30;
    int maxTotalBullets = 120;  ///< the magazine included
    int singleShotBulletCount = 1;
    float bulletSpreadAngle = 0.04f;  ///< the most that is added to each axis of the unit aim direction
    float aimBulletSpreadAngleMul = 0.01f;
    float bulletShotPerMin = 600;

    float notAimFireCrossFadeTime = 0.05f;  ///< s
    float aimFireCrossFadeTime = 0.05f;     ///< s
    float camFovAimSmooth = 10;             ///< 1/s
    float aimPosOffsetSmooth = 10;          ///< 1/s
    float aimInputSmooth = 4;               ///< 1/s
    float fireRecoilDelayTime = 0.2f;       ///< s after the last shot until the recoil turns back
    float fireOnRunningDelayTime = 0.35f;   ///< s after a shot without running
    float camBaseFov = 70;                  ///< degrees

    float fireSoundVolumeMul = 1;
    Vec2 fireSoundHearRange{1.5f, 150};  ///< m
    Vec2 fireSoundPitchRange{0.8f, 1};
    float maxBulletHitDis = 300;    ///< m
    int tracerSpeed = 3;            ///< a grade: 1 is 10 m/s and each further one adds 50
    bool useGravity = true;         ///< for a tracer that hits nothing
    bool applyStrobeOffset = true;  ///< a tracer starts at a random point of its path
    Curve aimSmoothCurve;           ///< its time grows by 5 a second
    AssetRef<SoundClip> fireSoundClip;
    AssetRef<SoundClip> reloadSoundClip;
    LayerMask bulletCanHitLayer;
    LayerMask aiBulletCanHitLayer;

    WeaponType weaponType = WeaponType::Meelee;
    WeaponIndexType weaponIndexType = WeaponIndexType::None;
    FireMode fireMode = FireMode::Single;  ///< at the start

    bool enableRecoil = true;
    bool isConstantRecoil = true;  ///< otherwise the pattern is used
    float aimRecoilReduceMul = 0.5f;
    float recoilXMul = 1;
    float recoilYMul = 1;
    Vec2 constantRecoil{0};                ///< pitch and yaw, degrees a frame
    std::vector<Vec2> recoilPatternArray;  ///< pitch and yaw, degrees a second, by shot of a burst; the last repeats

    // The weapon in the first-person view: local positions in metres, Euler angles in degrees.
    Vec3 notAimPosOffset{0};
    Vec3 ironSightAimPosOffset{0};
    Vec3 reddotSquareAimPosOffset{0};
    Vec3 reddotCircleAimPosOffset{0};
    Vec3 reddotHoloAimPosOffset{0};
    Vec3 acogX2AimPosOffset{0};
    Vec3 sniperX6AimPosOffset{0};
    Vec3 changeAttachmentNodePos{0};
    Vec3 changeAttachmentNodeEuler{0};
    Vec3 standingLocation{0};
    Vec3 standingRotation{0};
    Vec3 aimingLocation{0};
    Vec3 aimingRotation{0};
    Vec3 vaultHandPos{0};
    Vec3 vaultHandEuler{0};
    Vec3 hookFlyingHandPos{0};
    Vec3 hookFlyingHandEuler{0};

    std::vector<FireMode> supportFireModeList;  ///< in the order of switching
    std::vector<AimSightType> supportAimSightTypeList;

    void DeclareFields(Fields& fields);
};

}  // namespace Dunvark
