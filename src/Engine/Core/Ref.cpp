/*
 * Gives each live object a slot in a fixed table, so that handles can be checked against the
 * current tenant. Freed slots are linked through `nextFree`, with 0 as the end, and are reused
 * before new ones.
 */
#include "Engine/Core/Ref.h"

#include "Engine/Core/TypeName.h"

namespace Dunvark {

Referable::Slot Referable::slots_[Capacity];
uint32_t Referable::slotsUsed_ = 1;  // slot 0 is what an empty handle points to
uint32_t Referable::firstFree_ = 0;

Referable::Referable() {
    uint32_t index = firstFree_;
    if (index != 0) {
        firstFree_ = slots_[index].nextFree;
    } else {
        if (slotsUsed_ == Capacity) throw std::length_error("too many live objects");
        index = slotsUsed_++;
    }
    Slot& slot = slots_[index];
    slot.object = this;
    // The generation goes up with each tenant, so handles to earlier ones resolve to null.
    handle_ = {index, ++slot.generation};
}

Referable::~Referable() {
    Slot& slot = slots_[handle_.index];
    slot.object = nullptr;
    slot.nextFree = firstFree_;
    firstFree_ = handle_.index;
}

void ThrowEmptyReference(const std::type_info& type) {
    throw EmptyReference("use of an empty reference to " + TypeName(type));
}

}  // namespace Dunvark
