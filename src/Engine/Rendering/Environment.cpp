/*
 * Keeps the scene's list of enabled environments in the order of enabling, with the newest at the
 * back.
 */
#include "Engine/Rendering/Environment.h"

#include "Engine/Core/Fields.h"
#include "Engine/Rendering/Graphics.h"
#include "Engine/Rendering/Private/RenderScene.h"
#include "Engine/Scene/Node.h"

namespace Dunvark {

REGISTER_COMPONENT(Environment);

void Atmosphere::DeclareFields(Fields& fields) {
    FIELD(sunDirection);
    FIELD(sunColor);
    FIELD(sunStrength);
    FIELD(skyLight);
    FIELD(groundLight);
    FIELD(zenithColor);
    FIELD(horizonColor);
    FIELD(clouds);
    FIELD(hazeStart);
    FIELD(hazeEnd);
    FIELD(shadowDistance);
}

void Environment::OnEnable() { Graphics().Scene().environments.emplace_back(this); }

// Removes this one wherever it stands, so the others keep their order and an earlier one can move
// up to the back.
void Environment::OnDisable() { std::erase(Graphics().Scene().environments, Ref(this)); }

}  // namespace Dunvark
