#pragma once

namespace Dunvark {

class ContactTracker;
class SimulatedBody;

/// After a substep: takes a fast body back to the first surface on its way and notes the contact. It keeps its
/// velocity, so the solver deals with the impact in the next substep.
void StopAtFirstSurface(SimulatedBody& body, ContactTracker& contacts);

}  // namespace Dunvark
