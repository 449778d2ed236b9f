#pragma once

#include <vector>

#include "Engine/Core/Random.h"
#include "Engine/Input/Key.h"

namespace Dunvark {

/// A restless player who mostly hits real widgets, with several fingers, the keys and the mouse at once.
class Monkey {
public:
    /// Both are borrowed, so that the next monkey goes on where this one stops.
    Monkey(Random& random, int& nextFingerId) : random_(random), nextFingerId_(nextFingerId) {}

    /// Sends the input of one frame.
    void Act(float frameSeconds);
    void LetGo();

private:
    struct Finger {
        int id;
        Vec2 position;
        Vec2 velocity;  ///< pixels a second
        float secondsLeft;
    };

    struct HeldKey {
        Key key;
        float secondsLeft;
    };

    bool Chance(float probability) { return random_.Value() < probability; }
    void Advance(float seconds);
    void PutFingerDown();
    void PressKey();
    Vec2 PickPoint();

    Random& random_;
    int& nextFingerId_;
    std::vector<Finger> fingers_;
    std::vector<HeldKey> keys_;
};

}  // namespace Dunvark
