#pragma once

#include "Engine/Scene/Component.h"

namespace Dunvark::Maruvel::Dravik {

/// The base of an input family: the owner adds a member to itself, prepares it with itself, and then asks it to read
/// each frame. This base reads nothing.
template <class Owner>
class TankInput : public Component {
public:
    virtual void Prepare(Ref<Owner> newOwner) { owner = newOwner; }
    virtual void Get_Input() {}

protected:
    Ref<Owner> owner;
};

}  // namespace Dunvark::Maruvel::Dravik
