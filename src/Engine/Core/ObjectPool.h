#pragma once

#include <algorithm>
#include <functional>
#include <stdexcept>
#include <utility>
#include <vector>

namespace Dunvark {

/// Keeps idle objects for reuse, last in first out. `T` is a handle, such as Ref<Node>. Objects that are out
/// of the pool are not tracked, and destroying the pool runs no action: call Clear for that.
template <class T>
class ObjectPool {
public:
    using Action = std::function<void(const T&)>;

    /// Only `create` is required.
    struct Settings {
        std::function<T()> create;
        Action onGet;                    ///< prepares an object that is handed out, a new one too
        Action onRelease;                ///< prepares an object that is taken back
        Action onDestroy;                ///< disposes of an object that is not kept
        size_t maxIdle = 10000;          ///< an object released beyond this many is destroyed
        bool checkDoubleReturn = false;  ///< makes Release search the idle objects and throw on a repeat
    };

    explicit ObjectPool(Settings settings) : settings_(std::move(settings)) {}

    T Get() {
        T object = idle_.empty() ? settings_.create() : TakeIdle();
        Run(settings_.onGet, object);
        return object;
    }

    void Release(T object) {
        if (settings_.checkDoubleReturn && std::find(idle_.begin(), idle_.end(), object) != idle_.end()) {
            throw std::logic_error("the object is in its pool already");
        }
        Run(settings_.onRelease, object);
        if (idle_.size() < settings_.maxIdle) {
            idle_.push_back(std::move(object));
        } else {
            Run(settings_.onDestroy, object);
        }
    }

    /// Destroys the idle objects.
    void Clear() {
        for (const T& object : std::exchange(idle_, {})) Run(settings_.onDestroy, object);
    }

    size_t IdleCount() const { return idle_.size(); }

private:
    static void Run(const Action& action, const T& object) {
        if (action) action(object);
    }

    T TakeIdle() {
        T object = std::move(idle_.back());
        idle_.pop_back();
        return object;
    }

    Settings settings_;
    std::vector<T> idle_;
};

}  // namespace Dunvark
