#pragma once

namespace Dunvark::Maruvel::Dravik {

/// Tuning that every tank's camera rig shares.
struct General_Settings_CS {
    static constexpr float cameraRotationSensibilityMobile = 720;  ///< degrees for a drag across the screen
    static constexpr float cameraZoomSensibilityMobile = 30;
    static constexpr float cameraAvoidMoveSpeed = 30;  ///< m/s
    static constexpr float cameraAvoidMinDist = 2;     ///< m
    static constexpr float cameraAvoidMaxDist = 30;    ///< m
    static constexpr float cameraAvoidLag = 0.1f;      ///< s
};

}  // namespace Dunvark::Maruvel::Dravik
