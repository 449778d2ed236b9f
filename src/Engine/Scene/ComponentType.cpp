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
        if (type.name == name) return &type;
    }
    return nullptr;
}

const ComponentType& ComponentType::Register(ComponentType type) { return Registry().emplace_back(std::move(type)); }

}  // namespace Dunvark
