/*
 * Moves a component through its life cycle. SetEnabled and TearDown change a flag and leave it to
 * Sync to compare the wanted state with created_ and running_ and run the callbacks that are due.
 * Destroy only queues the component with its world.
 */
#include "Engine/Scene/Component.h"

#include "Engine/Core/Log.h"
#include "Engine/Scene/World.h"

namespace Dunvark {

void Component::SetEnabled(bool enabled) {
    enabled_ = enabled;
    // Before its creation the component is still waiting for its turn in an activation.
    if (created_) Sync();
}

void Component::Destroy() {
    if (node_->world_) node_->world_->doomedComponents_.emplace_back(this);
}

void Component::LogCurrentException() const {
    try {
        // Rethrowing needs an exception in flight, so this may be called only from a catch block,
        // as Guard does.
        throw;
    } catch (const std::exception& exception) {
        Log::Error("{} ({}): {}", node_->Path(), type_->name, exception.what());
    } catch (...) {
        Log::Error("{} ({}): unknown exception", node_->Path(), type_->name);
    }
}

void Component::Sync() {
    if (!created_ && !tornDown_ && node_->IsActive()) {
        // Set before the callback, so that a SetEnabled inside OnCreate cannot create twice.
        created_ = true;
        Guard([this] { OnCreate(); });
    }
    const bool shouldRun = enabled_ && !tornDown_ && node_->IsActive();
    if (shouldRun == running_) return;
    running_ = shouldRun;
    if (running_) {
        node_->world_->Steps().Add(*this);
        Guard([this] { OnEnable(); });
    } else {
        node_->world_->Steps().Remove(*this);
        Guard([this] { OnDisable(); });
    }
}

void Component::TearDown() {
    if (tornDown_) return;
    // Set first, so that Sync disables a running component and never creates a new one.
    tornDown_ = true;
    Sync();
    if (created_) Guard([this] { OnDestroy(); });
}

}  // namespace Dunvark
