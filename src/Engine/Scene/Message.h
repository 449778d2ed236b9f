#pragma once

#include <any>
#include <string_view>

namespace Dunvark {

/// A named call to every component of a subtree, for senders that do not know the receivers' types.
struct Message {
    std::string_view name;
    std::any argument;

    /// Throws when the argument is of another type.
    template <class T>
    const T& Argument() const {
        return std::any_cast<const T&>(argument);
    }
};

}  // namespace Dunvark
