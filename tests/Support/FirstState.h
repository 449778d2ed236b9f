#pragma once

#include <functional>

namespace Dunvark {

/// The state that the code under test keeps for the whole process, in statics and in singletons that outlive every
/// engine, and the ways to bring it back to what a new process has. A test program adds the ways for its own code from
/// the initializer of a static, which runs before main and so before any test; EngineTest brings all of it back before
/// its engine starts and again after it stops, so that every test finds it fresh, in any order in one process.
namespace FirstState {

/// Returns true, for the initializer that calls it.
bool Add(std::function<void()> restore);

/// Keeps the value that each variable has now, its first one when this runs before main, and gives it back.
template <class... Variables>
bool Keep(Variables&... variables) {
    (Add([&variables, first = variables] { variables = first; }), ...);
    return true;
}

/// Only while no engine runs.
void Restore();

}  // namespace FirstState
}  // namespace Dunvark
