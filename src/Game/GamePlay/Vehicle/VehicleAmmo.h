#pragma once

#include <algorithm>

namespace Dunvark {

/// The rounds of one of a vehicle's guns. It starts full.
class VehicleAmmo {
public:
    /// `maxTotal` includes the magazine.
    VehicleAmmo(int maxMag, int maxTotal) : maxMag_(maxMag), maxTotal_(maxTotal) { Refill(); }

    int Mag() const { return mag_; }
    int Reserve() const { return total_ - mag_; }
    bool IsSpent() const { return total_ == 0; }
    bool CanReload() const { return mag_ < std::min(maxMag_, total_); }

    void UseRound() {
        if (mag_ == 0) return;
        --mag_;
        --total_;
    }
    void LoadMag() { mag_ = std::min(maxMag_, total_); }
    /// Whether anything was missing.
    bool Refill() {
        const bool missing = total_ < maxTotal_ || CanReload();
        total_ = maxTotal_;
        LoadMag();
        return missing;
    }

private:
    int maxMag_;
    int maxTotal_;
    int mag_ = 0;
    int total_ = 0;
};

}  // namespace Dunvark
