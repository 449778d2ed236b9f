#pragma once

namespace Dunvark {

/// Resident memory of this process, in megabytes: the most it has held, and what it holds now.
double PeakRssMb();
double CurrentRssMb();
/// What the heap has handed out and not had back, in megabytes.
double HeapInUseMb();

}  // namespace Dunvark
