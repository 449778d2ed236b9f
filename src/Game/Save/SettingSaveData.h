#pragma once

#include <string>

namespace Dunvark {

class Fields;

/// The player's settings. SaveHelper::NormalizeSettingData keeps them in range.
struct SettingSaveData {
    float BgmVolume = 1;
    float SfxVolume = 1;
    float UISfxVolume = 1;
    float GlobalVolume = 1;
    float GlobalSensitivity = 1;
    float NotAimSensitivity = 1;
    float Mulx1AimSensitivity = 0.9f;
    float Mulx2AimSensitivity = 0.7f;
    float Mulx6AimSensitivity = 0.5f;
    float TankNotAimSensitivity = 1;
    float TankAimSensitivity = 0.6f;
    float HeliAirNotAimSensitivity = 1;
    float HeliAirAimSensitivity = 0.6f;
    std::string LanguageType;  ///< empty until the launcher fills it
    int QualityIdx = 2;
    int DmgNumState = 1;  ///< only stored
    int MaxFps = 60;
    float RenderScale = 0.9f;

    void DeclareFields(Fields& fields);
};

}  // namespace Dunvark
