/*
 * Builds small node trees in the fixture's world and checks poses, move notices and lookups
 * against values worked out by hand. A child's world pose comes from its parent's pose and scale,
 * so the tests change the parent and read the child. Lookups start from a node or from the world,
 * and the two treat hidden nodes differently.
 */
#include "Support/EngineTest.h"

namespace Dunvark {
namespace {

using NodeTest = EngineTest;

struct IMarked {
    virtual ~IMarked() = default;
    int mark = 7;
};

struct Watcher : Component, IMarked {
    void OnMoved() override { ++moves; }
    int moves = 0;
};

struct Plain : Component {};

struct Padded {
    virtual ~Padded() = default;
    double padding[3]{};
};

/// Its IMarked lies further into the object than a Watcher's does.
struct PaddedMarker : Component, Padded, IMarked {
    // Differs from the default 7, so the lookup tests can tell which class's IMarked they were
    // given.
    PaddedMarker() { mark = 9; }
};

MATCHER_P(IsAt, expected, "") { return glm::distance(arg, expected) < 1e-4f; }

TEST_F(NodeTest, WorldPoseFollowsTheParentAndSurvivesReparenting) {
    Node& parent = world.Create("parent");
    Node& child = parent.AddChild("child");
    child.SetLocalPosition({0, 0, 1});
    EXPECT_THAT(child.Position(), IsAt(Vec3(0, 0, 1)));

    parent.SetPose({10, 0, 0}, FromEuler({0, 90, 0}));
    parent.SetLocalScale(Vec3(2));
    // Scale 2 makes the offset (0, 0, 2), the quarter turn makes it (2, 0, 0), and the parent adds
    // 10.
    EXPECT_THAT(child.Position(), IsAt(Vec3(12, 0, 0)));
    EXPECT_THAT(Vec3(child.Matrix() * Vec4(0, 0, 1, 1)), IsAt(Vec3(14, 0, 0)));

    // By default the world pose is kept, so the local values take over what the parent
    // contributed.
    child.SetParent(nullptr);
    EXPECT_THAT(child.LocalPosition(), IsAt(Vec3(12, 0, 0)));
    EXPECT_THAT(child.Forward(), IsAt(Axis::Right));
    EXPECT_THAT(child.LocalScale(), IsAt(Vec3(2)));

    child.SetParent(&parent, Keep::LocalPose);
    // The local (12, 0, 0) is doubled to 24 and turned onto -Z before the parent's 10 is added.
    EXPECT_THAT(child.Position(), IsAt(Vec3(10, 0, -24)));
    EXPECT_THROW(parent.SetParent(&child), std::logic_error);
}

TEST_F(NodeTest, AWatcherHearsOneMovePerReadOfItsPose) {
    Node& parent = world.Create("parent");
    const Ref<Watcher> watcher = parent.AddChild("child").Add<Watcher>();
    for (int reads = 1; reads <= 2; ++reads) {
        // Reading the pose arms the next notice; the two changes that follow then count as one
        // move.
        watcher->GetNode().Position();
        parent.SetLocalPosition({1, 0, 0});
        parent.SetLocalPosition({2, 0, 0});
        EXPECT_EQ(watcher->moves, reads);
    }
}

TEST_F(NodeTest, LookupsByPathTagAndInterfaceHonourHiddenNodes) {
    Node& root = world.Create("root");
    root.AddChild("arm");
    Node& arm = root.AddChild("arm");
    Node& hand = arm.AddChild("hand");
    hand.SetTag("Tool");
    const Ref<Watcher> watcher = hand.Add<Watcher>();
    arm.SetActive(false);

    // The first "arm" has no hand, so the search must go on to its namesake.
    EXPECT_EQ(root.Find("arm/hand").Get(), &hand);
    EXPECT_FALSE(world.Find("arm/hand"));
    EXPECT_EQ(world.Find("arm/hand", Hidden::Include).Get(), &hand);
    EXPECT_FALSE(world.FindWithTag("Tool"));
    EXPECT_FALSE(root.GetInChildren<IMarked>());
    EXPECT_EQ(root.GetInChildren<IMarked>(Hidden::Include)->mark, 7);
    EXPECT_EQ(hand.AddChild("finger").GetInParents<IMarked>().As<Watcher>(), watcher);

    // Leaving the hidden arm makes the hand active again, which starts its watcher.
    hand.SetParent(&root);
    hand.SetSiblingIndex(0);
    EXPECT_TRUE(watcher->IsRunning());
    EXPECT_EQ(&root.Child(0), world.FindWithTag("Tool").Get());
}

TEST_F(NodeTest, LookupsFindTheInterfaceWhereEachClassKeepsIt) {
    Node& first = world.Create("first");
    first.Add<Plain>();
    first.Add<Watcher>();
    Node& second = world.Create("second");
    second.Add<PaddedMarker>();
    Node& third = world.Create("third");
    third.Add<Plain>();
    // The second round is answered from what the first one learnt of each class.
    for (int round = 0; round < 2; ++round) {
        EXPECT_EQ(first.Get<IMarked>()->mark, 7);
        EXPECT_EQ(second.Get<IMarked>()->mark, 9);
        EXPECT_FALSE(third.Get<IMarked>());
        EXPECT_EQ(first.GetAll<Component>().size(), 2u);
        EXPECT_EQ(second.GetAll<IMarked>().size(), 1u);
    }
}

}  // namespace
}  // namespace Dunvark
