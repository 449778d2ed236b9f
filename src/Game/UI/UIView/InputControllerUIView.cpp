/*
 * Fills the HUD's references from the screen's node. Those for the soldier, the tank, the
 * helicopter and the shared overlays are all bound by one call, whichever of them is in use at the
 * time.
 */
#include "Game/UI/UIView/InputControllerUIView.h"

#include "Engine/Widgets/Button.h"
#include "Engine/Widgets/Image.h"
#include "Engine/Widgets/OpacityGroup.h"
#include "Engine/Widgets/Rect.h"
#include "Engine/Widgets/Slider.h"
#include "Engine/Widgets/Text.h"
#include "Game/MyFramework/Core/BindTool.h"

namespace Dunvark {

// Until this has run the fields hold only what a new Ref holds, so it comes before any use of the
// view.
void InputControllerUIView::Bind(const Node& screen) {
    // The list runs in the order of the fields in the header, which is the order of the template's
    // bind list. A widget added or removed has to change at the same place in all three, or the
    // ones after it shift: leaving out btnJump here would put btnAim in its place, btnCrouch in
    // btnAim's, and so on to the end. Neighbours of one type, such as imgPlayerHpDelay and
    // imgPlayerHpBar, can be swapped without a compile error.
    BindTool::Bind(
        screen, rectSoldierCtlRoot, rectSoldierUIAlphaBg, rectRightJoystick, rectRightStick, imgLeftStickyJoystickArea,
        imgRightStickyJoystickArea, rectLeftJoyStickOffset, imgLeftJoystick, imgLeftStick, rectBottomBtnBg,
        rectFixVehicleHpRate, imgFixVehicleHpRateBar, btnChangeWeapon1, imgWeaponIcon1, tmpWeapon1Ammo,
        btnChangeWeapon2, imgWeaponIcon2, tmpWeapon2Ammo, btnChangeWeapon3, imgWeaponIcon3, tmpWeapon3Ammo,
        btnSpecialWeapon, imgSpecialWeapon, tmpSpecialWeaponCount, imgSpecialWeaponCD, rectPlayerStateBg,
        imgPlayerHpDelay, imgPlayerHpBar, rectLeftBtnBg, btnRunLeft, btnShotLeft, rectRightBtnBg, btnShot, btnJump,
        btnAim, btnCrouch, btnReload, rectSpecialWeaponBg, btnUseHook, imgCancelHookMark, btnUseVehicleFix, btnGrenade,
        tmpGrenadeCount, btnChangeAttachment, btnDriveVehicle, rectVehicleCtlRoot, rectVehicleCtlBg,
        rectRightJoystickVehicle, rectRightStickVehicle, imgLeftStickyJoystickAreaVehicle,
        imgRightStickyJoystickAreaVehicle, rectVehicleJoyStick, imgLeftJoystickVehicle, imgLeftStickVehicle,
        rectVehicleTankCtls, rectVehicleTankCtlLeft, rectVehicleTankCtlRight, btnTankStop, btnTankAim,
        btnTankFireCannon, btnExitTank, btnTankReload, btnChangeTankCannon, tmpTankCannonAmmo, imgSelectTankCannon,
        btnChangeTankGun, tmpTankGunAmmo, imgSelectTankGun, imgTankHpDelay, imgTankHpBar, rectVehicleHeliAirCtls,
        rectHeliAirCtlRight, btnHeliAirAim, btnHeliAirFireCannon, btnExitHeliAir, btnHeliAirReload, slHeliAirForce,
        btnAddHighHeliAirHeight, btnSubHighHeliAirHeight, tmpHeliAirMaxHeight, btnAddHeliAirForce, btnSubHeliAirForce,
        tmpCurHeliAirForce, btnChangeHeliAirMissile, tmpHeliAirCannonAmmo, imgSelectHeliAirCannon, imgHeliAirHpDelay,
        imgHeliAirHpBar, rectKillEnemyInfoBg, rectKillInfoCell, rectKillInfoCache, tmpAddScore, rectKillInfoCellsLayout,
        rectCrosshairBg, cgCrosshairSize, rectCrosshairUpBg, imgUp, rectCrosshairDownBg, imgDown, rectCrosshairLeftBg,
        imgLeft, rectCrosshairRightBg, imgRight, imgDot, rectHitMarkerBg, cgHitMarkerSize, rectHitMarker1Bg,
        imgHitMarker1, rectHitMarker2Bg, imgHitMarker2, rectHitMarker3Bg, imgHitMarker3, rectHitMarker4Bg,
        imgHitMarker4, rectVehicleMidMarks, rectTankMidItems, imgTankReloadMark, imgTankAimMark, rectDamageDirBg,
        imgDamageIndicator, rectDamageIndicatorCache, rectDamageIndicatorParent, rectTopLeft, btnPause,
        rectPlayerBattleInfo, tmpKD, tmpTotalScore, rectTopMId, imgActionMarkCell, rectPlayerActionMarkBg);
}

}  // namespace Dunvark
