#pragma once

#include "Engine/Scene/Component.h"

namespace Dunvark {

/// The developers' keys in a battle; they work only with `--editor`.
class GmOnGamePlay final : public Component {
public:
    void OnCreate() override;
    void OnFrame() override;

private:
    bool isEditor = false;
};

}  // namespace Dunvark
