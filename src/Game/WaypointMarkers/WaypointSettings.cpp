/*
 * Holds the tuning values shared by a family of markers and the sums that depend on them.
 * DeclareFields names the values to the field system, while ScaleAt and FormatDistance turn a
 * distance in metres into a scale and a label. Both are pure functions of the settings and their
 * argument, so they can be called in any order.
 */
#include "Game/WaypointMarkers/WaypointSettings.h"

#include "Engine/Assets/AssetStore.h"
#include "Engine/Core/Fields.h"
#include "Engine/Core/Log.h"
#include "Engine/Scene/Template.h"

namespace Dunvark {

REGISTER_ASSET(WaypointSettings);

void WaypointSettings::DeclareFields(Fields& fields) {
    FIELD(UpdateFrequency);
    FIELD(GameMode);
    FIELD(markerPrefab);
    FIELD(MaxVisibleDistance);
    FIELD(IgnoreZAxisForDistance2D);
    FIELD(UseOffScreenIndicators);
    FIELD(ScreenEdgeMargin);
    FIELD(HudInsets);
    FIELD(MarkerFootprint);
    FIELD(UseRot);
    FIELD(UseSmoothMove);
    FIELD(MoveSpeed);
    FIELD(FlipOffScreenMarkerY);
    FIELD(EnableDistanceScaling);
    FIELD(DistanceForDefaultScale);
    FIELD(MaxScalingDistance);
    FIELD(MinScaleFactor);
    FIELD(DefaultScaleFactor);
    FIELD(DisplayDistanceText);
    FIELD(UnitSystem);
    FIELD(DistanceDecimalPlaces);
    FIELD(SuffixMeters);
    FIELD(SuffixKilometers);
    FIELD(SuffixFeet);
    FIELD(SuffixMiles);
}

// An unset template is logged and still returned, so the caller has to test the result.
AssetRef<Template> WaypointSettings::GetMarkerPrefab() const {
    if (!markerPrefab) {
        Log::Error(
            "WaypointSettings: Marker Prefab is not assigned! Please assign a prefab in the Waypoint Settings asset.");
    }
    return markerPrefab;
}

float WaypointSettings::ScaleAt(float meters) const {
    // With scaling switched off the result is DefaultScaleFactor, which need not be 1.
    if (!EnableDistanceScaling || meters <= DistanceForDefaultScale) return DefaultScaleFactor;
    if (meters >= MaxScalingDistance) return MinScaleFactor;
    // The two returns above leave only distances strictly between the limits, so the range is
    // never zero here. With the default values, 125 m is halfway from 50 to 200 and gives 0.75.
    return Lerp(DefaultScaleFactor, MinScaleFactor, InverseLerp(DistanceForDefaultScale, MaxScalingDistance, meters));
}

std::string WaypointSettings::FormatDistance(float meters) const {
    const auto format = [this](float value, const std::string& suffix) {
        // The inner braces take the number of decimals from the next argument. A negative
        // precision is an error in fmt, hence the floor of zero.
        return fmt::format("{:.{}f}{}", value, std::max(0, DistanceDecimalPlaces), suffix);
    };
    if (UnitSystem == DistanceUnitSystem::Metric) {
        // The unit is chosen before rounding: without decimals, 999.6 m reads 1000m and not 1km.
        return meters < METERS_PER_KILOMETER ? format(meters, SuffixMeters)
                                             : format(meters / METERS_PER_KILOMETER, SuffixKilometers);
    }
    const float feet = meters * FEET_PER_METER;
    return feet < FEET_PER_MILE ? format(feet, SuffixFeet) : format(feet / FEET_PER_MILE, SuffixMiles);
}

}  // namespace Dunvark
