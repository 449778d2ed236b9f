/*
 * Passes each setting to the Fields object by member name, so a setting added to the struct needs
 * its own line here.
 */
#include "Game/Save/SettingSaveData.h"

#include "Engine/Core/Fields.h"

namespace Dunvark {

void SettingSaveData::DeclareFields(Fields& fields) {
    FIELD(BgmVolume);
    FIELD(SfxVolume);
    FIELD(UISfxVolume);
    FIELD(GlobalVolume);
    FIELD(GlobalSensitivity);
    FIELD(NotAimSensitivity);
    FIELD(Mulx1AimSensitivity);
    FIELD(Mulx2AimSensitivity);
    FIELD(Mulx6AimSensitivity);
    FIELD(TankNotAimSensitivity);
    FIELD(TankAimSensitivity);
    FIELD(HeliAirNotAimSensitivity);
    FIELD(HeliAirAimSensitivity);
    // NormalizeSettingData leaves this and DmgNumState as they are.
    FIELD(LanguageType);
    FIELD(QualityIdx);
    FIELD(DmgNumState);
    FIELD(MaxFps);
    FIELD(RenderScale);
}

}  // namespace Dunvark
