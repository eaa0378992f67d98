/*
 * Builds seed texts for the fuzz round from the product table of MergeDef, so new products bring
 * their own seeds. After two fixed texts, each product adds a purchase, a restore, a price and a
 * price without text.
 */
#include "fuzz/answer_seeds.h"

#include "merge/state/merge_def.h"

namespace fuzz {

std::vector<std::string> AnswerTexts() {
  static const char* const kPrices[] = {"$4.99",
                                        "4,99 \xE2\x82\xAC",
                                        "1.299,00 \xE2\x82\xAC",
                                        "1 299,00 \xE2\x82\xBD",
                                        "\xE2\x82\xB9"
                                        "1,299.00",
                                        "\xC2\xA5"
                                        "1,200"};
  static const char* const kCurrencies[] = {"USD", "EUR", "EUR", "RUB", "INR", "JPY"};
  const std::string separator = ":::::";
  std::vector<std::string> texts = {"video1", ""};
  std::size_t i = 0;
  for (const auto& [product, id] : GameProject::MergeDef::GetInstance().IapPurchaseId) {
    // Picks a price and its currency by the same index, so the two arrays must stay equally long.
    // With six prices the seventh product starts again at 0, while its order number, taken after
    // the increment, is 7.
    const std::size_t at = i++ % std::size(kPrices);
    texts.push_back(id + separator + "1" + separator + "standin-order-" + std::to_string(i) +
                    separator + "standin-token" + separator + "0" + separator + "0");
    texts.push_back(id + separator + "1" + separator + "order" + separator + "token" + separator +
                    "0" + separator + "1");
    texts.push_back(id + ":" + kCurrencies[at] + ":" + kPrices[at] + ":1");
    texts.push_back(id + ":USD::0");
  }
  return texts;
}

}  // namespace fuzz
