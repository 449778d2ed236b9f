/*
 * Shows a notice that the check has passed when the component starts.
 */
#include "Engine/Host/SecondStoreCompliance.h"

#include "Engine/Host/Private/HostPanels.h"

namespace Dunvark {

REGISTER_COMPONENT(SecondStoreCompliance);

void SecondStoreCompliance::OnStart() { ShowHostNotice("本地模拟第二商店防沉迷检查（未联网）：通过"); }

}  // namespace Dunvark
