#pragma once

namespace Dunvark {

class GlWindow;

/// Empties SDL's event queue into Input() and App().
void PumpEvents(const GlWindow& window);

}  // namespace Dunvark
