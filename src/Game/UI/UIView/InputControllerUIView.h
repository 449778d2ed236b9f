/*
 * Holds the typed references to the HUD's widgets, filled by one Bind call. The soldier and the
 * vehicles have control sets of their own, while the kill feed, crosshair, hit markers and top
 * edge are listed apart from both. The headings only divide the list for reading; binding runs
 * straight through them, so a field's place matters across groups as well.
 */
#pragma once

#include "Engine/Core/Ref.h"

namespace Dunvark {

class Button;
class Image;
class Node;
class OpacityGroup;
class Rect;
class Slider;
class Text;
// Used for the joystick areas, whose names begin with img although they are not Images.
class TouchArea;

/// The HUD's widgets, in the order of its template's bind list.
struct InputControllerUIView {
    // Has to run before a field is used, as nothing else here sets them.
    void Bind(const Node& screen);

    // On foot.
    Ref<Rect> rectSoldierCtlRoot;
    Ref<Rect> rectSoldierUIAlphaBg;
    Ref<Rect> rectRightJoystick;
    Ref<Rect> rectRightStick;
    Ref<TouchArea> imgLeftStickyJoystickArea;
    Ref<TouchArea> imgRightStickyJoystickArea;
    Ref<Rect> rectLeftJoyStickOffset;
    Ref<Image> imgLeftJoystick;
    Ref<Image> imgLeftStick;
    Ref<Rect> rectBottomBtnBg;
    Ref<Rect> rectFixVehicleHpRate;
    Ref<Image> imgFixVehicleHpRateBar;
    // Each of the three slots is a button, an icon and an ammo text, in that order.
    Ref<Button> btnChangeWeapon1;
    Ref<Image> imgWeaponIcon1;
    Ref<Text> tmpWeapon1Ammo;
    Ref<Button> btnChangeWeapon2;
    Ref<Image> imgWeaponIcon2;
    Ref<Text> tmpWeapon2Ammo;
    Ref<Button> btnChangeWeapon3;
    Ref<Image> imgWeaponIcon3;
    Ref<Text> tmpWeapon3Ammo;
    Ref<Button> btnSpecialWeapon;
    Ref<Image> imgSpecialWeapon;
    Ref<Text> tmpSpecialWeaponCount;
    Ref<Image> imgSpecialWeaponCD;
    Ref<Rect> rectPlayerStateBg;
    // Delay comes before Bar here, and again for the tank and the helicopter.
    Ref<Image> imgPlayerHpDelay;
    Ref<Image> imgPlayerHpBar;
    Ref<Rect> rectLeftBtnBg;
    Ref<Button> btnRunLeft;
    Ref<Button> btnShotLeft;
    Ref<Rect> rectRightBtnBg;
    Ref<Button> btnShot;
    Ref<Button> btnJump;
    Ref<Button> btnAim;
    Ref<Button> btnCrouch;
    Ref<Button> btnReload;
    Ref<Rect> rectSpecialWeaponBg;
    Ref<Button> btnUseHook;
    Ref<Image> imgCancelHookMark;
    Ref<Button> btnUseVehicleFix;
    Ref<Button> btnGrenade;
    Ref<Text> tmpGrenadeCount;
    Ref<Button> btnChangeAttachment;
    Ref<Button> btnDriveVehicle;

    // In a vehicle.
    Ref<Rect> rectVehicleCtlRoot;
    Ref<Rect> rectVehicleCtlBg;
    // These mirror the soldier's sticks but are separate widgets, so a change to one set does not
    // reach the other.
    Ref<Rect> rectRightJoystickVehicle;
    Ref<Rect> rectRightStickVehicle;
    Ref<TouchArea> imgLeftStickyJoystickAreaVehicle;
    Ref<TouchArea> imgRightStickyJoystickAreaVehicle;
    Ref<Rect> rectVehicleJoyStick;
    Ref<Image> imgLeftJoystickVehicle;
    Ref<Image> imgLeftStickVehicle;

    // The tank.
    Ref<Rect> rectVehicleTankCtls;
    Ref<Rect> rectVehicleTankCtlLeft;
    Ref<Rect> rectVehicleTankCtlRight;
    Ref<Button> btnTankStop;
    Ref<Button> btnTankAim;
    Ref<Button> btnTankFireCannon;
    Ref<Button> btnExitTank;
    Ref<Button> btnTankReload;
    // Cannon and gun each take a button, an ammo text and a selection image.
    Ref<Button> btnChangeTankCannon;
    Ref<Text> tmpTankCannonAmmo;
    Ref<Image> imgSelectTankCannon;
    Ref<Button> btnChangeTankGun;
    Ref<Text> tmpTankGunAmmo;
    Ref<Image> imgSelectTankGun;
    Ref<Image> imgTankHpDelay;
    Ref<Image> imgTankHpBar;

    // The helicopter.
    Ref<Rect> rectVehicleHeliAirCtls;
    Ref<Rect> rectHeliAirCtlRight;
    Ref<Button> btnHeliAirAim;
    Ref<Button> btnHeliAirFireCannon;
    Ref<Button> btnExitHeliAir;
    Ref<Button> btnHeliAirReload;
    Ref<Slider> slHeliAirForce;
    Ref<Button> btnAddHighHeliAirHeight;
    Ref<Button> btnSubHighHeliAirHeight;
    Ref<Text> tmpHeliAirMaxHeight;
    Ref<Button> btnAddHeliAirForce;
    Ref<Button> btnSubHeliAirForce;
    Ref<Text> tmpCurHeliAirForce;
    // The button is named for a missile and the two fields after it for a cannon, but they stand
    // in the same button, text, image order as the tank's weapons.
    Ref<Button> btnChangeHeliAirMissile;
    Ref<Text> tmpHeliAirCannonAmmo;
    Ref<Image> imgSelectHeliAirCannon;
    Ref<Image> imgHeliAirHpDelay;
    Ref<Image> imgHeliAirHpBar;

    // The kill feed.
    Ref<Rect> rectKillEnemyInfoBg;
    Ref<Rect> rectKillInfoCell;
    Ref<Rect> rectKillInfoCache;
    Ref<Text> tmpAddScore;
    Ref<Rect> rectKillInfoCellsLayout;

    // The middle of the screen.
    Ref<Rect> rectCrosshairBg;
    Ref<OpacityGroup> cgCrosshairSize;
    // Each of the four sides is a Rect and then its Image, in the order up, down, left, right; the
    // dot has an Image alone.
    Ref<Rect> rectCrosshairUpBg;
    Ref<Image> imgUp;
    Ref<Rect> rectCrosshairDownBg;
    Ref<Image> imgDown;
    Ref<Rect> rectCrosshairLeftBg;
    Ref<Image> imgLeft;
    Ref<Rect> rectCrosshairRightBg;
    Ref<Image> imgRight;
    Ref<Image> imgDot;
    Ref<Rect> rectHitMarkerBg;
    Ref<OpacityGroup> cgHitMarkerSize;
    // The four markers repeat the Rect and Image pairs of the crosshair.
    Ref<Rect> rectHitMarker1Bg;
    Ref<Image> imgHitMarker1;
    Ref<Rect> rectHitMarker2Bg;
    Ref<Image> imgHitMarker2;
    Ref<Rect> rectHitMarker3Bg;
    Ref<Image> imgHitMarker3;
    Ref<Rect> rectHitMarker4Bg;
    Ref<Image> imgHitMarker4;
    Ref<Rect> rectVehicleMidMarks;
    Ref<Rect> rectTankMidItems;
    Ref<Image> imgTankReloadMark;
    Ref<Image> imgTankAimMark;
    Ref<Rect> rectDamageDirBg;
    Ref<Image> imgDamageIndicator;
    Ref<Rect> rectDamageIndicatorCache;
    Ref<Rect> rectDamageIndicatorParent;

    // The top edge.
    Ref<Rect> rectTopLeft;
    Ref<Button> btnPause;
    Ref<Rect> rectPlayerBattleInfo;
    Ref<Text> tmpKD;
    Ref<Text> tmpTotalScore;
    Ref<Rect> rectTopMId;
    Ref<Image> imgActionMarkCell;
    Ref<Rect> rectPlayerActionMarkBg;
};

}  // namespace Dunvark
