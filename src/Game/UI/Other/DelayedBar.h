#pragma once

#include "Engine/Scene/Component.h"
#include "Engine/Scheduling/Tween.h"

namespace Dunvark {

class Image;

/// A hit-point bar, and behind it a second that follows a moment later and so shows what a blow took.
class DelayedBar final : public Component {
public:
    Ref<Image> bar;
    Ref<Image> delayBar;

    void DeclareFields(Fields& fields) override;

    /// At one full bar a second. The latest rate always wins.
    void RunTo(float rate);
    /// Also drops whatever was under way.
    void SetAtOnce(float rate);

private:
    Tween barRun_;
    Tween delayRun_;
    int resets_ = 0;
};

}  // namespace Dunvark
