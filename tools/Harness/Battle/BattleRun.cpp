#include "Harness/Battle/BattleRun.h"

#include <algorithm>
#include <chrono>
#include <ctime>

#include "Engine/Host/Display.h"
#include "Engine/Rendering/Graphics.h"
#include "Engine/Scene/World.h"
#include "Game/GamePlay/GameMode/GuideNode.h"
#include "Game/GamePlay/GameMode/MatchController.h"
#include "Game/GamePlay/Misc/GameHelper.h"
#include "Harness/Battle/ActionShot.h"
#include "Harness/Battle/BattleWatch.h"
#include "Harness/Battle/PlayerStandIns.h"
#include "Harness/Driver.h"
#include "Harness/Failure.h"
#include "Harness/HistoryHash.h"
#include "Harness/Memory.h"
#include "Harness/StateReport.h"

namespace Dunvark {
namespace {

constexpr double ShotInterval = 30;  // s

double WallMs() {
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

// Processor time of the whole process, so with several threads at work it can grow faster than
// wall time.
double CpuMs() { return 1000.0 * static_cast<double>(std::clock()) / CLOCKS_PER_SEC; }

double Rounded(double figure) { return std::round(figure * 100) / 100; }

Value Percentiles(std::vector<double> samples) {
    std::ranges::sort(samples);
    // The index is rounded down: of 200 samples, p50 is number 99, p99 number 197 and max number
    // 199, counted from 0. There must be at least one sample, or size() - 1 wraps around.
    const auto at = [&](size_t percent) { return Rounded(samples[(samples.size() - 1) * percent / 100]); };
    Value spread;
    spread.Set("p50", at(50));
    spread.Set("p99", at(99));
    spread.Set("max", at(100));
    return spread;
}

}  // namespace

Value BattleRun::Run() {
    Load();
    const Ref<BattleWatch> watch = CurrentWorld().Create("BattleWatch").Add<BattleWatch>();
    // The check comes after the frame, so at least one frame is measured. Percentiles needs that,
    // and so does the division by simulated seconds in Report.
    do {
        match_->OnPlayerRelive();  // does nothing until the deploy screen shows
        FieldVehicleStandInsIfDue();
        RunMeasuredFrame();
        ShootIfDue();
    } while (!match_->Result() && SimulatedSeconds() < options_.seconds);
    Value report = Report();
    watch->AddFigures(report);
    return report;
}

void BattleRun::Load() {
    const double start = WallMs();
    options_.setup.Load(driver_);
    match_ = MatchController::FindLive();
    if (!match_) throw Failure("the map has no controller for this mode");
    // The option counts from 1 to 3, Graphics from 0 to 2.
    Graphics().SetQuality(options_.quality - 1);
    if (const Ref<GuideNode> guide = CurrentWorld().Get<GuideNode>()) guide->OnClickClose();
    // The soldiers appear a frame after the match starts, and take their weapons in the next.
    for (int frame = 0; frame < 3; ++frame) driver_.RunFrame();
    if (options_.standIn) FieldSoldierStandIn(*match_);
    loadMs_ = WallMs() - start;
}

void BattleRun::RunMeasuredFrame() {
    const double cpuStart = CpuMs();
    const double wallStart = WallMs();
    driver_.RunFrame();
    frameMs_.push_back(WallMs() - wallStart);
    cpuMs_ += CpuMs() - cpuStart;
    peakObjects_ = std::max(peakObjects_, CurrentWorld().NodeCount());
    if (!Screen().IsDrawing()) return;
    // Each peak is kept by itself, so the two may come from different frames.
    peakDraw_.draws = std::max(peakDraw_.draws, Graphics().Stats().draws);
    peakDraw_.triangles = std::max(peakDraw_.triangles, Graphics().Stats().triangles);
}

void BattleRun::FieldVehicleStandInsIfDue() {
    // The occupation's own rounds come at its start and then at this interval, a few frames ahead of these.
    if (!options_.standIn || SimulatedSeconds() < vehicleRounds_ * GameHelper::CheckRespawnVehicleInterval) return;
    // Counts the rounds already fielded: the first is due at second 0, the next after one
    // interval, then after two.
    ++vehicleRounds_;
    FieldVehicleStandIns(*match_);
}

void BattleRun::ShootIfDue() {
    if (options_.shotsDir.empty() || SimulatedSeconds() < (shotCount_ + 1) * ShotInterval) return;
    std::filesystem::create_directories(options_.shotsDir);
    // The count goes up before it is used, so the first picture, at 30 s, is 0030.png and the
    // fourth is 0120.png.
    TakeActionShot(driver_, options_.shotsDir / fmt::format("{:04.0f}.png", ++shotCount_ * ShotInterval));
}

// Only frames from RunMeasuredFrame count: at 1/60 s each, 1,800 of them make 30 s.
double BattleRun::SimulatedSeconds() const { return static_cast<double>(frameMs_.size()) * driver_.FrameSeconds(); }

Value BattleRun::Report() const {
    Value report;
    report.Set("simSeconds", Rounded(SimulatedSeconds()));
    report.Set("ended", match_->Result().has_value());
    report.Set("cpuMsPerSimSecond", Rounded(cpuMs_ / SimulatedSeconds()));
    report.Set("frameMs", Percentiles(frameMs_));
    report.Set("loadMs", Rounded(loadMs_));
    report.Set("peakRssMb", Rounded(PeakRssMb()));
    report.Set("peakObjects", static_cast<double>(peakObjects_));
    report.Set("drawCalls", peakDraw_.draws);
    report.Set("triangles", peakDraw_.triangles);
    report.Set("errors", static_cast<double>(driver_.Errors()));
    report.Set("hash", HistoryHash());
    report.Set("troops", ByTeam(match_->CurBlueTeamTroops(), match_->CurRedTeamTroops()));
    return report;
}

}  // namespace Dunvark
