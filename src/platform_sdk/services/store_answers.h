#pragma once
// The store's two answer texts as the plug-in sends them, and the reading of its localised price
// texts. Pure functions: nothing here changes the game.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace GameProject {

// A purchase answer: six fields joined by ":::::", empty fields dropped. Field 0 is the store
// product id, field 1 is 1 for a purchase made, field 5 is 1 for a restored earlier purchase.
struct PurchaseAnswer {
  std::string purchaseid;
  int ifpurchase_success = 0;
  int isRestore = 0;
};

// A price answer: four fields joined by ":", empty fields kept: store product id, currency code,
// price text, 1 for a price fetched.
struct PriceAnswer {
  std::string ret_purchaseid;
  std::string currencyshortname;
  std::string productprice;
  int ifgetproduct_success = 0;
};

// What went wrong with an answer: the wrong number of fields is ignored quietly, a field that
// should be a number and is not is worth an error line.
enum class AnswerFault { WrongShape, BadNumber };

template <class Answer>
struct ParsedAnswer {
  std::optional<Answer> answer;
  AnswerFault fault = AnswerFault::WrongShape;
};

std::vector<std::string> SplitDroppingEmpty(std::string_view text, std::string_view separator);
std::vector<std::string> SplitKeepingEmpty(std::string_view text, std::string_view separator);
// A decimal 32-bit integer and nothing else.
std::optional<int> ReadInt32(std::string_view text);

ParsedAnswer<PurchaseAnswer> ParsePurchaseAnswer(std::string_view text);
ParsedAnswer<PriceAnswer> ParsePriceAnswer(std::string_view text);

// A localised price text taken apart: the text before and after its number, the number's value
// and the character that marks its decimals in this text ('.' when it has none).
struct PriceText {
  std::string before;
  std::string after;
  double value = 0;
  char decimal_mark = '.';
};

// Reads "$2.99", "2,99 €", "1.299,00 €", "1 299,00 ₽", "₹1,299.00", "¥1,200". The last of
// a point and a comma is the decimal mark; a mark that repeats, stands once before exactly three
// digits, or is a blank groups thousands. Nothing when the text holds no number, or one whose
// marks do not fit.
std::optional<PriceText> ReadPriceText(std::string_view text);

// `value` in the shape of `like`: its text around the number, its decimal mark, the value in
// its shortest form of up to seven significant digits and without grouping.
std::string ComposePriceText(const PriceText& like, double value);

}  // namespace GameProject
