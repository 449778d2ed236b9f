/*
 * Checks that JSON text, parsed into a Value, fills plain structs through their DeclareFields, and
 * that the result survives being written out, parsed again and copied. Reading and copying go
 * through a FieldContext, which sets how strict the reading is and decides which object a
 * reference ends up pointing to. Bad input has to end in a DataError whose text leads to the
 * offending field or line.
 */
#include <map>

#include <gmock/gmock.h>

#include "Engine/Core/Color.h"
#include "Engine/Core/Curve.h"
#include "Engine/Core/Fields.h"

namespace Dunvark {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

// The values have gaps and start below zero, so "Red" must read as 9 and not as its position, 2.
enum class Side { White = -1, Blue = 4, Red = 9 };
ENUM_NAMES(Side, White, Blue, Red);

struct Item {
    float speed = 5;
    // A key that is absent leaves the initializer standing, so {"speed": 0.9} reads as {0.9, 1}.
    // The type sets the limit of 255.
    uint8_t count = 1;

    void DeclareFields(Fields& fields) {
        FIELD(speed);
        FIELD(count);
    }
    bool operator==(const Item&) const = default;
};

struct Record {
    std::vector<Item> items;
    std::map<Side, std::string> names;
    std::optional<Side> side;
    std::array<bool, 2> flags{};
    // A lone number fills all three components, while a list must have exactly three items.
    Vec3 size{0};
    Color tint;
    Curve curve;
    LayerMask mask;

    void DeclareFields(Fields& fields) {
        FIELD(items);
        FIELD(names);
        FIELD(side);
        FIELD(flags);
        FIELD(size);
        FIELD(tint);
        FIELD(curve);
        FIELD(mask);
    }
    bool operator==(const Record&) const = default;
};

struct Link : Referable {
    std::vector<Ref<Link>> targets;

    void DeclareFields(Fields& fields) { FIELD(targets); }
};

TEST(Fields, ReadsEveryKindAndSurvivesWritingAndCopying) {
    const auto record = FromValue<Record>(Value::Parse(R"({
        "items": [{"speed": 0.9}, {"count": 255}],  // a comment
        "names": {"White": "白"}, "side": "Red", "flags": [false, true], "size": 2, "tint": "#FF000000",
        "curve": [[0, 1], [2, 3, 0, 0]], "mask": {"except": [0, 31]}})"));
    // The last hex pair of the tint is alpha, so #FF000000 gives {1, 0, 0, 0}. The mask starts
    // with all 32 bits and loses bits 0 and 31, which leaves 0x7FFFFFFE.
    const Record expected{{{0.9f, 1}, {5, 255}}, {{Side::White, "白"}},       Side::Red,   {false, true}, Vec3(2),
                          {1, 0, 0, 0},          Curve{{0, 1}, {2, 3, 0, 0}}, {0x7FFFFFFE}};
    EXPECT_EQ(record, expected);
    // The comparison is exact, so Dump has to write enough digits for 0.9f to come back as the
    // same float.
    EXPECT_EQ(FromValue<Record>(Value::Parse(ToValue(record).Dump())), expected);

    Record copy;
    FieldContext context;
    CopyFields(copy, record, context);
    EXPECT_EQ(copy, expected);
}

TEST(Fields, ErrorsSayWhere) {
    // Each second string needs to be only a part of the message. Items count from 0 and lines from
    // 1. The run of 100000 brackets must end in a DataError instead of using up the stack.
    const std::pair<std::string, std::string> cases[] = {
        {R"({"items": [{}, {}, {"speed": "x"}]})", "items[2].speed: expected a number, found a string"},
        {R"({"items": [{"sped": 1}]})", "items[0].sped: unknown field"},
        {R"({"items": [{"count": 256}]})", "from 0 to 255"},
        {R"({"items": [{"count": 1.5}]})", "whole number"},
        {R"({"names": {"Green": ""}})", "not one of White, Blue, Red"},
        {R"({"size": [1, 2]})", "size: expected 3 items"},
        {R"({"size": 1e60})", "out of range"},
        {R"({"tint": "#12"})", "tint: "},
        {R"({"mask": [32]})", "mask: "},
        {"{\n\"size\": 1,\n\"size\": 2}", "line 3: duplicate key"},
        {"{\n\"size\": oops\n}", "line 2: "},
        {"{} {}", "line 1: "},
        {"", "line 1: "},
        {std::string(100000, '['), "nested too deeply"},
    };
    for (const auto& [text, message] : cases) {
        const std::string& json = text;  // a lambda may not capture a structured binding in every compiler
        EXPECT_THAT([&] { FromValue<Record>(Value::Parse(json)); }, ThrowsMessage<DataError>(HasSubstr(message)));
    }
}

TEST(Fields, LenientReadingKeepsDefaultsButRefusesWrongTypes) {
    FieldContext lenient(FieldContext::Mode::Lenient);
    // Null and the unknown key are passed over, so speed keeps its 5 while count becomes 3.
    EXPECT_EQ(FromValue<Item>(Value::Parse(R"({"speed": null, "old": 1, "count": 3})"), lenient), (Item{5, 3}));
    EXPECT_THROW(FromValue<Item>(Value::Parse(R"({"speed": true})"), lenient), DataError);
}

TEST(Fields, ReferencesAreResolvedAndRemappedByTheContext) {
    struct Context : FieldContext {
        Link original, copy;

        Referable* ResolveReference(std::string_view, const ReferenceType& wanted) override {
            // A plain Referable is not a Link, so the wanted type has to turn it down.
            EXPECT_FALSE(wanted.accepts(Referable()));
            return wanted.accepts(original) ? &original : nullptr;
        }
        // Every target maps to the copy, so the copied link points at itself and no longer at the
        // original. The null entry stays null in both objects.
        Referable* Remap(Referable&) override { return &copy; }
    } context;

    ReadFields(context.original, Value::Parse(R"({"targets": ["self", null]})"), context);
    CopyFields(context.copy, context.original, context);
    EXPECT_EQ(context.original.targets, (std::vector<Ref<Link>>{&context.original, nullptr}));
    EXPECT_EQ(context.copy.targets, (std::vector<Ref<Link>>{&context.copy, nullptr}));
}

}  // namespace
}  // namespace Dunvark
