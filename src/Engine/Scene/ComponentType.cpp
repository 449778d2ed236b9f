#include "Engine/Scene/ComponentType.h"

#include <deque>

namespace Dunvark {
namespace {

// A deque, so that a type keeps its address while others register.
std::deque<ComponentType>& Registry() {
    static std::deque<ComponentType> types;
    return types;
}

}  // namespace

const ComponentType* ComponentType::Find(std::string_view name) {
    for (const ComponentType& type : Registry()) {
        // Data names a class without the namespaces it is nested in.
        if (std::string_view(type.name).substr(type.name.rfind(':') + 1) == name || type.name == name) return &type;
    }
    return nullptr;
}

const ComponentType& ComponentType::Register(ComponentType type) {
    type.index = Registry().size();
    return Registry().emplace_back(std::move(type));
}

}  // namespace Dunvark
