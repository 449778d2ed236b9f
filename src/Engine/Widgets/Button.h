/*
 * A control whose whole response to a click is a signal.
 */
#pragma once

#include "Engine/Widgets/Control.h"

namespace Dunvark {

class Button final : public Control {
public:
    Signal<> onClick;

private:
    void Operate(PointerAction, const PointerEvent&) override;
};

}  // namespace Dunvark
