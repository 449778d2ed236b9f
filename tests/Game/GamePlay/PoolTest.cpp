/*
 * Checks the life of pooled effect and sound nodes: taken from a pool, played, and put back after
 * a delay or at the end of the sound. The fixture sets up both managers first, because the tests
 * look up the pool nodes by name and call GoPoolTool directly. The number of children under a pool
 * node tells whether a node has come back. Other tests cover returns at the wrong moment and the
 * choice of effect from the tag of the struck node.
 */
#include "Engine/Assets/AssetStore.h"
#include "Engine/Audio/SoundClip.h"
#include "Engine/Audio/SoundSource.h"
#include "Engine/Rendering/Effects/ParticleSystem.h"
#include "Game/GamePlay/Pools/GoPoolTool.h"
#include "Game/GamePlay/Pools/Sfx3DPoolMgr.h"
#include "Game/GamePlay/Pools/VfxPoolMgr.h"
#include "Game/GamePlay/Vehicle/IDriveVehicle.h"
#include "Game/Save/SaveHelper.h"
#include "Support/EngineTest.h"

namespace Dunvark {
namespace {

using enum GoPoolType;

struct StruckVehicle : Component, IDriveVehicle {};
REGISTER_COMPONENT(StruckVehicle);

class PoolTest : public EngineTest {
protected:
    PoolTest() {
        effects.InitPool();
        sounds.InitPool();
    }

    // An idle node is a child of its pool's node and leaves it when handed out, so the child count
    // is the number ready for use.
    int Idle(GoPoolType type) const { return world.Find("Pool_" + std::string(EnumName(type)))->ChildCount(); }

    VfxPoolMgr& effects = VfxPoolMgr::Instance();
    Sfx3DPoolMgr& sounds = Sfx3DPoolMgr::Instance();
    AssetRef<SoundClip> tone = Assets().Require<SoundClip>("Sounds/Tone");
};

TEST_F(PoolTest, EveryEffectEndsBeforeItGoesBackAndReplaysFromItsStart) {
    for (const GoPoolType type : {Vfx_ImpackDirt, Vfx_ImpackConcrete, Vfx_ImpackMetal, Vfx_ImpactBlood,
                                  Vfx_GenericExplosion, Vfx_BigExplosion}) {
        SCOPED_TRACE(EnumName(type));
        effects.SpawnImpackVfx(type, {1, 2, 3}, NoRotation);
        RunFrames(1);
        const Ref<ParticleSystem> particles = world.Get<ParticleSystem>();
        const size_t burst = particles->ParticleCount();
        EXPECT_GT(burst, 0u);
        // About 4.9 seconds in, the particles have ended but the node is still out; the next 0.2
        // seconds cross the 5 second mark at which it goes back.
        RunSeconds(4.9f);
        EXPECT_FALSE(particles->IsPlaying());
        EXPECT_EQ(Idle(type), 0);
        RunSeconds(0.2f);
        const Ref<Node> again = GoPoolTool::Get(type);
        EXPECT_EQ(again, Ref(&particles->GetNode()));
        RunFrames(1);
        // A reused effect must emit its full burst again, not carry on from its finished state.
        EXPECT_EQ(particles->ParticleCount(), burst);
        GoPoolTool::Return(type, again);
    }
}

TEST_F(PoolTest, RepeatedStaleAndLateReturnsDoNoHarm) {
    effects.SpawnImpackVfx(Vfx_ImpackDirt, Vec3(0), NoRotation);
    const Ref<Node> first = &world.Get<ParticleSystem>()->GetNode();
    GoPoolTool::Return(Vfx_ImpackDirt, first);
    GoPoolTool::Return(Vfx_ImpackDirt, first);
    EXPECT_EQ(GoPoolTool::Get(Vfx_ImpackDirt), first);
    // The double return may store the node only once, otherwise this second Get would hand the
    // same node to two users.
    EXPECT_NE(GoPoolTool::Get(Vfx_ImpackDirt), first);
    // Six seconds outlast the delayed return started by the spawn. The node has been handed out
    // again since then, so that old timer must leave it active.
    RunSeconds(6);
    EXPECT_TRUE(first->IsActive());

    GoPoolTool::Return(Vfx_ImpackDirt, first);
    const Ref<Node> survivor = GoPoolTool::Get(Vfx_ImpackMetal);
    survivor->SurviveSceneChanges();
    world.ClearScene();
    GoPoolTool::Return(Vfx_ImpackMetal, survivor);
    // The scene was cleared while this node was out, so its return is ignored and it is not
    // switched off.
    EXPECT_TRUE(survivor->IsActive());
    // The node idling in this pool went with the scene, yet Get still has to deliver a usable one.
    EXPECT_TRUE(GoPoolTool::Get(Vfx_ImpackDirt));
    GoPoolTool::ClearAllPools();
    EXPECT_FALSE(GoPoolTool::Get(Vfx_ImpackDirt));
}

TEST_F(PoolTest, TheTagChoosesTheImpact) {
    Node& node = world.Create("Hit");
    for (const auto& [tag, type] : {std::pair{"DirtItem", Vfx_ImpackDirt},
                                    {"MetalItem", Vfx_ImpackMetal},
                                    {"RedAI", Vfx_ImpactBlood},
                                    {"Untagged", Vfx_ImpackConcrete}}) {
        node.SetTag(tag);
        EXPECT_EQ(effects.GetImpactVfxByGoTag(&node), type) << tag;
    }
    node.SetTag("RedAI");
    node.Add<StruckVehicle>();
    // Being a vehicle outranks the tag: the same RedAI node gave blood before the component was
    // added.
    EXPECT_EQ(effects.GetImpactVfxByGoTag(&node), Vfx_ImpackMetal);
    EXPECT_EQ(effects.GetImpactVfxByGoTag({}), None);
}

TEST_F(PoolTest, ASoundFollowsTheSettingsAndGoesBackWhenEndedOrUnplayed) {
    sounds.PlaySfx3D(tone, Vec3(0), 1, 100, 1, 1, 0);
    // With 0 as the last argument nothing is played, and the node is back in its pool at once.
    EXPECT_EQ(Idle(AudioSfx3D), 1);

    SaveHelper::SaveSettingData({.SfxVolume = 0.5f}, false);
    sounds.PlaySfx3D(tone, Vec3(0), 1, 100, 0.5f, 0.5f, 0.5f);
    const Ref<SoundSource> source = world.Get<SoundSource>();
    // The requested 0.5 times the saved SfxVolume of 0.5 gives 0.25. Saving default settings then
    // lifts the playing source to 0.5, so volume follows the settings during playback.
    EXPECT_FLOAT_EQ(source->volume, 0.25f);
    SaveHelper::SaveSettingData({}, false);
    EXPECT_FLOAT_EQ(source->volume, 0.5f);
    // At half speed the clip lasts twice its length, so it still plays at 1.9 lengths and is back
    // in the pool shortly after 2.
    RunSeconds(tone->Length() * 1.9f);
    EXPECT_TRUE(source->IsPlaying());
    RunSeconds(tone->Length() * 0.1f + 0.2f);
    EXPECT_EQ(Idle(AudioSfx3D), 1);
}

}  // namespace
}  // namespace Dunvark
