#pragma once

namespace bench {

/// Heap allocations through operator new while counting is on; this binary replaces operator
/// new to count them, so benchmarks can show that a frame's work allocates nothing.
void CountAllocations(bool on);
long Allocations();
void ResetAllocations();

}  // namespace bench
