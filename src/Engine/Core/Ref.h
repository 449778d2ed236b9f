#pragma once

#include <concepts>
#include <cstdint>
#include <stdexcept>
#include <type_traits>
#include <typeinfo>

namespace Dunvark {

class Referable;

/// A place in the table of live objects. The generation tells its successive tenants apart; 0 is never used.
struct Handle {
    uint32_t index = 0;
    uint32_t generation = 0;

    bool operator==(const Handle&) const = default;
};

/// Base of everything a Ref can point to. Main thread only.
class Referable {
public:
    Referable();
    Referable(const Referable&) = delete;
    Referable& operator=(const Referable&) = delete;
    virtual ~Referable();

    Handle GetHandle() const { return handle_; }
    /// Unique among all objects that ever lived in this process; a key for maps, never an order.
    uint64_t InstanceId() const { return uint64_t{handle_.generation} << 32 | handle_.index; }

    /// Null once the object is gone.
    static Referable* Resolve(Handle handle) {
        const Slot& slot = slots_[handle.index];
        return slot.generation == handle.generation ? slot.object : nullptr;
    }

private:
    struct Slot {
        Referable* object;
        uint32_t generation;
        uint32_t nextFree;
    };

    // Plain data, so that references in statics stay safe to read while the process starts and ends.
    static constexpr uint32_t Capacity = 1 << 20;
    static Slot slots_[Capacity];
    static uint32_t slotsUsed_;
    static uint32_t firstFree_;

    Handle handle_;
};

/// Thrown when an empty Ref is used.
class EmptyReference : public std::logic_error {
public:
    using std::logic_error::logic_error;
};

[[noreturn]] void ThrowEmptyReference(const std::type_info& type);

/// A weak reference that reads as empty once its target is gone. T is a Referable or an interface of one.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}

    template <std::derived_from<T> U>
    Ref(U* target) {
        if constexpr (std::is_base_of_v<Referable, U>) {
            if (target) handle_ = target->GetHandle();
        } else if (const auto* referable = dynamic_cast<const Referable*>(target)) {
            handle_ = referable->GetHandle();
        }
    }

    template <class U>
    requires(!std::is_same_v<U, T> && std::is_convertible_v<U*, T*>) Ref(const Ref<U>& other)
        : handle_(other.GetHandle()) {}

    /// Null when empty. Use the pointer at once; never store it.
    T* Get() const {
        if constexpr (std::is_base_of_v<Referable, T>) {
            return static_cast<T*>(Referable::Resolve(handle_));
        } else {
            return dynamic_cast<T*>(Referable::Resolve(handle_));
        }
    }

    T& operator*() const {
        T* target = Get();
        if (!target) ThrowEmptyReference(typeid(T));
        return *target;
    }
    T* operator->() const { return &**this; }
    explicit operator bool() const { return Referable::Resolve(handle_) != nullptr; }

    /// The same target as another type; empty when it is not one.
    template <class U>
    Ref<U> As() const {
        return dynamic_cast<U*>(Referable::Resolve(handle_));
    }

    Handle GetHandle() const { return handle_; }

    /// All empty references are equal.
    friend bool operator==(const Ref& a, const Ref& b) {
        return Referable::Resolve(a.handle_) == Referable::Resolve(b.handle_);
    }

private:
    Handle handle_;
};

template <class T>
Ref(T*) -> Ref<T>;

}  // namespace Dunvark
