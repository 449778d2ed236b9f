/*
 * Holds the table of script commands and the helpers that turn their words into arguments. The
 * interpreter picks an entry and calls its function with the words after the name; most functions
 * pass straight on to the driver, while a few change the game or print to the output. A helper
 * that cannot accept a word throws Failure, which ends the script. Marks link two commands: one
 * stores a figure of the state, and a later one checks how far it has moved.
 */
#include <ostream>

#include "Engine/Scene/Node.h"
#include "Game/GamePlay/Misc/CharacterBase.h"
#include "Game/GamePlay/Misc/GameHelper.h"
#include "Game/Save/SaveHelper.h"
#include "Harness/Battle/BattleSetup.h"
#include "Harness/Comparison.h"
#include "Harness/Driver.h"
#include "Harness/Failure.h"
#include "Harness/Interpreter.h"
#include "Harness/StateReport.h"
#include "Harness/WidgetSearch.h"
#include "Harness/Words.h"

namespace Dunvark {
namespace {

// For commands whose last argument, a time limit, may be left out: `index` is where it would
// stand.
float Patience(const Words& words, size_t index) {
    return index < words.Count() ? words.Seconds(index) : Driver::DefaultPatience;
}

Vec2 Offset(const Words& words, size_t first) { return {words.Number(first), words.Number(first + 1)}; }

// Reads the last word, as the name of a key before it may take several. Other words fail rather
// than count as "up".
bool EndsInDown(const Words& words) {
    const std::string& last = words[words.Count() - 1];
    if (last != "down" && last != "up") throw Failure("{} is neither down nor up", last);
    return last == "down";
}

Key NamedKey(const std::string& name) {
    if (const auto key = KeyFromName(name)) return *key;
    throw Failure("{} is no key", name);
}

// Only a single character is converted, so "2" gives 2. Longer text is passed on as 0, so that
// "12" is not taken for button 1.
Key NumberedButton(const std::string& number) {
    if (const auto button = MouseButtonFromNumber(number.size() == 1 ? number[0] - '0' : 0)) return *button;
    throw Failure("{} is no mouse button", number);
}

/// Slots are numbered as their keys are, 1 to 4.
void Equip(const Words& words) {
    const std::string& slot = words[0];
    // The comparisons are between strings, and "12" sorts between "1" and "4"; the test of the
    // length is what keeps it out. Past this line the slot is one digit, so taking '0' away gives
    // 1 to 4.
    if (slot.size() != 1 || slot < "1" || slot > "4") throw Failure("{} is no slot", slot);
    if (!SaveHelper::SaveEquipedWeapon(static_cast<WeaponIndexType>(slot[0] - '0'), words[1])) {
        throw Failure("the loadout could not be saved");
    }
}

// A vehicle that the player drives takes the hit in his place, as an explosive one; on foot he
// takes it himself, as from a gun. Both come from the rival team with NoUID as their source. The
// player is looked for only when there is no vehicle.
void HurtPlayer(int damage) {
    if (const Ref<CharacterBase> vehicle = GameHelper::CurPlayerDrivingVehicle.As<CharacterBase>()) {
        vehicle->BeHit(damage, NoUID, GameHelper::PlayerRivalTeam(), DamageType::Explosive);
        return;
    }
    if (!GameHelper::PlayerGoRef) throw Failure("there is no player");
    GameHelper::PlayerGoRef->Get<CharacterBase>()->BeHit(damage, NoUID, GameHelper::PlayerRivalTeam(), DamageType::Gun);
}

// Mode and map are set by position, and the rest in the order written, all through the same Set.
BattleSetup ReadBattleSetup(const Words& words) {
    BattleSetup setup;
    setup.Set("mode", words[0]);
    setup.Set("map", words[1]);
    for (size_t i = 2; i < words.Count(); ++i) {
        // Splits at the first equals sign, so "a=b=c" sets option a to "b=c".
        const size_t equals = words[i].find('=');
        if (equals == std::string::npos) throw Failure("{} is not OPTION=VALUE", words[i]);
        setup.Set(words[i].substr(0, equals), words[i].substr(equals + 1));
    }
    return setup;
}

/// "WIDGET X Y": where a finger reaches it, in pixels.
std::string Locate(const std::string& widget) {
    // The widget must be shown and also have a point that a finger can reach; failing either ends
    // the command before it prints.
    const Vec2 point = RequireTouchPoint(RequireShown(widget));
    return fmt::format("{} {:.0f} {:.0f}", widget, point.x, point.y);
}

// Shared by `expect state`, which calls it once, and `until state`, which calls it repeatedly
// while it throws. The words are path, operator and value; a fourth, the time limit, is not looked
// at here.
void ExpectState(const Driver& driver, const Words& words) {
    const Comparison comparison(words[1], words[2]);
    comparison.Check(words[0], ReadState(driver, words[0]));
}

}  // namespace

// Being a member, this gives its lambdas access to the interpreter's private parts. They capture
// nothing, which is what lets them be stored as plain function pointers.
std::span<const Interpreter::Command> Interpreter::Commands() {
    using Self = Interpreter&;
    using Args = const Words&;
    // RunLine checks the words against the usage before it calls the function, so usage and
    // function must change together: a function may index just the words that its usage demands,
    // and must test for optional ones. Names are tried from the top, so a name that begins another
    // would have to stand below it; none does now. Marking a path again replaces its earlier mark.
    // Printing commands end with std::endl, so a program reading the output gets each line at
    // once.
    static constexpr Command commands[] = {
        {"wait", "SECONDS", [](Self s, Args a) { s.driver_.Wait(a.Seconds(0)); }},
        {"until scene", "NAME [SECONDS]", [](Self s, Args a) { s.driver_.UntilScene(a[0], Patience(a, 1)); }},
        {"until shown", "WIDGET [SECONDS]", [](Self s, Args a) { s.driver_.UntilShown(a[0], Patience(a, 1)); }},
        {"until hidden", "WIDGET [SECONDS]",
         [](Self s, Args a) { s.driver_.Until([&] { s.driver_.ExpectHidden(a[0]); }, Patience(a, 1)); }},
        {"until state", "PATH OP VALUE [SECONDS]",
         [](Self s, Args a) { s.driver_.Until([&] { ExpectState(s.driver_, a); }, Patience(a, 3)); }},
        {"scene", "NAME", [](Self s, Args a) { s.driver_.LoadScene(a[0]); }},
        {"battle", "MODE MAP [OPTION=VALUE...]", [](Self s, Args a) { ReadBattleSetup(a).Load(s.driver_); }},
        {"equip", "SLOT WEAPON", [](Self, Args a) { Equip(a); }},
        {"goto", "NODE", [](Self s, Args a) { s.driver_.GoTo(a[0]); }},
        {"approach", "", [](Self s, Args) { s.driver_.GoToEnemy(); }},
        {"face", "NODE", [](Self s, Args a) { s.driver_.Face(a[0]); }},
        {"summon", "METRES", [](Self s, Args a) { s.driver_.SummonEnemy(a.Number(0)); }},
        {"hurt", "DAMAGE", [](Self, Args a) { HurtPlayer(RoundToInt(a.Number(0))); }},

        {"tap", "WIDGET", [](Self s, Args a) { s.driver_.Tap(a[0]); }},
        {"hold", "WIDGET SECONDS", [](Self s, Args a) { s.driver_.Hold(a[0], a.Seconds(1)); }},
        {"press", "WIDGET", [](Self s, Args a) { s.driver_.Press(a[0]); }},
        {"drag", "WIDGET DX DY", [](Self s, Args a) { s.driver_.Drag(a[0], Offset(a, 1)); }},
        {"release", "WIDGET", [](Self s, Args a) { s.driver_.Release(a[0]); }},
        {"slide", "WIDGET VALUE", [](Self s, Args a) { s.driver_.Slide(a[0], a.Number(1)); }},
        {"key", "NAME... down|up", [](Self s, Args a) { s.driver_.SetKey(NamedKey(a.Join(0, 1)), EndsInDown(a)); }},
        {"button", "N down|up", [](Self s, Args a) { s.driver_.SetKey(NumberedButton(a[0]), EndsInDown(a)); }},
        {"mouse", "DX DY", [](Self s, Args a) { s.driver_.MoveMouse(Offset(a, 0)); }},
        {"monkey", "SECONDS", [](Self s, Args a) { s.driver_.RunMonkey(a.Seconds(0)); }},

        {"expect shown", "WIDGET", [](Self s, Args a) { s.driver_.ExpectShown(a[0]); }},
        {"expect hidden", "WIDGET", [](Self s, Args a) { s.driver_.ExpectHidden(a[0]); }},
        {"expect text", "WIDGET TEXT...", [](Self s, Args a) { s.driver_.ExpectText(a[0], a.Join(1)); }},
        {"expect toast", "TEXT...", [](Self s, Args a) { s.driver_.ExpectToast(a.Join(0)); }},
        {"expect state", "PATH OP VALUE", [](Self s, Args a) { ExpectState(s.driver_, a); }},
        {"mark", "PATH", [](Self s, Args a) { s.marks_[a[0]] = ReadState(s.driver_, a[0]).AsNumber(); }},
        {"expect change", "PATH OP VALUE", [](Self s, Args a) { s.ExpectChange(a); }},

        {"screenshot", "FILE...", [](Self s, Args a) { s.driver_.Screenshot(a.Join(0)); }},
        {"state", "", [](Self s, Args) { s.output_ << OneLine(ReadState(s.driver_)) << std::endl; }},
        {"memory", "", [](Self s, Args) { s.output_ << OneLine(MemoryState()) << std::endl; }},
        {"locate", "WIDGET", [](Self s, Args a) { s.output_ << Locate(a[0]) << std::endl; }},
        {"include", "FILE...", [](Self s, Args a) { s.Include(a.Join(0)); }},
    };
    // The table is static, so the span stays valid after the return.
    return commands;
}

// Compares the present figure less the marked one: marked at 100 and now 70, the change is -30.
// The mark stays as it was, so later checks measure from the same start.
void Interpreter::ExpectChange(const Words& arguments) const {
    const std::string& path = arguments[0];
    const auto mark = marks_.find(path);
    if (mark == marks_.end()) throw Failure("{} has no mark", path);
    // The word "mark" as the value stands for the marked figure itself. With 40 marked and 80 now,
    // the change of 40 equals it, which means that the figure has doubled.
    const std::string wanted = arguments[2] == "mark" ? fmt::format("{}", mark->second) : arguments[2];
    Comparison(arguments[1], wanted).Check("the change in " + path, ReadState(driver_, path).AsNumber() - mark->second);
}

}  // namespace Dunvark
