/*
 * Backs GetBindComponent with an index check and error logging, so that a wrong index or kind
 * yields an empty Ref and a log entry.
 */
#include "Game/MyFramework/Core/BindTool.h"

#include "Engine/Core/Fields.h"
#include "Engine/Core/Log.h"

namespace Dunvark {

REGISTER_COMPONENT(BindTool);

void BindTool::DeclareFields(Fields& fields) { FIELD(m_BindComs); }

bool BindTool::CheckIndex(int index) const {
    const bool valid = index >= 0 && index < std::ssize(m_BindComs);
    if (!valid) Log::Error("索引无效");
    return valid;
}

void BindTool::LogWrongKind() { Log::Error("类型无效"); }

}  // namespace Dunvark
