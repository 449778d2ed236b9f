/*
 * Writes small scene files, asks the loader for them and steps frames to see when scenes are
 * swapped. Each scene holds an Usher, which logs its creation and destruction and can request
 * another scene from inside either callback. The tests compare that log, the node count and the
 * load's progress with what should have happened by a given frame.
 */
#include "Engine/Core/Fields.h"
#include "Engine/Scene/SceneLoader.h"
#include "Support/EngineTest.h"

namespace Dunvark {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

// Global because the loader creates the Ushers from JSON, leaving a test no chance to hand them a
// log.
std::vector<std::string> history;

struct Usher : Component {
    void DeclareFields(Fields& fields) override {
        FIELD(loadOnCreate);
        FIELD(loadOnDestroy);
        FIELD(peer);
    }
    void OnCreate() override { Note("create ", loadOnCreate); }
    void OnDestroy() override { Note("destroy ", loadOnDestroy); }

    static void Note(const char* event, const std::string& next) {
        // The name is read before any load is requested, so an entry names the scene current at
        // the time of the event.
        history.push_back(event + Scenes().CurrentName());
        if (!next.empty()) Scenes().Load(next);
    }

    std::string loadOnCreate;
    std::string loadOnDestroy;
    Ref<Node> peer;
};
REGISTER_COMPONENT(Usher);

class SceneLoaderTest : public EngineTest {
protected:
    SceneLoaderTest() { history.clear(); }

    // The fields are pasted in unquoted and unchecked, which lets a test break the JSON with "}{".
    void WriteScene(const std::string& name, const std::string& usherFields = "") {
        WriteAsset("Scenes/" + name + ".scene.json",
                   R"({"children": [{"components": {"Usher": {)" + usherFields + R"(}}}, {"name": "Peer"}]})");
    }
};

TEST_F(SceneLoaderTest, OldSceneGoesWholeFirstAndItsCallbacksMayLoad) {
    WriteScene("A", R"("loadOnCreate": "B", "loadOnDestroy": "C")");
    WriteScene("B");
    WriteScene("C", R"("peer": "../Peer")");
    world.Create("Survivor").SurviveSceneChanges();
    Scenes().Load("A");
    // Load only files a request; nothing is created until a frame runs.
    EXPECT_TRUE(history.empty());
    RunFrames(4);
    // A requests C while it is being destroyed for B, yet B still gets its turn before C.
    EXPECT_THAT(history, ElementsAre("create A", "destroy A", "create B", "destroy B", "create C"));
    // The survivor plus C's Usher node and its Peer.
    EXPECT_EQ(world.NodeCount(), 3u);
    EXPECT_EQ(world.Get<Usher>()->peer->Path(), "Peer");
}

TEST_F(SceneLoaderTest, MissingOrBrokenSceneKeepsTheCurrentOne) {
    WriteScene("Good");
    WriteScene("Dangling", R"("peer": "#Nobody")");
    WriteScene("Garbled", "}{");
    Scenes().Load("Good");
    RunFrames(1);
    for (const std::string name : {"Missing", "Dangling", "Garbled"}) {
        const auto load = Scenes().LoadInBackground(name);
        // With activation allowed, it is the failure and not the hold that keeps "Good" in place.
        load->AllowActivation();
        RunFrames(3);
        EXPECT_TRUE(load->HasFailed());
        EXPECT_THAT(log.TakeErrors(), ElementsAre(HasSubstr(name + ".scene.json")));
    }
    EXPECT_EQ(Scenes().CurrentName(), "Good");
    EXPECT_THAT(history, ElementsAre("create Good"));
}

TEST_F(SceneLoaderTest, BackgroundLoadClimbsAndHoldsUntilAllowed) {
    WriteScene("Small");
    WriteAsset("House.template.json",
               R"({"components": {"Usher": {"peer": "#Door"}}, "children": [{"name": "Door"}]})");
    WriteAsset("Scenes/Map.scene.json", R"({"children": [{"template": "House", "repeat": {"count": 5000}}]})");
    const auto replaced = Scenes().LoadInBackground("Small");
    const auto load = Scenes().LoadInBackground("Map");
    // A newer background load displaces the pending one, which then counts as failed.
    EXPECT_TRUE(replaced->HasFailed());

    RunFrames(5);
    EXPECT_GT(load->Progress(), 0);
    EXPECT_LT(load->Progress(), 0.9f);
    RunFrames(100);
    // Progress stops at 0.9 until activation is allowed, and the world stays empty meanwhile.
    EXPECT_EQ(load->Progress(), 0.9f);
    EXPECT_EQ(world.NodeCount(), 0u);

    load->AllowActivation();
    RunFrames(1);
    EXPECT_TRUE(load->IsDone());
    // 5,000 houses of two nodes each, all put in place within one frame.
    EXPECT_EQ(world.NodeCount(), 10'000u);
}

}  // namespace
}  // namespace Dunvark
