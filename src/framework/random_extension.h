#pragma once
// Weighted random choices from the shared generator, which they never reseed. Main thread only.
#include <span>

namespace GameFrameWork::RandomExtension {

// The 0-based index of the weight that a draw in 1..sum falls on: the first entry whose running
// total before it is below `draw` and including it reaches `draw`; the list's length when none
// does (all weights 0, or an empty list). A weight of 0 is never chosen.
int IndexForDraw(std::span<const int> rateList, int draw);

// Each entry with the chance weight / sum; the list's length when every weight is 0.
int RandomMultiItem(std::span<const int> rateList);

}  // namespace GameFrameWork::RandomExtension
