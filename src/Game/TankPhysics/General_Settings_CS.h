#pragma once

#include <string_view>

namespace Dunvark::Maruvel::Dravik {

/// Tuning that every tank shares. The desktop values stand beside the touch ones that this game reads.
struct General_Settings_CS {
    static constexpr bool fixFrameRate = true;
    static constexpr int targetFrameRate = 60, targetFrameRateMobile = 60;
    static constexpr float fixedTimestep = 0.02f, fixedTimestepMobile = 0.02f;  ///< s
    /// Degrees for a mouse step, and for a drag across the whole screen.
    static constexpr float cameraRotationSensibility = 2.5f, cameraRotationSensibilityMobile = 720;
    static constexpr float cameraZoomSensibility = 2.5f, cameraZoomSensibilityMobile = 30;
    static constexpr float gunCameraZoomSensibility = 2, gunCameraZoomSensibilityMobile = 10;
    static constexpr float cameraAvoidMoveSpeed = 30;  ///< m/s
    static constexpr float cameraAvoidMinDist = 2;     ///< m
    static constexpr float cameraAvoidMaxDist = 30;    ///< m
    static constexpr float cameraAvoidLag = 0.1f;      ///< s
    static constexpr float aimingSensibility = 0.2f, aimingSensibilityMobile = 30;
    static constexpr std::string_view mainTextureName = "_MainTex";
};

}  // namespace Dunvark::Maruvel::Dravik
