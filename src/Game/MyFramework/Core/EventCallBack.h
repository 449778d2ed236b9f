#pragma once

#include <functional>
#include <string>
#include <typeinfo>

#include "Engine/Core/Ref.h"

namespace Dunvark {

/// A callback without its static type. Two are equal when they call the same method of the same object.
class AnyEventCallBack {
public:
    /// The EventCallBack that this was made as.
    const std::type_info& Type() const { return *type_; }
    /// `arguments` points to each argument in turn, and they must be of the callback's types. Does nothing once the
    /// target is gone.
    void Call(const void* const* arguments) const { call_(arguments); }

    bool operator==(const AnyEventCallBack& other) const {
        return target_ == other.target_ && method_ == other.method_;
    }

protected:
    AnyEventCallBack() = default;

    const std::type_info* type_ = nullptr;
    std::function<void(const void* const*)> call_;
    Handle target_;
    std::string method_;  ///< the bytes of the pointer to the method
};

/// A method of an object that takes `Args`, by value or by const reference.
template <class... Args>
class EventCallBack : public AnyEventCallBack {
public:
    template <class Target, class Method>
    EventCallBack(Target* target, Method method) {
        type_ = &typeid(EventCallBack);
        target_ = target->GetHandle();
        method_.assign(reinterpret_cast<const char*>(&method), sizeof method);
        call_ = [target = Ref<Target>(target), method](const void* const* arguments) {
            if (target) Invoke(*target, method, arguments, std::index_sequence_for<Args...>());
        };
    }

private:
    template <class Target, class Method, size_t... Index>
    static void Invoke(Target& target, Method method, [[maybe_unused]] const void* const* arguments,
                       std::index_sequence<Index...>) {
        std::invoke(method, target, *static_cast<const Args*>(arguments[Index])...);
    }
};

template <class Target, class Owner, class... Params>
EventCallBack(Target*, void (Owner::*)(Params...)) -> EventCallBack<std::decay_t<Params>...>;
template <class Target, class Owner, class... Params>
EventCallBack(Target*, void (Owner::*)(Params...) const) -> EventCallBack<std::decay_t<Params>...>;

}  // namespace Dunvark
