/*
 * Builds the services as one block of members, publishes the block's address in a file-wide
 * pointer and steps the services through a frame. The free accessors look that pointer up on each
 * call, so code reaches a service without being handed a reference. A frame takes in time and
 * input first, then runs physics, the world's steps and animation, then sound and drawing, and
 * leaves destruction and scene work for last.
 */
#include "Engine/Engine.h"

#include <stdexcept>

#include "Engine/Animation/AnimationSystem.h"
#include "Engine/Assets/AssetStore.h"
#include "Engine/Audio/Mixer.h"
#include "Engine/Core/Clock.h"
#include "Engine/Core/DataDir.h"
#include "Engine/Core/KeyValueStore.h"
#include "Engine/Core/Random.h"
#include "Engine/Host/Application.h"
#include "Engine/Host/Display.h"
#include "Engine/Host/Private/LocalAdverts.h"
#include "Engine/Host/Private/LocalStore.h"
#include "Engine/Host/Private/TouchStandIn.h"
#include "Engine/Input/InputState.h"
#include "Engine/Navigation/Private/NavSystem.h"
#include "Engine/Physics/Private/BodySimulation.h"
#include "Engine/Physics/Private/PhysicsWorld.h"
#include "Engine/Rendering/Effects/Effect.h"
#include "Engine/Rendering/Graphics.h"
#include "Engine/Scene/SceneLoader.h"
#include "Engine/Scene/World.h"
#include "Engine/Scheduling/Private/Scheduler.h"
#include "Engine/Widgets/PointerRouter.h"
#include "Engine/Widgets/WidgetSystem.h"

namespace Dunvark {
namespace {

Engine::Services* current = nullptr;

/// Publishes the services while they are built and until the last of them is gone.
struct Publication {
    // Throws before it assigns, so a second engine leaves the first one's pointer as it was. The
    // destructor does not run for a constructor that threw, so the failed attempt does not clear
    // the pointer either.
    explicit Publication(Engine::Services* services) {
        if (current) throw std::logic_error("an engine is running already");
        current = services;
    }
    Publication(const Publication&) = delete;
    ~Publication() { current = nullptr; }
};

// Turns a call made before or after the engine's life into an exception instead of a null
// dereference.
Engine::Services& Current() {
    if (!current) throw std::logic_error("no engine is running");
    return *current;
}

}  // namespace

/// A service may use those above it while it is built and destroyed.
struct Engine::Services {
    explicit Services(EngineOptions given) : options(std::move(given)) {}

    // Members are built in the order they are declared and destroyed in reverse, so this one must
    // stay first. The accessors then work in the constructors and destructors of all the members
    // below it.
    Publication publication{this};
    EngineOptions options;
    // Reads `options`, so it must stay below it, and `saves` needs the finished path in turn.
    std::filesystem::path dataDir = options.dataDir.empty() ? DefaultDataDir() : options.dataDir;
    KeyValueStore saves{dataDir};
    Clock clock;
    Random random{options.seed};
    Application application{options.editor};
    InputState input;
    Display display{options.display};
    AssetStore assets{options.assetRoots};
    Mixer mixer{options.sound};
    std::vector<Ref<Effect>> effects;
    AnimationSystem animations;
    WidgetSystem widgets;
    NavSystem navigation;
    TouchStandIn touchStandIn;
    GraphicsSystem graphics;
    PointerRouter pointers;
    Scheduler scheduler;
    LocalStore store;
    LocalAdverts adverts;
    PhysicsWorld physics;
    BodySimulation bodies;
    World world;
    SceneLoader scenes;
};

// If a service throws while it is built, those already built are destroyed and the pointer is
// cleared, so another engine can be made afterwards.
Engine::Engine(EngineOptions options) : services_(std::make_unique<Services>(std::move(options))) {}

// The world shuts down while every service still exists. The services go after that, from `scenes`
// back up to the publication.
Engine::~Engine() { services_->world.Shutdown(); }

void Engine::RunFrame(float realSeconds) {
    Services& s = *services_;
    s.clock.BeginFrame(realSeconds);
    // In window mode this sends keys, mouse and touches to Input(), so it comes before the input
    // begins its frame.
    s.display.PollEvents();
    s.input.BeginFrame(s.clock.UnscaledDelta());
    s.touchStandIn.RunFrame();
    s.world.Steps().RunStarts();
    s.pointers.RouteFrame();
    RunPhysicsSteps();
    s.world.Steps().Run(Step::Frame);
    s.navigation.RunFrame(s.clock.Delta());
    s.scheduler.RunFrame();
    s.animations.Animate();
    s.world.Steps().Run(Step::Late);
    // Runs after the late step, so whatever that step changed is in place when the limbs are
    // solved.
    s.animations.SolveLimbs();
    s.mixer.Update(s.clock.UnscaledDelta());
    s.graphics.Draw();
    s.scheduler.RunEndOfFrame();
    s.world.FlushDestruction();
    s.scenes.EndFrame();
}

// The clock decides how many steps a frame gets, which may be none. Interpolation follows the loop
// and so runs once a frame, even when no step was due.
void Engine::RunPhysicsSteps() {
    Services& s = *services_;
    while (s.clock.NextPhysicsStep()) {
        s.bodies.BeginStep();
        s.world.Steps().Run(Step::Physics);
        s.bodies.Simulate();
        s.physics.ReportZones();
        s.scheduler.RunPhysicsStep();
    }
    s.bodies.Interpolate();
}

// Like the accessors below, this throws when no engine is running. The reference dies with the
// engine, so do not keep it for longer.
const std::filesystem::path& DataDir() { return Current().dataDir; }
KeyValueStore& Saves() { return Current().saves; }
Clock& Time() { return Current().clock; }
Random& Rng() { return Current().random; }
Application& App() { return Current().application; }
InputState& Input() { return Current().input; }
Display& Screen() { return Current().display; }
Scheduler& CurrentScheduler() { return Current().scheduler; }
StoreService& Store() { return Current().store; }
AdvertService& Adverts() { return Current().adverts; }
AssetStore& Assets() { return Current().assets; }
Mixer& Audio() { return Current().mixer; }
AnimationSystem& Animations() { return Current().animations; }
std::vector<Ref<Effect>>& RunningEffects() { return Current().effects; }
NavSystem& CurrentNavSystem() { return Current().navigation; }
PointerRouter& Pointers() { return Current().pointers; }
WidgetSystem& Widgets() { return Current().widgets; }
GraphicsSystem& Graphics() { return Current().graphics; }
PhysicsWorld& Physics() { return Current().physics; }
BodySimulation& Bodies() { return Current().bodies; }
SceneLoader& Scenes() { return Current().scenes; }
World& CurrentWorld() { return Current().world; }

}  // namespace Dunvark
