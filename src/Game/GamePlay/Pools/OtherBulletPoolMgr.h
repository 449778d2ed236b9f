#pragma once

#include <vector>

#include "Engine/Assets/AssetRef.h"
#include "Game/MyFramework/Core/SingletonBase.h"

namespace Dunvark {

class Template;

/// Makes the pools of rockets, shells and grenades.
class OtherBulletPoolMgr : public SingletonBase<OtherBulletPoolMgr> {
public:
    void InitPool();
    /// The pools themselves go with GoPoolTool::ClearAllPools.
    void ClearPool() { templates_.clear(); }

private:
    std::vector<AssetRef<Template>> templates_;
};

}  // namespace Dunvark
