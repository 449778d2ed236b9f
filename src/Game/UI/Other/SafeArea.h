#pragma once

#include "Engine/Host/Display.h"
#include "Engine/Scene/Component.h"
#include "Engine/Widgets/Area.h"

namespace Dunvark {

class Rect;

/// Keeps a panel clear of notches and system bars.
class SafeArea : public Component {
public:
    bool ConformX = true;  ///< fit the left and right edges
    bool ConformY = true;
    bool Logging = false;

    void DeclareFields(Fields& fields) override;
    void OnCreate() override;
    void OnFrame() override { Refresh(); }

    /// `area` is in pixels. Moves no anchor on a screen smaller than a pixel, which a minimised window may report.
    void Apply(Area area);

private:
    void Refresh();

    Ref<Rect> Panel;
    Area LastSafeArea;
    Vec2 LastScreenSize{0};
    ScreenOrientation LastOrientation = ScreenOrientation::AutoRotation;
};

}  // namespace Dunvark
