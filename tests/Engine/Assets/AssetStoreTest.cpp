/*
 * Covers how the store finds, loads, shares and frees assets, and what it reports when a file is
 * bad. Tests write small files into a temporary asset folder and ask for them by path without the
 * extension, which follows from the type asked for. Gadget is a type made for these tests; its
 * fields cover numbers, names that are looked up and a reference to another asset.
 */
#include "Engine/Assets/AssetStore.h"
#include "Engine/Assets/Layers.h"
#include "Engine/Assets/TextAsset.h"
#include "Engine/Core/Color.h"
#include "Support/EngineTest.h"

namespace Dunvark {
namespace {

using testing::AllOf;
using testing::HasSubstr;
using testing::ThrowsMessage;

struct Gadget {
    static constexpr std::string_view Extension = ".gadget.json";

    void DeclareFields(Fields& fields) {
        fields("size", size);
        fields("weight", weight);
        fields("tint", tint);
        fields("hits", hits);
        fields("spare", spare);
    }
    // Refuses values that parse well but make no sense, after the fields have been read.
    void OnLoaded() const {
        if (size < 0) throw DataError("the size is negative");
    }

    int size = 0;
    int weight = 0;
    Color tint;
    LayerMask hits;
    AssetRef<Gadget> spare;
};
REGISTER_ASSET(Gadget);

using AssetStoreTest = EngineTest;

TEST_F(AssetStoreTest, LoadsOnceAndFinishesARequestInTheNextFrame) {
    // The file opens with a UTF-8 byte order mark, which must not end up in the text, where it
    // would become part of the first column's name.
    WriteAsset("Cfg/Shop.csv", "\xEF\xBB\xBFid,name");
    const auto request = Assets().LoadAsync<TextAsset>("Cfg/Shop");
    EXPECT_FALSE(request.IsDone());
    RunFrames(1);
    ASSERT_TRUE(request.Result());
    EXPECT_EQ(request.Result()->text, "id,name");
    EXPECT_EQ(Assets().Load<TextAsset>("Cfg/Shop"), request.Result());
    // The same path asked for as a gadget means another file, Shop.gadget.json, which does not
    // exist.
    EXPECT_FALSE(Assets().Load<Gadget>("Cfg/Shop"));
}

TEST_F(AssetStoreTest, DataAssetsOverrideTheirBaseAndUseNamesAndOtherAssets) {
    WriteAsset("Plain.gadget.json", R"({"size": 1, "weight": 2, "tint": "TeamBlue", "hits": ["Player"]})");
    // The spare is written in place with a base of its own, while the spare inside it is a plain
    // name. The name has to lead to the one shared Plain, the inline object to a new one.
    WriteAsset("Big.gadget.json", R"({"base": "Plain", "size": 9, "spare": {"base": "Plain", "spare": "Plain"}})");
    const auto big = Assets().Require<Gadget>("Big");
    EXPECT_EQ(big->size, 9);
    EXPECT_EQ(big->weight, 2);
    EXPECT_FLOAT_EQ(big->tint.r, 0x3D / 255.0f);
    EXPECT_EQ(big->hits, LayerMask::Of(6));
    EXPECT_EQ(big->spare->size, 1);
    EXPECT_EQ(big->spare->spare, Assets().Require<Gadget>("Plain"));
}

TEST_F(AssetStoreTest, UnloadingFreesWhatOnlyTheStoreHolds) {
    WriteAsset("Plain.gadget.json", R"({"size": 1})");
    WriteAsset("Big.gadget.json", R"({"spare": "Plain"})");
    WriteAsset("Held.gadget.json", R"({"size": 1})");
    const auto held = Assets().Require<Gadget>("Held");
    // Big itself is let go at the end of this statement, so from here on only the store holds it,
    // and only Big and the store hold Plain.
    std::weak_ptr<const Gadget> plain = Assets().Require<Gadget>("Big")->spare;
    // Changes the files before the unload, so that a later size of 2 proves a fresh read. Held is
    // still referenced and stays the same object with its old contents.
    for (const char* name : {"Plain", "Held"}) WriteAsset(std::string(name) + ".gadget.json", R"({"size": 2})");
    Assets().UnloadUnused();
    EXPECT_TRUE(plain.expired()) << "freed once what held it was";
    EXPECT_EQ(Assets().Require<Gadget>("Plain")->size, 2);
    EXPECT_EQ(Assets().Require<Gadget>("Held"), held);
}

TEST_F(AssetStoreTest, ErrorsNameTheFileAndTheFault) {
    const std::pair<const char*, const char*> cases[] = {
        {"{", ""},
        {R"({"sise": 1})", "sise"},
        {R"({"size": -1})", "negative"},
        {R"({"tint": "Mauve"})", "Mauve"},
        {R"({"hits": ["Ghost"]})", "Ghost"},
        {R"({"spare": "Nowhere"})", "Nowhere"},
        {R"({"spare": "../Bad"})", "leaves"},
        {R"({"base": "/Bad"})", "leaves"},
        {R"({"spare": "Loop"})", "itself"},
        {R"({"base": "BaseLoop"})", "itself"},
        {R"({"base": "InlineLoop"})", "itself"},
    };
    // Each of these refers to itself, by name, as its base or from inside an inline object.
    // Loading has to end with an error, not recurse without end.
    WriteAsset("Loop.gadget.json", R"({"spare": "Loop"})");
    WriteAsset("BaseLoop.gadget.json", R"({"base": "BaseLoop"})");
    WriteAsset("InlineLoop.gadget.json", R"({"spare": {"base": "InlineLoop"}})");
    int count = 0;
    for (const auto& [text, fault] : cases) {
        // A new path for each case, so no result of an earlier one can be reused.
        const std::string path = "Bad" + std::to_string(++count);
        WriteAsset(path + ".gadget.json", text);
        EXPECT_THAT([&] { Assets().Require<Gadget>(path); },
                    ThrowsMessage<DataError>(AllOf(HasSubstr(path + ".gadget.json"), HasSubstr(fault))));
    }
}

TEST_F(AssetStoreTest, LoadLogsABrokenFileOnceAndAMissingOneNever) {
    WriteAsset("Broken.gadget.json", "{");
    for (const char* path : {"Broken", "Broken", "Missing"}) EXPECT_FALSE(Assets().Load<Gadget>(path));
    EXPECT_THAT(log.TakeErrors(), testing::ElementsAre(HasSubstr("Broken.gadget.json")));
}

TEST_F(AssetStoreTest, LoadEverythingReportsBrokenAndUnknownFiles) {
    WriteAsset("A/Broken.gadget.json", "{");
    // An empty object is a valid gadget, since each field has a default, and so it must not be in
    // the list.
    WriteAsset("Fine.gadget.json", "{}");
    WriteAsset("Stray.txt", "");
    EXPECT_THAT(AssetStore({assetDir.Path()}).LoadEverything(),
                testing::ElementsAre(HasSubstr("A/Broken.gadget.json"), HasSubstr("Stray.txt")));
}

TEST_F(AssetStoreTest, FindsTheGamesAssetsFromAnyWorkingDirectory) {
    const auto before = std::filesystem::current_path();
    // The working directory belongs to the whole process and has to be put back. The check after
    // this is an EXPECT, which carries on when it fails, so the last line still runs.
    std::filesystem::current_path("/");
    EXPECT_TRUE(AssetStore({}).Load<Layers>("Settings/Layers"));
    std::filesystem::current_path(before);
}

}  // namespace
}  // namespace Dunvark
