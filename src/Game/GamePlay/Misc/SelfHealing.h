#pragma once

namespace Dunvark {

class CharacterBase;

/// Paces the healing of a unit that has not been hit for a while. Times are seconds.
class SelfHealing {
public:
    float hitDelayRestoreInterval = 10;  ///< the quiet time before it starts
    float autoRestoreInterval = 0.15f;   ///< between two steps

    void OnHit() { hitDelayRestoreTimer = hitDelayRestoreInterval; }
    /// Call once a frame. The hit points that `unit` is to gain now: a hundredth of its most and at least 1, or else 0.
    int Advance(const CharacterBase& unit);

private:
    float hitDelayRestoreTimer = 0;
    double autoRestoreTimer = 0;  ///< when the last step was
};

}  // namespace Dunvark
