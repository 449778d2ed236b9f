#pragma once

#include <string>
#include <string_view>

#include "Engine/Assets/AssetRef.h"
#include "Engine/Core/EnumNames.h"
#include "Engine/Core/Math.h"

namespace Dunvark {

class Fields;
class Template;

/// How one family of screen markers moves, scales and reads. Screen lengths are canvas units, which are pixels on the
/// reference surface, so that a marker keeps its place among the other widgets in every window.
struct WaypointSettings {
    static constexpr std::string_view Extension = ".waypoints.json";
    static constexpr float METERS_PER_KILOMETER = 1000;
    static constexpr float FEET_PER_METER = 3.28084f;
    static constexpr float FEET_PER_MILE = 5280;

    enum class ProjectionMode { Mode3D, Mode2D };
    enum class DistanceUnitSystem { Metric, Imperial };

    float UpdateFrequency = 0.1f;  ///< s between two refreshes, at least
    ProjectionMode GameMode = ProjectionMode::Mode3D;
    AssetRef<Template> markerPrefab;
    float MaxVisibleDistance = 1000;  ///< m
    bool IgnoreZAxisForDistance2D = true;

    bool UseOffScreenIndicators = true;
    float ScreenEdgeMargin = 50;
    Vec4 HudInsets{0};  ///< left, top, right, bottom: kept clear on top of the margin
    /// The room that a marker at the edge keeps to itself, clear of the others and of the controls, by sliding along
    /// the edge. Nothing is kept clear while it is zero.
    Vec2 MarkerFootprint{0};
    bool UseRot = false;
    bool UseSmoothMove = false;
    float MoveSpeed = 85;  ///< 1/s
    bool FlipOffScreenMarkerY = false;

    bool EnableDistanceScaling = false;
    float DistanceForDefaultScale = 50;  ///< m
    float MaxScalingDistance = 200;      ///< m
    float MinScaleFactor = 0.5f;
    float DefaultScaleFactor = 1;

    bool DisplayDistanceText = false;
    DistanceUnitSystem UnitSystem = DistanceUnitSystem::Metric;
    int DistanceDecimalPlaces = 0;
    std::string SuffixMeters = "m";
    std::string SuffixKilometers = "km";
    std::string SuffixFeet = "ft";
    std::string SuffixMiles = "mi";

    void DeclareFields(Fields& fields);

    /// Logs an error when there is none.
    AssetRef<Template> GetMarkerPrefab() const;
    float ScaleAt(float meters) const;
    std::string FormatDistance(float meters) const;
};

ENUM_NAMES(WaypointSettings::ProjectionMode, Mode3D, Mode2D);
ENUM_NAMES(WaypointSettings::DistanceUnitSystem, Metric, Imperial);

}  // namespace Dunvark
