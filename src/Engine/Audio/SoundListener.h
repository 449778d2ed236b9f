#pragma once

#include "Engine/Scene/Component.h"

namespace Dunvark {

/// The ears. Of several, the one enabled last hears; without any, positional sounds are heard from where the last was.
class SoundListener : public EngineComponent {
public:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace Dunvark
