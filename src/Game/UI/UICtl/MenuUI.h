#pragma once

#include "Game/GamePlay/GameMode/GameMode.h"
#include "Game/MyFramework/Core/EventListeners.h"
#include "Game/UI/Other/UIBase.h"
#include "Game/UI/UIView/MenuUIView.h"

namespace Dunvark {

class WeaponBrowser;
struct MapCfg;
struct ShopCfg;

/// The main menu, with the battle setup, the shop, the booster cards and the starter gift.
class MenuUI final : public UIBase {
public:
    void OnOpen(const std::any& data) override;
    void OnDestroy() override;

    void SetMainMenuUIState(bool isShow);
    void OnClickBag();
    void OnClickCurrencyMarket();
    void CheckStoreUpdate();
    void InitSDK();
    void ShowLevelUpPanel(int previousLevel, int newLevel, bool isStarType);
    void OnLevelUpAfterBattleResult(int previousLevel, int newLevel);
    void OnStarUpAfterBattleResult(int previousStarCount, int newStarCount);

    // The battle setup, which writes GameHelper::CurGameBattleConfigData.
    void InitBattleConfigPanel();
    void OnShowStartGameMainPanel();
    void SpawnAllMaps();
    void OnSelectMap(int mapId);
    void OnSelectGameMode(GameMode mode);
    void RefreshGameConfigUI();
    void OnOpenWeaponSelectPanel();
    void OnCloseWeaponSelectPanel();
    void OnToBattle();
    static bool MapSupportsOnlyTeamDeathMatch(const MapCfg& map);

    // The shop.
    void InitShopPanelBtnEvent();
    void OnClickShop();
    void CloseShopPanel();
    void RefreshWeaponUI();
    void RefreshWeaponInfo(const ShopCfg& weapon);
    void OnClickBuyWeapon();
    /// Where a weapon's model stands under the stand, m; the origin for the weapons that the table does not list.
    static Vec3 GetWeaponModelPos(const std::string& weaponName);
    /// How it is turned there, degrees.
    static Vec3 GetWeaponModelRotation(const std::string& weaponName);

    // The booster cards and the starter gift.
    void AddExtraAddCardTgEvent();
    void AddExtraAddCardRefreshEvent();
    void RefreshExtraAddCardUI();
    void RefreshStaterBoxUI();

private:
    void AddButtonListeners();
    void ShowPendingProgress();
    void CloseStartGameMainPanel();
    void SetHasVehicle(bool hasVehicle);
    void ShowWeaponSelectGroup(bool isShow);
    Ref<Toggle> AddMapCell(const MapCfg& map);

    MenuUIView view_;
    EventListeners listeners_;
    Ref<WeaponBrowser> shopBrowser_;
    bool hasInitSecondStoreSdk = false;
};

}  // namespace Dunvark
