#pragma once

#include "Game/GamePlay/AI/AIVehicle.h"

namespace Dunvark {

class HeliRotorController;
class RigidBody;
class SoundSource;

/// The AI's helicopter: its agent carries it at a fixed height, and only its wreck is moved by physics.
class AIHeliAir_OccupyMode final : public AIVehicle {
public:
    AIHeliAir_OccupyMode();

    void DeclareFields(Fields& fields) override;
    void OnCreate() override;
    void OnFrame() override;
    /// Keeps the wreck spinning.
    void OnPhysicsStep() override;

private:
    static constexpr float BasicMoveSpeed = 5;  ///< m/s; also gives the full tilt and engine note
    static constexpr int SalvoesPerLoad = 8;

    bool AdvanceFireTimer() override;
    void TakeShot(Ref<CharacterBase> target) override;
    void BreakUp() override;

    void OnCannonWeaponFire(const CharacterBase& target);
    void SetRotorSpeed(float speed) const;
    void EnableDeadFallPhysics();

    void InitEngineAudio();
    void UpdateEngineAudio() const;
    /// Tilts the model with its motion and bobs it.
    void UpdateHeliVisualEffects();
    void TiltModel();
    void BobModel();

    Ref<ParticleSystem> cannonFireVfxLeft;
    Ref<ParticleSystem> cannonFireVfxRight;
    Ref<Node> cannonMuzzleTransLeft;
    Ref<Node> cannonMuzzleTransRight;
    AssetRef<SoundClip> heliDeadSound;
    Ref<RigidBody> deathFallRigidbody;
    Ref<SoundSource> airAs;
    Ref<HeliRotorController> mainRotorController;
    Ref<HeliRotorController> subRotorController;
    Ref<HeliRotorController> subRotorController2;
    Ref<Node> heliModelTrans;

    float cannonFireTimer = 0;  ///< s
    Magazine cannonMag_{.capacity = SalvoesPerLoad};
    Vec3 heliModelOriginalLocalPos{0};
    float currentTiltX = 0;           ///< degrees
    float currentTiltZ = 0;           ///< degrees
    float bobTimer = 0;               ///< s
    float bobPhaseOffset = 0;         ///< radians
    float deadFallStoredYawSign = 0;  ///< 0 until it falls
    bool engineAudioReady = false;
    float enginePitchOffset = 0;
};

}  // namespace Dunvark
