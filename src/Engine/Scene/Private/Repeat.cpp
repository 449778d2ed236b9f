/*
 * Works out where the copies of a repeated node go. ReadRepeat chooses between three forms: a list
 * of places under "at", a grid if "count" is an array, and otherwise a row. Each yields one
 * RepeatSpot per copy, and RepeatedCopy then applies a spot and its index to the node. AllowOnly
 * rejects keys that belong to another form, so forms cannot be mixed.
 */
#include "Engine/Scene/Private/Repeat.h"

#include <algorithm>

#include <fmt/format.h>

#include "Engine/Core/Codec.h"

namespace Dunvark {
namespace {

constexpr int MaxCopies = 100'000;

void AllowOnly(const Value& repeat, std::initializer_list<std::string_view> keys) {
    for (const auto& member : repeat.AsObject()) {
        if (std::ranges::find(keys, member.key) != keys.end()) continue;
        throw DataError(fmt::format("\"{}\" has no place in this repeat", member.key));
    }
}

int ReadCount(const Value& value) { return static_cast<int>(ReadInteger(value, 0, MaxCopies)); }

Vec3 VectorOrZero(const Value* value) { return value ? FromValue<Vec3>(*value) : Vec3(0); }

std::vector<RepeatSpot> ReadList(const Value& repeat) {
    AllowOnly(repeat, {"at"});
    std::vector<RepeatSpot> spots;
    for (const auto& at : FromValue<std::vector<std::vector<float>>>(repeat.At("at"))) {
        if (at.size() != 3 && at.size() != 4) throw DataError("expected [x, y, z] or [x, y, z, yaw] in \"at\"");
        spots.push_back({{at[0], at[1], at[2]}, FromEuler(Vec3(0, at.size() == 4 ? at[3] : 0, 0))});
    }
    return spots;
}

std::vector<RepeatSpot> ReadGrid(const Value& repeat) {
    AllowOnly(repeat, {"count", "step"});
    const Value::Array& counts = RequireItems(repeat.At("count"), 3);
    // In 64 bits, because three counts of up to 100,000 multiply to 10^15, far beyond an int.
    const int64_t nx = ReadCount(counts[0]), ny = ReadCount(counts[1]), nz = ReadCount(counts[2]);
    if (nx * ny * nz > MaxCopies) throw DataError("too many copies");
    const Vec3 step = FromValue<Vec3>(repeat.At("step"));
    std::vector<RepeatSpot> spots;
    // x runs fastest, then y, then z. With counts 2, 3, 2, copy 7 stands at x = 7 % 2 = 1, y = 7 /
    // 2 % 3 = 0, z = 7 / 6 = 1. If a count is 0 the loop never runs, so nothing is divided by 0.
    for (int64_t i = 0; i < nx * ny * nz; ++i) spots.push_back({step * Vec3(i % nx, i / nx % ny, i / (nx * ny))});
    return spots;
}

std::vector<RepeatSpot> ReadRow(const Value& repeat) {
    AllowOnly(repeat, {"count", "step", "turn"});
    const int count = ReadCount(repeat.At("count"));
    const Vec3 step = VectorOrZero(repeat.Find("step"));
    const Vec3 turn = VectorOrZero(repeat.Find("turn"));
    std::vector<RepeatSpot> spots;
    for (int i = 0; i < count; ++i) {
        const auto steps = static_cast<float>(i);
        // Both grow with the index, and copy 0 stays where the node is. With step (2, 0, 0) and
        // turn (0, 30, 0), copy 3 is moved by (6, 0, 0) and turned by (0, 90, 0). The turn does
        // not bend the row.
        spots.push_back({step * steps, FromEuler(turn * steps)});
    }
    return spots;
}

}  // namespace

std::vector<RepeatSpot> ReadRepeat(const Value& repeat) {
    try {
        if (repeat.Find("at")) return ReadList(repeat);
        return repeat.At("count").IsArray() ? ReadGrid(repeat) : ReadRow(repeat);
    } catch (const DataError& error) {
        throw error.InField("repeat");
    }
}

NodeRecipe RepeatedCopy(NodeRecipe node, const RepeatSpot& spot, size_t index) {
    constexpr std::string_view IndexMark = "{i}";
    // Replaces the first mark only: "Post{i}" becomes "Post2" for index 2. Without a mark the
    // copies share one name, and a path that has to name a single one of them is ambiguous.
    if (const size_t mark = node.name.find(IndexMark); mark != std::string::npos) {
        node.name.replace(mark, IndexMark.size(), std::to_string(index));
    }
    node.position += spot.offset;
    // Multiplied from the left, so the turn is about the parent's axes. It turns the copy on the
    // spot and leaves the position alone.
    node.rotation = spot.turn * node.rotation;
    return node;
}

}  // namespace Dunvark
