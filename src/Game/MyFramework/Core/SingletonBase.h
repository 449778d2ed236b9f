#pragma once

namespace Dunvark {

/// Gives a manager one instance for the life of the process, made on first use.
template <class T>
class SingletonBase {
public:
    SingletonBase(const SingletonBase&) = delete;
    SingletonBase& operator=(const SingletonBase&) = delete;

    static T& Instance() {
        // Never destroyed, so that it may be used while the engine shuts down.
        static T* const instance = new T;
        return *instance;
    }

protected:
    SingletonBase() = default;
    ~SingletonBase() = default;
};

}  // namespace Dunvark
