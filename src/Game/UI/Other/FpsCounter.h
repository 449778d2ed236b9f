#pragma once

#include "Engine/Scene/Component.h"

namespace Dunvark {

/// Writes the frame rate into the text on its node.
class FpsCounter : public Component {
public:
    bool showFps = true;

    void DeclareFields(Fields& fields) override;
    void OnFrame() override;

private:
    float deltaTime = 0;  ///< s, smoothed
};

}  // namespace Dunvark
