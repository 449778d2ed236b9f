/*
 * Registers the weapon tuning as an asset type and declares its members as named fields. The list
 * repeats the struct's data members one for one, so a member added to the struct needs a line here
 * as well.
 */
#include "Game/GamePlay/Equip/Weapon/WeaponPropertySObj.h"

#include "Engine/Assets/AssetStore.h"
#include "Engine/Audio/SoundClip.h"

namespace Dunvark {

REGISTER_ASSET(WeaponPropertySObj);

void WeaponPropertySObj::DeclareFields(Fields& fields) {
    FIELD(weaponName);
    FIELD(damage);
    FIELD(maxMag);
    // The magazine is part of this total: with 120 here and a maxMag of 30, a full magazine leaves
    // 90 in reserve.
    FIELD(maxTotalBullets);
    FIELD(singleShotBulletCount);
    FIELD(bulletSpreadAngle);
    FIELD(aimBulletSpreadAngleMul);
    // At 600 a minute, one shot follows another after 60 / 600 = 0.1 s.
    FIELD(bulletShotPerMin);
    FIELD(notAimFireCrossFadeTime);
    FIELD(aimFireCrossFadeTime);
    FIELD(camFovAimSmooth);
    FIELD(aimPosOffsetSmooth);
    FIELD(aimInputSmooth);
    FIELD(fireRecoilDelayTime);
    FIELD(fireOnRunningDelayTime);
    FIELD(camBaseFov);
    FIELD(fireSoundVolumeMul);
    FIELD(fireSoundHearRange);
    FIELD(fireSoundPitchRange);
    FIELD(maxBulletHitDis);
    // Grades, not metres per second: 1 gives 10 m/s, 2 gives 60 and 3 gives 110.
    FIELD(tracerSpeed);
    FIELD(useGravity);
    FIELD(applyStrobeOffset);
    FIELD(aimSmoothCurve);
    FIELD(fireSoundClip);
    FIELD(reloadSoundClip);
    FIELD(bulletCanHitLayer);
    FIELD(aiBulletCanHitLayer);
    FIELD(weaponType);
    FIELD(weaponIndexType);
    FIELD(fireMode);
    FIELD(enableRecoil);
    FIELD(isConstantRecoil);
    FIELD(aimRecoilReduceMul);
    FIELD(recoilXMul);
    FIELD(recoilYMul);
    FIELD(constantRecoil);
    FIELD(recoilPatternArray);
    FIELD(notAimPosOffset);
    FIELD(ironSightAimPosOffset);
    FIELD(reddotSquareAimPosOffset);
    FIELD(reddotCircleAimPosOffset);
    FIELD(reddotHoloAimPosOffset);
    FIELD(acogX2AimPosOffset);
    FIELD(sniperX6AimPosOffset);
    FIELD(changeAttachmentNodePos);
    FIELD(changeAttachmentNodeEuler);
    FIELD(standingLocation);
    FIELD(standingRotation);
    FIELD(aimingLocation);
    FIELD(aimingRotation);
    FIELD(vaultHandPos);
    FIELD(vaultHandEuler);
    FIELD(hookFlyingHandPos);
    FIELD(hookFlyingHandEuler);
    FIELD(supportFireModeList);
    FIELD(supportAimSightTypeList);
}

}  // namespace Dunvark
