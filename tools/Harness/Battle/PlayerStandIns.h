#pragma once

namespace Dunvark {

class MatchController;

// The harness's player only stands at his spawn point, yet he fills a place in his team and its vehicles, so that
// it fields a soldier, a tank and a helicopter fewer than the other. AI units of his team fill those places for him;
// they return as every AI unit does, and their deaths cost troops as his would.

/// At the match's start. Nothing when his team is not short.
void FieldSoldierStandIn(MatchController& match);
/// At the match's start and after each of the occupation's rounds of new vehicles: a vehicle for each one of his
/// team's that is missing, counting his own as missing.
void FieldVehicleStandIns(MatchController& match);

}  // namespace Dunvark
