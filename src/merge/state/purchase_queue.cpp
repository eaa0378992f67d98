/*
 * Keeps products in a vector with the oldest at the front, so taking one shifts the younger ones
 * forward and leaves their order alone. NONE marks "nothing" in every result, which is why Push
 * refuses to store it. Format and Parse carry the queue through the saved text in the same order.
 */
#include "merge/state/purchase_queue.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/core/text.h"
#include "merge/state/text_fields.h"

namespace GameProject {

void PurchaseQueue::Push(IAP_ITEM_ID product) {
  if (product != IAP_ITEM_ID::NONE) waiting_.push_back(product);
}

PurchaseQueue::IAP_ITEM_ID PurchaseQueue::Front() const {
  return waiting_.empty() ? IAP_ITEM_ID::NONE : waiting_.front();
}

PurchaseQueue::IAP_ITEM_ID PurchaseQueue::TakeFirstOf(std::span<const IAP_ITEM_ID> sold) {
  // The search runs over the queue, so age decides and the order of `sold` does not: with 3, 5, 7
  // waiting and {7, 5} sold, 5 is taken and 3, 7 remain.
  const auto found = std::find_if(waiting_.begin(), waiting_.end(), [&](IAP_ITEM_ID product) {
    return std::find(sold.begin(), sold.end(), product) != sold.end();
  });
  if (found == waiting_.end()) return IAP_ITEM_ID::NONE;
  const IAP_ITEM_ID product = *found;
  waiting_.erase(found);
  return product;
}

PurchaseQueue::IAP_ITEM_ID PurchaseQueue::Pop() {
  if (waiting_.empty()) return IAP_ITEM_ID::NONE;
  const IAP_ITEM_ID product = waiting_.front();
  waiting_.erase(waiting_.begin());
  return product;
}

PurchaseQueue PurchaseQueue::Parse(std::string_view text) {
  PurchaseQueue queue;
  if (text.empty()) return queue;
  for (std::string_view entry : SplitText(text, ',')) {
    int product = 0;
    if (!engine::ParseInt(entry, product) || product < 0 || product > MergeDef::kLastProduct) {
      engine::LogWarning("The saved purchase \"" + std::string(entry) +
                         "\" names no product and is dropped");
      continue;
    }
    // A product pushed twice waits twice; there is no check for duplicates.
    queue.Push(static_cast<IAP_ITEM_ID>(product));
  }
  return queue;
}

std::string PurchaseQueue::Format() const {
  if (waiting_.empty()) return "0";
  std::string text;
  for (IAP_ITEM_ID product : waiting_) {
    if (!text.empty()) text += ',';
    text += std::to_string(static_cast<int>(product));
  }
  return text;
}

}  // namespace GameProject
