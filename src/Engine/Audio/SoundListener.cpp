/*
 * Joins the back of the mixer's list when enabled and leaves it when disabled, so the newest stays
 * last.
 */
#include "Engine/Audio/SoundListener.h"

#include "Engine/Audio/Mixer.h"
#include "Engine/Scene/ComponentType.h"

namespace Dunvark {

REGISTER_COMPONENT(SoundListener);

void SoundListener::OnEnable() { Audio().listeners_.emplace_back(this); }

void SoundListener::OnDisable() { std::erase(Audio().listeners_, Ref(this)); }

}  // namespace Dunvark
