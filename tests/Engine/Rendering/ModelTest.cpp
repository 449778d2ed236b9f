/*
 * Builds models from short JSON texts and checks the meshes by measurement: enclosed volume,
 * bounds, normals, colours and levels of detail. Build turns a text into a model. CheckedVolume
 * measures a mesh and also checks its normals, so a call to it is a test even where the result is
 * dropped. A file that a text includes has to be written before Build runs.
 */
#include "Engine/Assets/AssetStore.h"
#include "Engine/Rendering/Model.h"
#include "Support/EngineTest.h"

namespace Dunvark {
namespace {

using ModelTest = EngineTest;

AssetRef<Model> Build(std::string_view text) { return FromValue<AssetRef<Model>>(Value::Parse(text)); }

/// The volume enclosed. Measured about a far point, so that a gap or a reversed face throws it off.
float CheckedVolume(const Mesh& mesh, Vec3 apex = {7, 11, -13}) {
    float volume = 0;
    for (size_t i = 0; i < mesh.indices.size(); i += 3) {
        const auto corner = [&](size_t k) { return mesh.vertices.at(mesh.indices[i + k]); };
        const Vec3 face = Cross(corner(1).position - corner(0).position, corner(2).position - corner(0).position);
        // The winding of the triangle and the stored normals must point to the same side.
        for (size_t k = 0; k < 3; ++k) EXPECT_GT(Dot(face, corner(k).normal), 0);
        // The length of face is twice the triangle's area, so this adds the signed volume of the
        // tetrahedron between apex and triangle. Over a closed surface the parts outside cancel,
        // and the sum no longer depends on apex.
        volume += Dot(corner(0).position - apex, face) / 6;
    }
    return volume;
}

TEST_F(ModelTest, SolidsAreClosedAndFaceOutwardAtEveryLevel) {
    // Round solids without a number of sides are expected to have the volume of twelve-sided ones.
    // At radius 1 the area is 12 / 2 * sin 30 = 3, so a cylinder of height 2 holds 6 rather than
    // 6.28, a hole of 0.5 takes a quarter of that, and a cone holds a third of its prism.
    const std::pair<const char*, float> volumes[] = {
        {R"({"box": [1, 2, 3]})", 6},
        {R"({"box": 2, "bevel": 0.1})", 7.89f},
        {R"({"box": 2, "taper": [1, 0], "shift": [0, 1]})", 4},
        {R"({"box": 1, "at": [2, 0, 2], "mirror": "xz", "scale": [-1, 1, 1]})", 4},
        {R"({"cylinder": [1, 2], "axis": "x", "bevel": 0.02})", 6},
        {R"({"cylinder": [1, 2], "axis": "z", "hole": 0.5})", 4.5f},
        {R"({"cone": [1, 3]})", 3},
        {R"({"sphere": [1, 2, 1], "sides": 48})", 8.33f},
        {R"({"lathe": [[0, 2], [1, 1], [1, 0]]})", 4},
        {R"({"extrude": [[0, 0], [3, 0], [3, 1], [1, 1], [1, 3], [0, 3]], "depth": 1})", 5},
        {R"({"extrude": [[0, 3, 0.1], [1, 3], [1, 1], [3, 1], [3, 0], [0, 0]], "depth": 1, "bevel": 0.02})", 5},
        {R"({"extrude": [[0, 0], [3, 0], [3, 3], [0, 3]], "plane": "xz", "depth": 1, "wall": 1})", 8},
        {R"({"loft": [[0, 2, 2], [2, 2, 2, 1]], "round": 1})", 6},
        {R"({"loft": [[3, 0, 0], [0, 2, 2]], "round": 0, "axis": "y"})", 4},
        {R"({"rod": [[0, 0, 0], [0, 3, 0], [2, 3, 0]], "radius": 0.5, "sides": 4})", 5},
    };
    for (const auto& [text, volume] : volumes) {
        SCOPED_TRACE(text);
        const auto model = Build(text);
        EXPECT_NEAR(CheckedVolume(model->FullMesh()), volume, volume * 0.01f);
        const Vec3 size = model->FullMesh().bounds.size;
        const float length = std::max({size.x, size.y, size.z});
        // Stops before the last level, which is empty and has nothing to measure.
        for (size_t i = 1; i + 1 < model->levels.size(); ++i) {
            const Model::Level& level = model->levels[i];
            const float measured = CheckedVolume(level.mesh);
            // A gap shows as a volume that depends on where it is measured from.
            EXPECT_NEAR(CheckedVolume(level.mesh, {-20, 5, 9}), measured, volume * 0.01f);
            // The plainest levels serve a few pixels, where a round solid may well become a diamond.
            if (level.error <= length / 8) {
                EXPECT_NEAR(measured, volume, volume * 0.5f);
            }
        }
    }
}

TEST_F(ModelTest, FlatSolidsFaceTheWayAsked) {
    const Mesh& mesh = Build(R"({"quad": [4, 2], "facing": "-z"})")->FullMesh();
    // Called for its check of normals against winding, as a flat sheet encloses nothing.
    CheckedVolume(mesh);
    for (const Vertex& vertex : mesh.vertices) {
        EXPECT_EQ(vertex.normal, -Axis::Forward);
        // The corner at (-2, -1) gets uv (0, 0) and the one at (2, 1) gets (1, 1).
        EXPECT_EQ(vertex.uv, Vec2(vertex.position) / Vec2(4, 2) + 0.5f);
    }
}

TEST_F(ModelTest, GroupsPassTheirLookAndPoseToWhatTheyInclude) {
    WriteAsset("Part.model.json", R"({"box": 1, "shade": 0.5, "glow": 0})");
    const Mesh& mesh = Build(R"({"color": "#C80000", "paint": 1, "glow": 1, "at": [0, 5, 0], "solids": [
        {"include": "Part", "at": [2, 0, 0], "repeat": {"count": 2, "turn": [0, 90, 0]}}]})")
                           ->FullMesh();
    // The copies are centred on (2, 5, 0) and, after the turn of 90 degrees about the group's y
    // axis, on (0, 5, -2). Each reaches 0.5 around its centre.
    EXPECT_LT(Distance(mesh.bounds.Min(), Vec3(-0.5f, 4.5f, -2.5f)), 1e-4f);
    EXPECT_LT(Distance(mesh.bounds.Max(), Vec3(2.5f, 5.5f, 0.5f)), 1e-4f);
    // The part's shade of 0.5 halves the group's red of 200 to 100. The part inherits the paint it
    // leaves out, but its own glow of 0 wins over the group's 1.
    EXPECT_EQ(mesh.vertices[0].color, (Rgba8{100, 0, 0}));
    EXPECT_EQ(mesh.vertices[0].paint, 255);
    EXPECT_EQ(mesh.vertices[0].glow, 0);
}

TEST_F(ModelTest, LevelsGrowPlainerAndEndEmpty) {
    const auto& levels = Assets().Require<Model>("Props/Car")->levels;
    // The test ends here on failure, since the index size() - 2 below needs enough levels.
    ASSERT_GE(levels.size(), 4u);
    for (size_t i = 1; i < levels.size(); ++i) {
        EXPECT_GT(levels[i].error, levels[i - 1].error);
        EXPECT_LT(levels[i].mesh.indices.size(), levels[i - 1].mesh.indices.size());
    }
    // The plainest level that still has triangles must keep about the full length.
    EXPECT_NEAR(levels[levels.size() - 2].mesh.bounds.size.z, levels[0].mesh.bounds.size.z, 0.3f);
    EXPECT_TRUE(levels.back().mesh.indices.empty());
}

TEST_F(ModelTest, EqualModelsWrittenInPlaceAreShared) {
    // Spacing and 1 against 1.0 differ in the text but not in the parsed value.
    EXPECT_EQ(Build(R"({"box": 1})"), Build(R"({ "box": 1.0 })"));
    EXPECT_NE(Build(R"({"box": 1})"), Build(R"({"box": 2})"));
}

TEST_F(ModelTest, BadInputNamesTheSolid) {
    WriteAsset("Loop.model.json", R"({"include": "Loop"})");
    // Each text is paired with a piece of the message it must raise, such as the path of an
    // unknown field. A repeat of 999 cubed asks for nearly a billion copies, so it has to be
    // refused, not built.
    const std::pair<const char*, const char*> problems[] = {
        {R"({"solids": [{"box": 1}, {"box": 1, "sides": 3}]})", "solids[1].sides: unknown field"},
        {R"({"solids": [{"cube": 1}]})", "solids[0]: expected one of box"},
        {R"({"solids": []})", "no surface"},
        {R"({"box": [1, 0, 1]})", "positive"},
        {R"({"box": 1, "mirror": "w"})", "mirror"},
        {R"({"box": 1, "repeat": {"count": [999, 999, 999]}})", "too many"},
        {R"({"cylinder": [1, 1], "sides": 2})", "sides"},
        {R"({"extrude": [[0, 0], [2, 1], [2, 0], [0, 2]], "depth": 1})", "crosses itself"},
        {R"({"extrude": [], "depth": 1})", "no area"},
        {R"({"rod": [[0, 0, 0], [0, 0, 0]], "radius": 1})", "repeats"},
        {R"({"quad": 1, "facing": "up"})", "facing"},
        {R"({"include": "Loop"})", "depends on itself"},
    };
    for (const auto& problem : problems) {
        EXPECT_THAT([&] { Build(problem.first); },
                    testing::ThrowsMessage<DataError>(testing::HasSubstr(problem.second)));
    }
}

}  // namespace
}  // namespace Dunvark
