/*
 * Picks an index by weight: RandomMultiItem draws a number from 1 to the sum, and IndexForDraw
 * walks the running totals to find its entry.
 */
#include "framework/random_extension.h"

#include "engine/core/random.h"
#include "framework/shared_random.h"

namespace GameFrameWork::RandomExtension {

// With weights 2, 0, 3, draws 1 and 2 give index 0 and draws 3 to 5 give index 2.
int IndexForDraw(std::span<const int> rateList, int draw) {
  long long before = 0;
  for (std::size_t i = 0; i < rateList.size(); ++i) {
    const long long including = before + rateList[i];
    if (before < draw && including >= draw) return static_cast<int>(i);
    before = including;
  }
  return static_cast<int>(rateList.size());
}

// The sum of the weights plus 1 must fit in an int.
int RandomMultiItem(std::span<const int> rateList) {
  int sum = 0;
  for (int rate : rateList) sum += rate;
  // An empty range (every weight 0) draws 1, which no entry reaches.
  const int draw = SharedRandom().Int(1, sum + 1);
  return IndexForDraw(rateList, draw);
}

}  // namespace GameFrameWork::RandomExtension
