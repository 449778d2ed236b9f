#pragma once

#include "Engine/Scene/Component.h"

namespace Dunvark {

/// The menu scene's script.
class MenuScene final : public Component {
public:
    Ref<Node> ShopModelParent;     ///< where the shop and the bag show a weapon
    Ref<Node> EvrModelItemParent;  ///< the scenery, which they hide meanwhile
    Ref<Node> Armoury;             ///< takes the place of the scenery; optional

    /// Empty outside the menu scene.
    static Ref<MenuScene> Instance() { return instance; }

    void DeclareFields(Fields& fields) override;
    void OnCreate() override { instance = this; }
    void OnStart() override;

    void SetEvrModelItemActive(bool active);

private:
    static Ref<MenuScene> instance;
};

}  // namespace Dunvark
