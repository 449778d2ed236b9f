#pragma once

#include <array>
#include <memory>
#include <string>
#include <string_view>

#include "Engine/Core/TypeName.h"
#include "Engine/Scene/Component.h"

namespace Dunvark {

/// What the engine knows of a component class.
struct ComponentType {
    std::string name;
    std::unique_ptr<Component> (*make)();
    std::array<bool, StepCount> hasStep;
    bool watchesMoves;
    bool isEngineComponent;
    /// The order in which the class registered, from 0.
    size_t index = 0;

    template <class T>
    static const ComponentType& Of() {
        using Inherited = void (Component::*)();
        static const ComponentType& type = Register({
            .name = TypeName(typeid(T)),
            .make = []() -> std::unique_ptr<Component> { return std::make_unique<T>(); },
            .hasStep = {!std::is_same_v<decltype(&T::OnPhysicsStep), Inherited>,
                        !std::is_same_v<decltype(&T::OnFrame), Inherited>,
                        !std::is_same_v<decltype(&T::OnLateFrame), Inherited>},
            .watchesMoves = !std::is_same_v<decltype(&T::OnMoved), Inherited>,
            .isEngineComponent = std::is_base_of_v<EngineComponent, T>,
        });
        return type;
    }

    /// Null for a name that no class registered.
    static const ComponentType* Find(std::string_view name);

private:
    static const ComponentType& Register(ComponentType type);
};

}  // namespace Dunvark

/// Lets templates name the class. Goes once into the class's source file, inside the namespace.
#define REGISTER_COMPONENT(Class) \
    [[maybe_unused]] static const ::Dunvark::ComponentType& registered##Class = ::Dunvark::ComponentType::Of<Class>()
