/*
 * Builds a tree of Values describing the running game, which scripts then query by name. Each call
 * gathers the state afresh, and the overload with a path builds the same whole tree before going
 * down it one name at a time through PartOf. The battle and player branches are there only while a
 * match or a player is, so a path into them fails at other times.
 */
#include "Harness/StateReport.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <ranges>

#include "Engine/Character/CharacterMotor.h"
#include "Engine/Core/Clock.h"
#include "Engine/Host/Application.h"
#include "Engine/Physics/RigidBody.h"
#include "Engine/Scene/Node.h"
#include "Engine/Scene/SceneLoader.h"
#include "Engine/Scene/World.h"
#include "Game/GamePlay/Equip/Weapon/WeaponBase.h"
#include "Game/GamePlay/Equip/Weapon/WeaponSlot.h"
#include "Game/GamePlay/GameMode/MatchController.h"
#include "Game/GamePlay/GameMode/OccupyMode/OccupyPoint.h"
#include "Game/GamePlay/Misc/CharacterBase.h"
#include "Game/GamePlay/Misc/GameHelper.h"
#include "Game/GamePlay/Player/MyCharacterController.h"
#include "Game/GamePlay/Player/MyMouseLook.h"
#include "Game/GamePlay/Player/PlayerLogic.h"
#include "Game/GamePlay/Player/PlayerRootDataBind.h"
#include "Game/GamePlay/Player/VaultController.h"
#include "Game/Save/PlayerSaveData.h"
#include "Game/Save/SaveTool.h"
#include "Game/Save/SettingSaveData.h"
#include "Harness/Driver.h"
#include "Harness/Failure.h"
#include "Harness/HistoryHash.h"
#include "Harness/Memory.h"

namespace Dunvark {
namespace {

/// Not through SaveHelper, which would store a missing record and raise an event.
template <class Record>
Value StoredRecord(SaveKeys key) {
    // A record that was never stored reads as a default one, so its fields can be asked for either
    // way.
    return WriteFields(SaveTool::Load<Record>(key).value_or(Record()));
}

// While driving, the position is the vehicle's, but the look angles and the stance still come from
// the player's own components.
Value PlayerState(const PlayerRootDataBind& player) {
    const MyCharacterController& movement = *player.myCharacterController;
    const Ref<IDriveVehicle> vehicle = GameHelper::CurPlayerDrivingVehicle;
    const Ref<WeaponBase> weapon = player.WeaponInHand();
    Value state;
    state.Set("hp", player.playerLogic->CurHp());
    state.Set("position", ToValue((vehicle ? *vehicle->VehicleGo : player.GetNode()).Position()));
    // The body is sought through the parents of the vehicle's node. If there is none, the speed
    // falls back to that of the character's motor.
    const Ref<RigidBody> hull = vehicle ? vehicle->VehicleGo->GetInParents<RigidBody>() : nullptr;
    state.Set("speed", Length(hull ? hull->Velocity() : movement.Motor().Velocity()));
    state.Set("yaw", player.myMouseLook->lookAngles.y);
    state.Set("pitch", player.myMouseLook->lookAngles.x);
    state.Set("grounded", movement.IsGrounded());
    state.Set("crouching", movement.IsCrouching());
    state.Set("vaulting", player.vaultController->isClimbing);
    state.Set("hooked", movement.IsUsingHook());
    // With empty hands the weapon keys are still set, so a path such as player.mag resolves. The
    // sight then reads as IronSight, which therefore does not prove that a weapon is held.
    state.Set("weapon", weapon ? weapon->weaponProperty->weaponName : "");
    state.Set("sight", ToValue(weapon ? weapon->aimSightType : AimSightType::IronSight));
    state.Set("mag", weapon ? weapon->curMag : 0);
    state.Set("reserve", weapon ? weapon->curTotalBullets : 0);
    state.Set("grenades", player.weaponSlot->curThrowGrenadeCount);
    state.Set("vehicle", ToValue(vehicle ? vehicle->CurVehicleType : VehicleType::None));
    // Left out unless the vehicle is also a CharacterBase, so asking for it on foot is a Failure
    // and not a zero.
    if (const Ref<CharacterBase> driven = vehicle ? vehicle.As<CharacterBase>() : nullptr) {
        state.Set("vehicleHp", driven->CurHp());
    }
    return state;
}

Value ResultState(const BattleResultData& result) {
    Value state;
    state.Set("ResultStr", result.ResultStr);
    state.Set("KillCount", result.KillCount);
    state.Set("DeadCount", result.DeadCount);
    state.Set("TotalScore", result.TotalScore);
    state.Set("DestroyVehicleCount", result.DestroyVehicleCount);
    state.Set("OccupyPointCount", result.OccupyPointCount);
    return state;
}

void AddBattleState(Value& state, const MatchController& match) {
    state.Set("troops", ByTeam(match.CurBlueTeamTroops(), match.CurRedTeamTroops()));
    // Both keys follow one optional: "result" is present exactly when "ended" is true.
    state.Set("ended", match.Result().has_value());
    if (match.Result()) state.Set("result", ResultState(*match.Result()));
    Value points{Value::Object{}};
    for (const Ref<OccupyPoint>& point : CurrentWorld().GetAll<OccupyPoint>()) {
        Value progress = ByTeam(point->blueTeamProgressValue, point->redTeamProgressValue);
        progress.Set("owner", ToValue(point->CurPointBelongTeam));
        points.Set(EnumName(point->CurOccupyPointID), std::move(progress));
    }
    state.Set("points", std::move(points));
}

// Takes one step down the tree. The part is returned as a copy, so the caller may overwrite the
// value it came from.
std::optional<Value> PartOf(const Value& whole, std::string_view name) {
    if (whole.IsObject()) {
        if (const Value* member = whole.Find(name)) return *member;
    } else if (whole.IsArray()) {
        const Value::Array& items = whole.AsArray();
        if (name == "size") return static_cast<double>(items.size());
        // Starts out of range because from_chars leaves it alone when it fails. For an empty name
        // or a number too large for size_t, the end is still reached and only the bounds check
        // refuses it; "2x" is refused because reading stops at the x.
        size_t index = items.size();
        if (std::from_chars(name.begin(), name.end(), index).ptr == name.end() && index < items.size()) {
            return items[index];
        }
    }
    return std::nullopt;
}

}  // namespace

Value ReadState(const Driver& driver) {
    Value state;
    state.Set("scene", Scenes().CurrentName());
    state.Set("timeScale", Time().Scale());
    state.Set("errors", static_cast<double>(driver.Errors()));
    state.Set("quitRequested", App().IsQuitRequested());
    state.Set("hash", HistoryHash());
    state.Set("objects", static_cast<double>(CurrentWorld().NodeCount()));
    state.Set("save", StoredRecord<PlayerSaveData>(SaveKeys::PlayerData));
    state.Set("settings", StoredRecord<SettingSaveData>(SaveKeys::Setting));
    if (const Ref<MatchController> match = MatchController::FindLive()) AddBattleState(state, *match);
    if (const Ref<Node> player = GameHelper::PlayerGoRef)
        state.Set("player", PlayerState(*player->Get<PlayerRootDataBind>()));
    return state;
}

Value ReadState(const Driver& driver, std::string_view path) {
    Value value = ReadState(driver);
    // For "save.Gold" the names are [0, 4) and [5, 9), after which start is 10 and the loop ends.
    // The <= lets an empty path or a trailing dot yield an empty name, which is looked up like the
    // others instead of being ignored.
    for (size_t start = 0; start <= path.size();) {
        const size_t end = std::min(path.find('.', start), path.size());
        const std::string_view name = path.substr(start, end - start);
        start = end + 1;
        std::optional<Value> part = PartOf(value, name);
        // Thrown before value is replaced, so the message shows the part in which the name was
        // sought.
        if (!part) throw Failure("there is no {} in {}", name, OneLine(value));
        value = std::move(*part);
    }
    return value;
}

Value MemoryState() {
    const auto tenths = [](double megabytes) { return std::round(megabytes * 10) / 10; };
    Value memory;
    memory.Set("rssMb", tenths(CurrentRssMb()));
    memory.Set("peakRssMb", tenths(PeakRssMb()));
    memory.Set("heapMb", tenths(HeapInUseMb()));
    return memory;
}

Value ByTeam(double blue, double red) {
    Value teams;
    teams.Set("blue", blue);
    teams.Set("red", red);
    return teams;
}

std::string OneLine(const Value& value) {
    std::string line;
    bool indenting = false;
    // Drops each line break and the spaces right after it, but keeps the space that follows a
    // colon. Text is not harmed, since JSON writes a line break inside a string as an escape.
    for (const char c : value.Dump()) {
        indenting = c == '\n' || (indenting && c == ' ');
        if (!indenting) line += c;
    }
    return line;
}

}  // namespace Dunvark
