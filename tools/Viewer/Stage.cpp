/*
 * Sets up one subject in an emptied world and photographs it. The constructor loads it, runs it
 * for a while and measures its bounds, on which the ground, the camera's distance, the clipping
 * planes and the haze then depend. TakePictures adds a camera and calls Shoot for each view,
 * unless a scene's own camera serves. Templates and models get studio surroundings, while scenes
 * keep their own.
 */
#include "Stage.h"

#include "Engine/Assets/AssetStore.h"
#include "Engine/Core/Log.h"
#include "Engine/Rendering/Graphics.h"
#include "Engine/Scene/Instantiate.h"
#include "Engine/Scene/SceneLoader.h"
#include "Engine/Scene/World.h"
#include "Pictures.h"

namespace Dunvark {
namespace {

constexpr float FrameSeconds = 1.0f / 60;
constexpr float StudioFieldOfView = 28;
constexpr float FramingMargin = 1.12f;
constexpr std::string_view SceneFolder = "Scenes/";
constexpr Color StudioGrey{0.70f, 0.74f, 0.79f};
const std::vector<std::array<float, 2>> DefaultAngles{{35, 18}, {90, 3}, {215, 28}};

Vec3 ToVec3(const ViewOptions::Point& point) { return {point[0], point[1], point[2]}; }

Ref<ModelRenderer> AddModel(AssetRef<Model> model) {
    const Ref<ModelRenderer> renderer = CurrentWorld().Create("Model").Add<ModelRenderer>();
    renderer->model = std::move(model);
    return renderer;
}

Ref<ModelRenderer> AddSheet(std::string_view solid, Vec3 position, Quat rotation, float size) {
    const Ref<ModelRenderer> sheet = AddModel(Assets().RequireInPlace<Model>(Value::Parse(solid)));
    sheet->castShadows = false;
    sheet->GetNode().SetPose(position, rotation);
    sheet->GetNode().SetLocalScale(Vec3(size));
    return sheet;
}

}  // namespace

Stage::Stage(Engine& engine, const std::string& subject, const ViewOptions& options)
    : subject_(subject), options_(options) {
    CurrentWorld().ClearScene();
    Load(engine);
    // The <= runs one frame even for zero seconds, so the subject has been through a frame before
    // its renderers are picked; half a second gives 31.
    for (int frame = 0; frame <= RoundToInt(options.seconds / FrameSeconds); ++frame) engine.RunFrame(FrameSeconds);

    renderers_ = CurrentWorld().GetAll<ModelRenderer>();
    // Describe relies on this, as it uses ShownModel() without a check.
    std::erase_if(renderers_, [](const auto& renderer) { return !renderer->IsRunning() || !renderer->ShownModel(); });
    // Starts from a real box, so that the default one at the origin does not widen the bounds. The
    // default remains only when nothing is drawn.
    if (!renderers_.empty()) bounds_ = renderers_.front()->WorldBounds();
    for (const auto& renderer : renderers_) {
        bounds_.Encapsulate(renderer->WorldBounds());
        Restyle(*renderer);
    }
    // Must come after the measuring, because the ground is a ModelRenderer too and would swell the
    // bounds.
    if (!isScene_) AddStudio();
    if (options.subjects.size() > 1 && !options.transparent) AddLabel();
}

void Stage::Load(Engine& engine) {
    // Tells an absent template from a broken one. If loading it logged no new error, the name is
    // tried as a model; if it did, the subject is given up.
    const size_t errors = Log::ErrorCount();
    if (subject_.starts_with(SceneFolder)) {
        isScene_ = true;
        Scenes().Load(subject_.substr(SceneFolder.size()));
        engine.RunFrame(FrameSeconds);
        // A scene that has left the world empty after a frame counts as failed and falls through
        // to the throw.
        if (!CurrentWorld().Roots().empty()) return;
    } else if (const auto source = Assets().Load<Template>(subject_)) {
        Instantiate(*source);
        return;
    } else if (Log::ErrorCount() == errors) {
        AddModel(Assets().Require<Model>(subject_));
        return;
    }
    throw DataError(subject_ + " cannot be shown");
}

void Stage::Restyle(ModelRenderer& renderer) const {
    if (!options_.paint && options_.level < 0) return;
    // The edits are made while the renderer is off, so it is switched on again with the new paint
    // and mesh in place.
    renderer.SetEnabled(false);
    if (options_.paint) {
        AssetFieldContext context;
        renderer.paint = FromValue<Color>(*options_.paint, context);
    }
    if (options_.level >= 0 && renderer.model) {
        const auto& levels = renderer.model->levels;
        renderer.EditMesh() = levels[std::min<size_t>(options_.level, levels.size() - 2)].mesh;
    }
    renderer.SetEnabled(true);
}

void Stage::AddStudio() {
    constexpr float GroundSizes = 400;
    studio_ = CurrentWorld().Create("Studio").Add<Environment>();
    studio_->clouds = 0;
    studio_->zenithColor = studio_->horizonColor = StudioGrey;
    // A transparent picture keeps the studio's light and goes without the ground only.
    if (options_.transparent) return;
    // Slightly below the lowest point, so that a flat underside does not flicker against the
    // ground. A diagonal of 5 m gives a gap of 1 cm and a scale of 2000.
    const Vec3 foot(bounds_.center.x, bounds_.Min().y - Length(bounds_.size) / 500, bounds_.center.z);
    AddSheet(R"({"quad": 1, "facing": "y", "color": "#9AA3AD"})", foot, NoRotation, Length(bounds_.size) * GroundSizes);
}

void Stage::AddLabel() const {
    Value label = Value::Parse(R"({"components": {"Canvas": {}}, "children": [{"components": {
        "Rect": {"anchor": "StretchBottom", "size": [0, 110]}, "Text": {"size": 64, "color": "Black"}}}]})");
    // Set in the parsed value and not pasted into the JSON, so a subject's name needs no escaping.
    label.Find("children")->AsArray().front().Find("components")->Find("Text")->Set("text", subject_);
    Instantiate(*Assets().RequireInPlace<Template>(label));
}

std::string Stage::Describe() const {
    size_t levelCount = 1;
    for (const auto& renderer : renderers_)
        levelCount = std::max(levelCount, renderer->ShownModel()->levels.size() - 1);
    std::vector<size_t> triangles(levelCount);
    for (const auto& renderer : renderers_) {
        const auto& levels = renderer->ShownModel()->levels;
        // The last entry is not counted as a level, and a single entry still gives index 0. A
        // piece with fewer levels repeats its plainest: with three entries beside one of five, it
        // adds entries 0, 1, 1 and 1.
        const size_t plainest = std::max<size_t>(levels.size(), 2) - 2;
        for (size_t i = 0; i < levelCount; ++i) triangles[i] += levels[std::min(i, plainest)].mesh.indices.size() / 3;
    }
    return fmt::format("{}: {:.2f} x {:.2f} x {:.2f} m, pieces {}, triangles by level {}", subject_, bounds_.size.x,
                       bounds_.size.y, bounds_.size.z, renderers_.size(), fmt::join(triangles, " "));
}

std::vector<Bitmap> Stage::TakePictures() {
    // The scene's own camera is used only if neither an eye nor an angle was asked for.
    if (isScene_ && !options_.eye && options_.angles.empty() && CurrentWorld().Get<Camera>()) {
        return {Graphics().Capture()};
    }
    AddCamera();
    const Vec3 target = options_.target ? ToVec3(*options_.target) : bounds_.center;
    if (options_.eye) return {Shoot(ToVec3(*options_.eye), target)};

    std::vector<Bitmap> pictures;
    for (auto [yaw, pitch] : options_.angles.empty() ? DefaultAngles : options_.angles) {
        pictures.push_back(Shoot(FramingEye(target, yaw, pitch), target));
    }
    return pictures;
}

void Stage::AddCamera() {
    camera_ = CurrentWorld().Create("Viewer").Add<Camera>();
    camera_->order = std::numeric_limits<int>::max();
    // A given angle wins; a given eye otherwise keeps the Camera's default, and framed views use
    // the studio's narrow one.
    camera_->fieldOfView = options_.fieldOfView.value_or(options_.eye ? camera_->fieldOfView : StudioFieldOfView);
}

// Turns each corner of the bounds into view space and takes the largest distance that one of them
// needs. A corner is in the picture when |x| <= slope * (distance + z), so one that is 1 m aside
// and 1 m nearer than the target needs 1 / 0.25 + 1 = 5 m at a slope of 0.25. The added 180
// degrees make the camera look back at the subject's front at yaw 0.
Vec3 Stage::FramingEye(Vec3 target, float yaw, float pitch) const {
    const Quat view = FromEuler({pitch, yaw + 180, 0});
    const Vec2 slope = camera_->HalfExtent() / FramingMargin;
    float distance = 0;
    for (int corner = 0; corner < 8; ++corner) {
        // The three bits of the number choose the low or high side on each axis: corner 5 is (1,
        // 0, 1).
        const Vec3 side(corner & 1, (corner >> 1) & 1, corner >> 2);
        const Vec3 point = Inverse(view) * (bounds_.Min() + bounds_.size * side - target);
        distance = std::max(distance, std::max(std::abs(point.x) / slope.x, std::abs(point.y) / slope.y) - point.z);
    }
    return target - view * Axis::Forward * distance;
}

Bitmap Stage::Shoot(Vec3 eye, Vec3 target) {
    const Vec3 sunFromView(45, 32, 0);
    Node& node = camera_->GetNode();
    node.SetPosition(eye);
    node.LookAt(target);
    const float reach = Distance(eye, bounds_.center) + Length(bounds_.size);
    // A tenth of the way to the box, so 0.5 for a box 5 m off. Inside the box that distance is
    // zero and the lower limit holds.
    camera_->nearPlane = std::max(0.02f, Distance(eye, bounds_.ClosestPoint(eye)) / 10);
    camera_->farPlane = std::max(camera_->farPlane, reach * 2);
    if (studio_) {
        // The sun turns with the camera's yaw, so each angle is lit from the same side. The node
        // must already look at the target here.
        studio_->sunDirection = FromEuler(sunFromView + Vec3(0, node.Euler().y, 0)) * Axis::Forward;
        studio_->shadowDistance = reach * 1.7f;
        // Haze begins beyond reach, which no part of the bounds exceeds, so the subject itself
        // stays clear.
        studio_->hazeStart = reach * 1.2f;
        studio_->hazeEnd = reach * 5;
    }
    return options_.transparent ? CaptureCutOut(reach) : Graphics().Capture();
}

Bitmap Stage::CaptureCutOut(float backdropDistance) {
    const Node& node = camera_->GetNode();
    const Vec2 half = camera_->HalfExtent() * backdropDistance;
    // Stands behind the whole subject, at reach, and is scaled by the larger half extent to suit
    // wide and tall pictures alike.
    const auto backdrop =
        AddSheet(R"({"quad": 3, "facing": "-z", "glow": 1})", node.ToWorldPoint({0, 0, backdropDistance}),
                 node.Rotation(), std::max(half.x, half.y));
    const Bitmap onWhite = Graphics().Capture();
    // Nothing but the backdrop's colour may change between the captures, since CutOut takes each
    // difference for transparency.
    backdrop->color = Color{0, 0, 0};
    const Bitmap onBlack = Graphics().Capture();
    // Each call adds a backdrop of its own, so this one must not show up in the next angle's
    // picture.
    backdrop->SetEnabled(false);
    return CutOut(onBlack, onWhite);
}

}  // namespace Dunvark
