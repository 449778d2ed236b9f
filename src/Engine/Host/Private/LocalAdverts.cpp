#include "Engine/Host/Private/LocalAdverts.h"

#include <utility>

#include "Engine/Host/Private/HostPanels.h"
#include "Engine/Scheduling/Timer.h"
#include "Engine/Widgets/Image.h"
#include "Engine/Widgets/Text.h"

namespace Dunvark {
namespace {

constexpr float LoadSeconds = 0.3f;
constexpr float AdvertSeconds = 5;
constexpr int MissingIdError = 1;

void ShowProgress(Node& panel, float seconds) {
    const int left = static_cast<int>(std::ceil(std::max(AdvertSeconds - seconds, 0.0f)));
    panel.FindDescendant("Countdown")->Get<Text>()->text = std::to_string(left);
    panel.FindDescendant("Fill")->Get<Image>()->SetFillAmount(seconds / AdvertSeconds);
}

class LocalAdvert final : public RewardedAdvert {
public:
    void Show(Owner owner, Listener listener) override {
        if (std::exchange(shown_, true)) return;
        Node& panel = OpenHostPanel("LocalAdvert");
        const auto tell = [owner, listener](bool watched) {
            if (owner.IsGone()) return;
            if (watched) owner.Guard([&] { listener.onReward(true, "广告观看完成，奖励已发放"); });
            listener.onClosed();
        };
        const auto finish = [&panel, tell] {
            CloseHostPanel(panel);
            tell(true);
        };
        const TimerHandle playing = After(panel, AdvertSeconds, finish, TimeBase::Real);
        playing.OnTick([&panel](float seconds) { ShowProgress(panel, seconds); });
        CloseHostPanelOnTap(panel, "Close", [playing, tell] {
            playing.Cancel();
            tell(false);
        });
    }

private:
    bool shown_ = false;
};

}  // namespace

void LocalAdverts::LoadRewarded(const std::string& slotId, Owner owner, std::function<void(const LoadResult&)> done) {
    const auto answer = [this, hasSlot = !slotId.empty(), done = std::move(done)] {
        if (started_ && hasSlot) {
            done({.advert = std::make_shared<LocalAdvert>()});
        } else {
            done({.errorCode = MissingIdError, .errorMessage = "no app id or slot id is set"});
        }
    };
    After(owner, LoadSeconds, answer, TimeBase::Real);
}

}  // namespace Dunvark
