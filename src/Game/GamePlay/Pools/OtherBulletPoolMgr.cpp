/*
 * Loads one template for each row of a table and makes a plain pool from it, for projectiles that
 * other code takes out by type.
 */
#include "Game/GamePlay/Pools/OtherBulletPoolMgr.h"

#include <string_view>
#include <utility>

#include "Game/GamePlay/Pools/GoPoolTool.h"

namespace Dunvark {

namespace {

// A new projectile needs a row here, or Get finds no pool for its type.
constexpr std::pair<GoPoolType, std::string_view> Projectiles[] = {
    {GoPoolType::PlayerRPGBullet, "RPGBullet"},
    {GoPoolType::PlayerGrenadeLauncherBullet, "GrenadeLauncherBullet"},
    {GoPoolType::AIRPGBullet, "AIRPGBullet"},
    {GoPoolType::AIGrenadeLauncherBullet, "AIGrenadeLauncherBullet"},
    {GoPoolType::PlayerHeliCannonBullet, "HeliAirMissile"},
    {GoPoolType::PlayerGrenade, "PlayerGrenade"},
};

}  // namespace

void OtherBulletPoolMgr::InitPool() {
    // Keeps a repeated call from piling up templates.
    templates_.clear();
    for (const auto& [type, templateName] : Projectiles) {
        templates_.push_back(GoPoolTool::LoadTemplate(templateName));
        GoPoolTool::InitCommonGoPool(type, templates_.back());
    }
}

}  // namespace Dunvark
