/*
 * Opens the menu's UI, makes sure that the scene can be heard, and switches between scenery and
 * armoury.
 */
#include "Game/GamePlay/Scene/MenuScene.h"

#include "Engine/Audio/SoundListener.h"
#include "Engine/Core/Fields.h"
#include "Engine/Scene/World.h"
#include "Game/GamePlay/Misc/Manager/UIMgr.h"
#include "Game/MyFramework/Core/ToolKit.h"

namespace Dunvark {

REGISTER_COMPONENT(MenuScene);

Ref<MenuScene> MenuScene::instance;

void MenuScene::DeclareFields(Fields& fields) {
    FIELD(ShopModelParent);
    FIELD(EvrModelItemParent);
    FIELD(Armoury);
}

void MenuScene::OnStart() {
    UIMgr::Instance().OpenUI("MenuUI");
    // A listener already in the world is kept, so that no second one is added.
    if (!CurrentWorld().Get<SoundListener>()) GetNode().Add<SoundListener>();
}

void MenuScene::SetEvrModelItemActive(bool active) {
    ToolKit::SetActive(EvrModelItemParent, active);
    // Always the opposite of the scenery.
    if (Armoury) ToolKit::SetActive(Armoury, !active);
}

}  // namespace Dunvark
