/*
 * Checks how rigid bodies answer to pushes, limits, teleports, interpolation and contacts. Nodes
 * made by the fixture carry a probe that records contact messages and can run a test's own code
 * during a physics step or a contact. A test places bodies, sets velocities or hooks, runs frames,
 * and then compares motion and records with values worked out by hand. Frames are one fixed step
 * long unless a test picks a shorter one to look between steps.
 */
#include <functional>

#include "Engine/Core/Clock.h"
#include "Engine/Physics/BoxShape.h"
#include "Engine/Physics/CapsuleShape.h"
#include "Engine/Physics/Contact.h"
#include "Engine/Physics/RigidBody.h"
#include "Engine/Physics/SphereShape.h"
#include "Engine/Scene/Instantiate.h"
#include "Support/EngineTest.h"
#include "Support/Near.h"

namespace Dunvark {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

// Keeps a copy of each entering contact but just a count of the rest. It must be on a node before
// the physics runs, or early messages would be missed.
struct BodyProbe : Component, IContactListener {
    std::vector<Contact> enters;
    int stays = 0;
    int leaves = 0;
    // Both hooks start as empty lambdas, since calling a std::function that holds nothing throws.
    std::function<void()> onEnter = [] {};
    std::function<void()> onStep = [] {};

    void OnPhysicsStep() override { onStep(); }
    void OnContactEnter(const Contact& contact) override {
        enters.push_back(contact);
        // Runs after the contact has been stored, so a hook may look at enters.back() to learn
        // what was hit.
        onEnter();
    }
    void OnContactStay(const Contact&) override { ++stays; }
    void OnContactLeave(const Contact&) override { ++leaves; }
};
REGISTER_COMPONENT(BodyProbe);

class RigidBodyTest : public EngineTest {
protected:
    // With a frame as long as a step, RunFrames(n) can be read as n physics steps in the tests
    // below.
    RigidBodyTest() { frameSeconds = Clock::FixedDelta; }

    static Node& AddNode(Vec3 position) {
        // The temporary node is a pattern; the copy that Instantiate makes is what lives on after
        // this line.
        Node& node = *Instantiate(Node("Thing"), position, NoRotation);
        node.Add<BodyProbe>();
        return node;
    }
    static Node& AddBlock(Vec3 position, Vec3 size) {
        Node& node = AddNode(position);
        node.Add<BoxShape>()->SetSize(size);
        return node;
    }
    /// Weightless and without drag.
    static RigidBody& AddBall(Vec3 position, float radius = 0.5f) {
        Node& node = AddNode(position);
        node.Add<SphereShape>()->SetRadius(radius);
        // The reference is good for as long as the node lives. A test that destroys the node has
        // to hold a Ref instead.
        RigidBody& body = *node.Add<RigidBody>();
        body.SetGravity(false);
        body.SetAngularDrag(0);
        return body;
    }
    // Dereferences without a check, so the node must have come from AddNode or one of the helpers
    // built on it.
    static BodyProbe& ProbeOf(const Node& node) { return *node.Get<BodyProbe>(); }
    static BodyProbe& ProbeOf(const RigidBody& body) { return ProbeOf(body.GetNode()); }
};

TEST_F(RigidBodyTest, EachKindOfPushActsOnceInTheBodysAxes) {
    RigidBody& body = AddBall({0, 0, 0});
    body.SetMass(4);
    // A quarter turn about y carries the body's own z axis onto world x, which is why a local push
    // along z shows up as speed along x.
    body.MoveRotation(FromEuler({0, 90, 0}));
    // For a push of 100 on a mass of 4 in a step of 0.02 s: a force gives 100 / 4 * 0.02 = 0.5, an
    // acceleration 100 * 0.02 = 2, an impulse 100 / 4 = 25, and a velocity change the full 100.
    for (const auto& [push, speed] :
         {std::pair{Push::Force, 0.5f}, {Push::Acceleration, 2}, {Push::Impulse, 25}, {Push::VelocityChange, 100}}) {
        body.SetVelocity(Vec3(0));
        body.AddLocalForce({0, 0, 100}, push);
        // Three steps for one push: a force that was not cleared after its step would reach 1.5
        // here.
        RunFrames(3);
        EXPECT_THAT(body.Velocity(), IsNear({speed, 0, 0}));
    }
}

TEST_F(RigidBodyTest, SpinsFromAnOffCentrePushWithinItsLimits) {
    RigidBody& body = AddBall({0, 0, 0});
    // An impulse of 0.5 along z at an arm of 1 m along -x gives a turning impulse of 0.5 about +y.
    // The spin is read with no frame in between, so impulses must take effect at once.
    body.AddForceAt({0, 0, 0.5f}, {-1, 0, 0}, Push::Impulse);
    EXPECT_THAT(body.AngularVelocity(), IsNear({0, 3, 0}));

    body.SetMaxAngularSpeed(2);
    // True means locked. Gravity then pulls on a locked y and the torque below on a locked x turn,
    // so neither may show in the results.
    body.SetFrozen({.moveY = true, .turnX = true});
    body.SetGravity(true);
    body.SetDrag(1);
    body.AddTorque({50, 0, 0});
    RunSeconds(1);
    EXPECT_THAT(body.AngularVelocity(), IsNear({0, 2, 0}));
    // The earlier impulse left 0.5 m/s on a mass of 1, and a drag of 1 over one second leaves 0.5
    // / e, about 0.18.
    EXPECT_THAT(body.Velocity(), IsWithin(0.01f, Vec3(0, 0, 0.5f * std::exp(-1.0f))));

    body.SetAngularDrag(Infinity);
    RunFrames(2);
    EXPECT_EQ(body.AngularVelocity(), Vec3(0));
}

TEST_F(RigidBodyTest, APooledBodyIsHiddenPlacedAndLaunchedInOneGo) {
    RigidBody& body = AddBall({0, 0, 0});
    Node& node = body.GetNode();
    body.SetKinematic(true);
    RunFrames(2);
    node.SetActive(false);
    node.SetPosition({5, 5, 5});
    body.SetKinematic(false);
    // Set while the node is hidden, and must still hold when it is shown. The impulse that follows
    // adds 20 m/s along z, so one second carries the body from (5, 5, 5) to (15, 5, 25).
    body.SetVelocity({10, 0, 0});
    node.SetActive(true);
    body.AddForce({0, 0, 20}, Push::Impulse);
    RunSeconds(1);
    EXPECT_THAT(node.Position(), IsWithin(0.5f, Vec3(15, 5, 25)));
}

TEST_F(RigidBodyTest, ANestedBodyFollowsTeleportsButNotSimulatedMotion) {
    RigidBody& child = AddBall({0, 3, 0});
    RigidBody& parent = AddBall({0, 0, 0});
    child.GetNode().SetParent(&parent.GetNode());
    parent.SetInterpolated(true);
    parent.SetVelocity({5, 0, 0});
    // Frames shorter than a step make the interpolated parent's node move between steps too. None
    // of these moves may drag the child along, whereas the teleport below must carry it by the
    // same 7 m.
    frameSeconds = 1.0f / 144;
    RunSeconds(1);
    EXPECT_THAT(child.GetNode().Position(), IsNear({0, 3, 0}));

    parent.Teleport(parent.GetNode().Position() + Vec3(0, 0, 7), NoRotation);
    RunSeconds(1);
    EXPECT_THAT(child.GetNode().Position(), IsNear({0, 3, 7}));
}

TEST_F(RigidBodyTest, InterpolationStaysEvenWhileTheNodeIsTurnedEveryStep) {
    RigidBody& body = AddBall({0, 0, 0});
    Node& node = body.GetNode();
    body.SetInterpolated(true);
    body.SetVelocity({0, 0, 45});
    // Turning the node by hand in each step must not count as a teleport, which would break the
    // smooth motion between steps.
    ProbeOf(body).onStep = [&] { node.SetRotation(node.Rotation() * FromEuler({1, 0, 0})); };
    frameSeconds = 1.0f / 144;
    // Lets a few steps go by first, so that there are earlier poses to blend between.
    RunFrames(10);
    for (int i = 0; i < 50; ++i) {
        const Vec3 before = node.Position();
        const float pitch = node.Euler().x;
        RunFrames(1);
        EXPECT_THAT(node.Position() - before, IsNear({0, 0, 45 * frameSeconds}));
        // One degree per step at 50 steps a second is 50 degrees a second, about 0.35 per frame.
        // The whole run stays below some 22 degrees, well away from where Euler angles flip.
        EXPECT_NEAR(node.Euler().x - pitch, 50 * frameSeconds, 0.02f);
    }
}

TEST_F(RigidBodyTest, BothSidesHearOfALandingOnce) {
    Node& ground = AddBlock({0, -0.5f, 0}, {20, 1, 20});
    Node& crate = AddNode({0, 5.5f, 0});
    // The shape sits on a child while the body is on the crate itself, so that the contact's shape
    // and its body node can be told apart below.
    const Ref<BoxShape> shape = crate.AddChild("Shell").Add<BoxShape>();
    const Ref<RigidBody> body = crate.Add<RigidBody>();
    RunSeconds(3);
    ASSERT_EQ(ProbeOf(crate).enters.size(), 1u);
    ASSERT_EQ(ProbeOf(ground).enters.size(), 1u);
    const Contact& landing = ProbeOf(crate).enters[0];
    EXPECT_THAT(landing.normal, IsWithin(0.01f, Axis::Up));
    EXPECT_NEAR(landing.point.y, 0, 0.11f);
    // A fall of 5 m ends at the root of 2 * 9.81 * 5, about 9.9 m/s. The product is positive
    // because the velocity is the other side's as seen from this one, and the normal points from
    // the other towards this one.
    EXPECT_NEAR(Dot(landing.relativeVelocity, landing.normal), 9.9f, 0.2f);
    const Contact& blow = ProbeOf(ground).enters[0];
    EXPECT_EQ(blow.other.Get(), shape.Get());
    EXPECT_EQ(blow.otherBodyNode.Get(), &crate);
    EXPECT_THAT(blow.normal, IsNear(-landing.normal));
    // The fall takes about 1 s of the 3, and the 2 s left at 50 steps a second make some 99 stays.
    EXPECT_NEAR(ProbeOf(crate).stays, 99, 3);
    EXPECT_NEAR(crate.Position().y, 0.5f, 0.02f);

    body->SetVelocity({0, 5, 0});
    RunFrames(5);
    EXPECT_EQ(ProbeOf(crate).leaves, 1);
    EXPECT_EQ(ProbeOf(ground).leaves, 1);
}

TEST_F(RigidBodyTest, AShellReportsWhatItMeetsInTheStepItGetsThereAndNeverPasses) {
    // At 175 m/s a step covers 3.5 m, far more than the 0.2 m thickness of the blocks, so a plain
    // step could jump right over them.
    constexpr float StepLength = 175 * Clock::FixedDelta;
    for (int lane = 0; lane < 60; ++lane) {
        SCOPED_TRACE(lane);
        const Vec3 start(static_cast<float>(lane) * 10, 0, 0);
        // Growing by 0.113 m a lane, the range puts the impact at a different point within the
        // step each time. The targets are offset by 0.1 or 0.5 m so that the near face lies
        // exactly at this range.
        const float range = 4 + static_cast<float>(lane) * 0.113f;
        Node& target = lane % 3 == 0 ? AddBlock(start + Vec3(0, 0, range + 0.1f), {4, 4, 0.2f})
                                     : AddNode(start + Vec3(0, 0, range + 0.5f));
        if (lane % 3 != 0) target.Add<CapsuleShape>();
        if (lane % 3 == 2) target.Add<RigidBody>()->SetKinematic(true);
        RigidBody& shell = AddBall(start, 0.1f);
        shell.SetContinuous(true);
        int steps = 0;
        int stepOfImpact = 0;
        // Counts the steps in which the shell still flies. At a range of 4 m, 4 / 3.5 rounds up to
        // 2, so the contact has to come by the second step and not one later.
        ProbeOf(shell).onStep = [&] { steps += SqrLength(shell.Velocity()) > 0; };
        ProbeOf(shell).onEnter = [&] { stepOfImpact = steps; };
        shell.SetVelocity({0, 0, 175});
        RunFrames(6);

        ASSERT_EQ(ProbeOf(shell).enters.size(), 1u);
        EXPECT_LE(stepOfImpact, std::ceil(range / StepLength));
        const Contact& impact = ProbeOf(shell).enters[0];
        EXPECT_THAT(impact.point, IsWithin(0.05f, start + Vec3(0, 0, range)));
        EXPECT_THAT(impact.relativeVelocity, IsNear({0, 0, -175}));
        EXPECT_LT(shell.Position().z, range);
        // The hooks refer to this lane's local counters. A shell left active would run them in
        // later lanes, when those are gone.
        shell.GetNode().SetActive(false);
    }
}

TEST_F(RigidBodyTest, AShellPassesWhatItIgnores) {
    Node& owner = AddBlock({0, 0, 2}, {4, 4, 0.2f});
    RigidBody& shell = AddBall({0, 0, 0}, 0.1f);
    shell.GetNode().Get<Shape>()->Ignore(*owner.Get<Shape>());
    shell.SetContinuous(true);
    shell.SetVelocity({0, 0, 175});
    // Four steps of 3.5 m take it to 14 m, well past the block at 2 m.
    RunFrames(4);
    EXPECT_GT(shell.Position().z, 10);
    EXPECT_TRUE(ProbeOf(shell).enters.empty());
}

TEST_F(RigidBodyTest, BodiesMayHideAndDestroyEachOtherInAContact) {
    RigidBody& first = AddBall({0, 0, 0});
    RigidBody& second = AddBall({0, 0, 2});
    // Touches the second ball from the start, 1 m apart with radii of 0.5. That gives the second
    // ball its first contact, and the blow from the first ball its second.
    RigidBody& bystander = AddBall({0, 0, 3});
    first.SetVelocity({0, 0, 10});
    const Ref<Node> firstNode = &first.GetNode();
    // The ball hides and destroys itself inside its own contact message. The second ball must
    // still get its message about the same blow, with the velocity intact, whichever is told
    // first.
    ProbeOf(first).onEnter = [&] {
        firstNode->SetActive(false);
        firstNode->Destroy();
    };
    ProbeOf(second).onEnter = [&] {
        if (ProbeOf(second).enters.back().otherBodyNode == firstNode) bystander.GetNode().Destroy();
    };
    RunSeconds(1);
    // The Ref turns false once the node is gone, which is why it is held here in place of a
    // reference.
    EXPECT_FALSE(firstNode);
    ASSERT_EQ(ProbeOf(second).enters.size(), 2u);
    EXPECT_THAT(ProbeOf(second).enters[1].relativeVelocity, IsNear({0, 0, 10}));
}

TEST_F(RigidBodyTest, AKinematicMoverShovesButDoesNotFling) {
    AddBlock({0, -1, 0}, {50, 1, 50});
    RigidBody& ball = AddBall({0, 0, 2});
    ball.SetGravity(true);
    RigidBody& mover = AddBall({0, 0, 0});
    mover.SetKinematic(true);
    for (int i = 0; i < 40; ++i) {
        // A tenth of a metre per step is 5 m/s, but the one jump of 0.6 m would be 30 m/s. The two
        // have been touching since about the tenth step, so the ball would take on that speed if
        // it were passed on in full.
        mover.GetNode().SetPosition(mover.Position() + Vec3(0, 0, i == 20 ? 0.6f : 0.1f));
        RunFrames(1);
        EXPECT_LT(Length(ball.Velocity()), 5);
    }
    EXPECT_FALSE(ProbeOf(mover).enters.empty());
    EXPECT_GT(ball.Position().z, 3);
}

TEST_F(RigidBodyTest, RefusesWhatIsNotANumber) {
    RigidBody& body = AddBall({1, 2, 3});
    const Vec3 bad(std::nanf(""));
    const std::function<void()> abuses[] = {
        [&] { body.SetVelocity(bad); },    [&] { body.AddForceAt(Axis::Up, bad); },
        [&] { body.AddLocalTorque(bad); }, [&] { body.SetMass(bad.x); },
        [&] { body.MovePosition(bad); },   [&] { body.GetNode().SetPosition(bad); },
    };
    for (const auto& abuse : abuses) {
        abuse();
        // Gives a bad value that slipped through two steps to spoil the position.
        RunFrames(2);
        EXPECT_THAT(log.TakeErrors(), ElementsAre(HasSubstr("Thing")));
        EXPECT_THAT(body.GetNode().Position(), IsNear({1, 2, 3}));
    }
}

}  // namespace
}  // namespace Dunvark
