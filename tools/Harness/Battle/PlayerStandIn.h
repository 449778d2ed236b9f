#pragma once

namespace Dunvark {

class MatchController;

/// The harness's player only stands at his spawn point, yet he fills a place in his team, which then fields one
/// fighter fewer than the other. An AI soldier of his team fills that place for him; it returns after each death as
/// every AI soldier does, and its deaths cost troops as his would. Nothing when his team is not short.
void FieldPlayerStandIn(MatchController& match);

}  // namespace Dunvark
