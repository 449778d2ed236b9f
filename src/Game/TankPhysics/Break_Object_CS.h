#pragma once

#include "Engine/Assets/AssetRef.h"
#include "Engine/Physics/Contact.h"
#include "Engine/Scene/Component.h"
#include "Engine/Scene/Template.h"

namespace Dunvark::Maruvel::Dravik {

/// A prop that breaks when something solid enters its zone: a moment later its broken version stands in its place.
class Break_Object_CS : public Component, public IContactListener {
public:
    AssetRef<Template> brokenObject;
    float lagTime = 1;  ///< s
    bool isLiving = true;

    void DeclareFields(Fields& fields) override;
    void OnZoneEnter(Shape& other) override;

private:
    void Break();
};

}  // namespace Dunvark::Maruvel::Dravik
