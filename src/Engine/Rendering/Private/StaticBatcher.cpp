/*
 * Sorts static renderers into a tree of square map cells and merges the models of a cell into one
 * mesh for each detail step and set of layers. Update regroups the cells when the scene's static
 * revision has moved, and has to run before Collect so that the tree matches the scene. Collect
 * walks down from the roots, splits near cells into their children and builds a missing mesh at
 * the moment a cell is drawn whole. Signatures show which cells kept their members, so those keep
 * their meshes through a regroup.
 */
#include "Engine/Rendering/Private/StaticBatcher.h"

#include "Engine/Scene/Node.h"

namespace Dunvark {
namespace {

constexpr float SmallestCell = 20;  // m; each tier doubles it
constexpr int TopTier = 2;
/// Holds the ground and whatever else would blow up the bounds of an ordinary cell. It is never split.
constexpr int WideTier = 4;
constexpr float WideSize = 64;  // m
/// A cell is drawn whole from this many of its own widths away.
constexpr float WholeFromWidths = 1.5f;
constexpr float FinestError = 0.005f;  // m
constexpr float ErrorStepRatio = 1.6f;
/// Things smaller than this many times the allowed error are left out.
constexpr float DropOutErrors = 3;

// Tiers 0, 1 and 2 are 20, 40 and 80 m wide; the wide tier is 320 m.
float CellSize(int tier) { return SmallestCell * static_cast<float>(1 << tier); }

/// Errors are rounded to steps so that a merged mesh serves a range of distances. Step 0 is full detail.
int ErrorStep(float error) {
    // An error of 0.01 is twice the finest; its logarithm to base 1.6 is about 1.47, which rounds
    // to 1 and gives step 2. StepError turns that back into 0.008.
    return error < FinestError ? 0 : 1 + RoundToInt(std::log(error / FinestError) / std::log(ErrorStepRatio));
}

float StepError(int step) {
    return step == 0 ? 0 : FinestError * std::pow(ErrorStepRatio, static_cast<float>(step - 1));
}

// Signatures are sums of these values. Bare ids would not do, since 1 + 4 equals 2 + 3.
uint64_t Scramble(uint64_t value) {
    value *= 0x9E3779B97F4A7C15u;
    return (value ^ value >> 31) * 0xBF58476D1CE4E5B9u;
}

// Bakes the renderer's colours into the vertices, because the renderers merged into a mesh share
// one draw and cannot each have an instance colour.
void Tint(Vertex& vertex, Color color, Color paint) {
    const Color tint = color * Lerp(Color{}, paint, vertex.paint / 255.0f);
    const Rgba8 own = vertex.color;
    vertex.color = Rgba8::From(tint * Color{own.r / 255.0f, own.g / 255.0f, own.b / 255.0f, own.a / 255.0f});
}

}  // namespace

void StaticBatcher::Update(const RenderScene& scene) {
    if (std::exchange(revision_, scene.StaticRevision()) != scene.StaticRevision()) Regroup(scene);
    for (auto& [key, cell] : cells_) cell.merged.EndFrame();
}

void StaticBatcher::Regroup(const RenderScene& scene) {
    roots_.clear();
    // Cells are emptied but not erased yet, so that one which gets the same members back still has
    // its meshes and their signature.
    for (auto& [key, cell] : cells_) {
        cell.members.clear();
        cell.children.clear();
        cell.layers = {};
        cell.signature = 0;
    }
    for (const Ref<ModelRenderer>& renderer : scene.Static()) {
        const Member member{renderer, renderer->WorldBounds(), renderer->GetNode().Layer()};
        // A centre that is not finite has no cell to go to.
        if (!renderer->ShownModel() || !IsFinite(member.bounds.center)) continue;
        // Height does not count: a tower 100 m tall and 10 m wide still goes into ordinary cells.
        if (std::max(member.bounds.size.x, member.bounds.size.z) > WideSize) {
            Join(WideTier, member, nullptr);
            continue;
        }
        Cell* parent = nullptr;
        // From large to small, since each cell is hung under the one joined before it. The member
        // ends up in all three.
        for (int tier = TopTier; tier >= 0; --tier) parent = &Join(tier, member, parent);
    }
    // No root or child list points to an empty cell, as Join links a cell when its first member
    // arrives. Erasing from a map leaves the addresses of the other cells valid.
    std::erase_if(cells_, [](const auto& entry) { return entry.second.members.empty(); });
    for (auto& [key, cell] : cells_) {
        if (std::exchange(cell.mergedSignature, cell.signature) != cell.signature) cell.merged.Clear();
    }
}

StaticBatcher::Cell& StaticBatcher::Join(int tier, const Member& member, Cell* parent) {
    // A centre at x = 50 falls in column 2, 1 and 0 of tiers 0, 1 and 2. Widths double, so a small
    // cell always lies within a single larger one and needs linking only once. Height plays no
    // part in the key.
    const Vec3 place = glm::floor(member.bounds.center / CellSize(tier));
    Cell& cell = cells_[{tier, RoundToInt(place.x), RoundToInt(place.z)}];
    if (cell.members.empty()) {
        cell.tier = tier;
        cell.bounds = member.bounds;
        (parent ? parent->children : roots_).push_back(&cell);
    }
    cell.members.push_back(member);
    cell.bounds.Encapsulate(member.bounds);
    cell.layers = cell.layers | LayerMask::Of(member.layer);
    // A sum does not depend on the order of members. The revision is mixed in so that a changed
    // model also changes the signature.
    cell.signature += Scramble(Scramble(member.renderer->InstanceId()) + member.renderer->revision_);
    return cell;
}

void StaticBatcher::Collect(const View& view, DrawList& list) {
    for (Cell* root : roots_) Collect(*root, view, list);
}

void StaticBatcher::Collect(Cell& cell, const View& view, DrawList& list) {
    const LayerMask layers = cell.layers & view.layers;
    if (layers.bits == 0 || !view.Sees(cell.bounds)) return;
    const bool shadow = view.purpose == View::Purpose::Shadow;
    const float distance = view.DistanceTo(cell.bounds);
    const bool isNear = distance < CellSize(cell.tier) * WholeFromWidths;
    // An 80 m cell is split when nearer than 120 m, a 40 m one when nearer than 60 m. For shadows
    // the split stops at tier 1, so 20 m cells are never drawn there.
    if (!cell.children.empty() && isNear && !(shadow && cell.tier == 1)) {
        for (Cell* child : cell.children) Collect(*child, view, list);
        return;
    }
    const int step = ErrorStep(view.ErrorAt(distance));
    // The step fills the upper 32 bits and the visible layers the lower: step 2 with layer bits 5
    // gives 0x200000005. Views that see different layers of a cell get separate meshes.
    Merged& merged = cell.merged[static_cast<uint64_t>(step) << 32 | layers.bits];
    if (merged.casterIndexCount < 0) Build(merged, cell, layers, StepError(step));
    // Wide things lie under or behind the rest, so they come last.
    list.Add({&merged.mesh, shadow ? merged.casterIndexCount : merged.mesh.IndexCount()}, {},
             cell.tier == WideTier ? Infinity : distance);
}

void StaticBatcher::Build(Merged& merged, const Cell& cell, LayerMask layers, float error) {
    // Tallest first: what stands on the ground hides it.
    std::vector<Member> members = cell.members;
    std::ranges::stable_sort(members, std::greater(), [](const Member& member) { return member.bounds.Max().y; });
    scratch_.vertices.clear();
    scratch_.indices.clear();
    // If the casters give 300 indices and the others 100, a shadow view draws the first 300 and
    // other views all 400. With no casters the count becomes 0, which still marks the mesh as
    // built.
    for (const bool casters : {true, false}) {
        for (const Member& member : members) {
            // At an error of 0.1 anything with a diagonal under 0.3 m is dropped; at step 0 the
            // error is 0 and nothing is.
            const bool shows = layers.Has(member.layer) && Length(member.bounds.size) >= error * DropOutErrors;
            if (shows && member.renderer->castShadows == casters) Append(*member.renderer, error);
        }
        if (casters) merged.casterIndexCount = static_cast<int>(scratch_.indices.size());
    }
    merged.mesh.Upload(scratch_);
}

void StaticBatcher::Append(const ModelRenderer& renderer, float error) {
    const Model* model = renderer.ShownModel();
    if (!model) return;
    const Node& node = renderer.GetNode();
    // Marks where this renderer's vertices begin, so that tinting leaves those appended earlier
    // alone.
    const size_t first = scratch_.vertices.size();
    scratch_.Append(model->levels[ChooseLevel(*model, node.Scale(), error)].mesh, node.Matrix());
    const Color color = renderer.ShownColor();
    const Color paint = renderer.ShownPaint();
    if (color == Color{} && paint == Color{}) return;
    for (Vertex& vertex : std::span(scratch_.vertices).subspan(first)) Tint(vertex, color, paint);
}

}  // namespace Dunvark
