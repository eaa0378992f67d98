// The plug-in's answers as the store, ads and analytics code reads them: purchase and price
// answers, the store's price texts, and texts that become analytics properties.
#include <gtest/gtest.h>

#include <cmath>

#include "fuzz/answer_seeds.h"
#include "fuzz/fuzz_round.h"
#include "platform_sdk/services/store_answers.h"
#include "platform_sdk/services/store_purchases.h"
#include "platform_sdk/services/tga_properties.h"

namespace {

void ReadAnswer(const std::string& text) {
  const auto purchase = GameProject::ParsePurchaseAnswer(text);
  if (purchase.answer) GameProject::StorePurchases::ProductOfStoreId(purchase.answer->purchaseid);
  const auto price = GameProject::ParsePriceAnswer(text);
  if (price.answer) GameProject::ReadPriceText(price.answer->productprice);
  if (const auto read = GameProject::ReadPriceText(text)) {
    ASSERT_TRUE(std::isfinite(read->value)) << text.substr(0, 200);
    ASSERT_GE(read->value, 0) << text.substr(0, 200);
    // A pack's full value is composed in the shape of a price that was read.
    GameProject::ComposePriceText(*read, read->value * 3.5);
  }
  GameProject::ReadInt32(text);
  GameProject::TgaProperties properties;
  properties.Set("name", text).Set(text, text);
  const nlohmann::json back = nlohmann::json::parse(properties.Text(), nullptr, false);
  ASSERT_FALSE(back.is_discarded())
      << "the analytics text is not JSON: " << properties.Text().substr(0, 200);
}

TEST(FuzzAnswers, StoreAnswersPricesAndAnalyticsTextsReadWithoutFault) {
  fuzz::Grammar grammar;
  grammar.tokens = {":",        ":::::", "::", "$", "\xE2\x82\xAC", "\xE2\x82\xB9",
                    "\xC2\xA5", ".",     ",",  " ", "\xC2\xA0",     "1",
                    "0",        "USD",   "[",  "{", "\"",           "'",
                    "true",     "null",  "\\"};
  grammar.nesting = {"[", "{\"a\":", "\"", ":"};
  grammar.max_size = 1u << 20;
  fuzz::RunRound("answers", fuzz::AnswerTexts(), grammar, 300, ReadAnswer);
}

}  // namespace
