#pragma once

#include <filesystem>
#include <vector>

#include "Engine/Core/Math.h"
#include "Engine/Core/Ref.h"
#include "Engine/Core/Value.h"
#include "Engine/Rendering/DrawStats.h"
#include "Harness/Battle/BattleSetup.h"

namespace Dunvark {

class MatchController;

struct BattleOptions {
    BattleSetup setup;
    float seconds = Infinity;        ///< simulated
    int quality = 2;                 ///< 1..3, as in the settings
    std::filesystem::path shotsDir;  ///< empty for no pictures
    bool standIn = true;             ///< AI units fill the player's places in his team
};

/// Plays one battle with a player who only ever redeploys, and measures it.
class BattleRun {
public:
    BattleRun(Driver& driver, BattleOptions options) : driver_(driver), options_(std::move(options)) {}

    /// Gives the figures.
    Value Run();

private:
    void Load();
    void RunMeasuredFrame();
    void FieldVehicleStandInsIfDue();
    void ShootIfDue();
    double SimulatedSeconds() const;
    Value Report() const;

    Driver& driver_;
    BattleOptions options_;
    Ref<MatchController> match_;
    std::vector<double> frameMs_;
    double loadMs_ = 0;
    double cpuMs_ = 0;
    size_t peakObjects_ = 0;
    DrawStats peakDraw_;
    int shotCount_ = 0;
    int vehicleRounds_ = 0;
};

}  // namespace Dunvark
