/*
 * Exercises the cache that ResMgr keeps in front of the asset store. Results are remembered by
 * path until ClearRes, and that includes failures. Assets are written to disk in the middle of a
 * test to tell a remembered result from a fresh one.
 */
#include "Engine/Assets/TextAsset.h"
#include "Engine/Scene/Template.h"
#include "Game/GamePlay/Misc/Manager/ResMgr.h"
#include "Support/EngineTest.h"

namespace Dunvark {
namespace {

class ResMgrTest : public EngineTest {
protected:
    ResMgr& resources = ResMgr::Instance();
};

TEST_F(ResMgrTest, APathKeepsItsFirstResult) {
    EXPECT_FALSE(resources.LoadAndIns("Late"));
    WriteAsset("Late.template.json", "{}");
    // The asset exists by now, but the earlier miss is still remembered.
    EXPECT_FALSE(resources.LoadAndIns("Late"));
    resources.ClearRes();
    EXPECT_TRUE(resources.LoadAndIns("Late"));
    // The path already holds a template, so asking for it as text gives nothing.
    EXPECT_FALSE(resources.Load<TextAsset>("Late"));
}

TEST_F(ResMgrTest, ClearingLetsTheEngineDropWhatNothingUses) {
    WriteAsset("Note.csv", "old");
    WriteAsset("Kept.csv", "old");
    // This reference keeps the asset alive through ClearRes, while the one to Note ends with its
    // statement.
    const AssetRef<TextAsset> kept = resources.Load<TextAsset>("Kept");
    ASSERT_EQ(resources.Load<TextAsset>("Note")->text, "old");
    WriteAsset("Note.csv", "new");
    WriteAsset("Kept.csv", "new");
    resources.ClearRes();
    EXPECT_EQ(resources.Load<TextAsset>("Note")->text, "new");
    EXPECT_EQ(resources.Load<TextAsset>("Kept"), kept);
}

TEST_F(ResMgrTest, OnlyAnUncachedLoadWaits) {
    WriteAsset("Crate.template.json", "{}");
    int arrived = 0;
    const auto count = [&](Ref<Node> node) { arrived += node ? 1 : 0; };
    resources.LoadAsyncAndIns("Crate", count);
    resources.LoadAsyncAndIns("Crate", count);
    // An empty parent is not the same as none: this call delivers no node, so two of the three
    // arrive.
    resources.LoadAsyncAndIns("Crate", count, Ref<Node>());
    EXPECT_EQ(arrived, 0);
    RunFrames(2);
    EXPECT_EQ(arrived, 2);
    resources.LoadAsyncAndIns("Crate", count);
    // Now cached, the node arrives during the call, without a frame being run.
    EXPECT_EQ(arrived, 3);
}

}  // namespace
}  // namespace Dunvark
