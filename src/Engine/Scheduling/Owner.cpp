/*
 * Logs the exception being handled in the name of an owner. A component gets it rethrown inside
 * its own Guard; for other owners the message is put together here.
 */
#include "Engine/Scheduling/Owner.h"

#include "Engine/Core/Log.h"
#include "Engine/Scene/Node.h"

namespace Dunvark {
namespace {

std::string DescribeCurrentException() {
    try {
        // Rethrows to learn the type, which works only while a catch block is active.
        throw;
    } catch (const std::exception& error) {
        return error.what();
    } catch (...) {
        return "unknown exception";
    }
}

}  // namespace

void Owner::LogCurrentException() const {
    const Referable* object = Referable::Resolve(handle_);
    if (const auto* component = dynamic_cast<const Component*>(object)) {
        component->Guard([] { throw; });
    } else {
        const auto* node = dynamic_cast<const Node*>(object);
        Log::Error("{}: {}", node ? node->Path() : "scheduled work", DescribeCurrentException());
    }
}

}  // namespace Dunvark
