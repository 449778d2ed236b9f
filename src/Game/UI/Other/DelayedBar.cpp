/*
 * Animates the front bar at once and starts the same run on the rear bar after a delay. Timers
 * already waiting are not cancelled: each one remembers the value of a reset counter, and does
 * nothing if SetAtOnce has raised it since.
 */
#include "Game/UI/Other/DelayedBar.h"

#include "Engine/Core/Fields.h"
#include "Engine/Scene/ComponentType.h"
#include "Engine/Scheduling/Timer.h"
#include "Engine/Scheduling/Tweens.h"
#include "Engine/Widgets/Image.h"

namespace Dunvark {

namespace {

constexpr float DelaySeconds = 0.3f;  // real time

// The old run is killed first, so two tweens never write the same fill.
void Restart(Tween& run, Image& image, float rate, float seconds) {
    run.Kill();
    run = TweenProperty(image, &Image::FillAmount, &Image::SetFillAmount, rate, seconds).Eased(Ease::Linear);
}

}  // namespace

REGISTER_COMPONENT(DelayedBar);

void DelayedBar::DeclareFields(Fields& fields) {
    FIELD(bar);
    FIELD(delayBar);
}

void DelayedBar::RunTo(float rate) {
    // The distance serves as the duration: from 0.8 to 0.5 takes 0.3 seconds.
    const float seconds = std::abs(bar->FillAmount() - rate);
    Restart(barRun_, *bar, rate, seconds);
    const auto follow = [this, rate, seconds, resets = resets_] {
        // After two quick calls both timers fire in turn, and the later one replaces the earlier
        // run.
        if (resets == resets_) Restart(delayRun_, *delayBar, rate, seconds);
    };
    After(*this, DelaySeconds, follow, TimeBase::Real);
}

void DelayedBar::SetAtOnce(float rate) {
    ++resets_;
    barRun_.Kill();
    delayRun_.Kill();
    bar->SetFillAmount(rate);
    delayBar->SetFillAmount(rate);
}

}  // namespace Dunvark
