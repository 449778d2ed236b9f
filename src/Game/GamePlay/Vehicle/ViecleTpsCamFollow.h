#pragma once

#include "Engine/Core/LayerMask.h"
#include "Engine/Core/Math.h"
#include "Engine/Scene/Component.h"

namespace Dunvark {

struct SettingSaveData;

/// Moves its node, a vehicle's camera, round the vehicle. Angles are degrees and lengths metres.
class ViecleTpsCamFollow final : public Component {
public:
    Ref<Node> followTarget;  ///< without one the camera stands still
    Vec2 rotate{0};          ///< yaw, and pitch (positive lowers the camera); at a yaw of 90 it looks along z
    float rotateSpeed = 1.25f;
    float moveSpeed = 15;  ///< 1/s
    float maxY = 20;
    float minY = -25;
    float defaultAngle = 180;
    float radius = 9;
    float height = 2.5f;
    LayerMask CheckColLayer;

    void DeclareFields(Fields& fields) override;
    void OnEnable() override;
    void OnStart() override;
    void OnLateFrame() override;
    void OnDisable() override;

    void InitCamView();
    /// Jumps behind the vehicle, keeping the pitch of the last ride.
    void InitCamViewAlignedToVehicleForward(Ref<Node> vehicleForwardSource);
    void RecordOnExit() { lastRotateAngleRecord = rotate; }
    void OnSettingDataSaved(const SettingSaveData& settings);

private:
    struct Pose {
        Vec3 position;
        Quat rotation;
    };

    Pose WantedPose() const;
    Vec3 PulledBeforeObstacles(Vec3 pivot, Vec3 position) const;
    void Turn(Vec2 input);
    float Sensitivity() const;

    Pose shown_{Vec3(0), NoRotation};
    Vec2 lastRotateAngleRecord{0};
    float globalSensitivity = 1;
    float tankNotAimSensitivity = 1;
    float tankAimSensitivity = 1;
    float heliAirNotAimSensitivity = 1;
    float heliAirAimSensitivity = 1;
};

}  // namespace Dunvark
