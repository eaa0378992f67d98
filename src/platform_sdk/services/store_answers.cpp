/*
 * Turns the plug-in's answer texts into typed values and takes localised price texts apart for
 * arithmetic. The two answer parsers split the text, check the field count and only then read the
 * numeric fields, which is how a wrong shape is told apart from a bad number. ReadPriceText
 * collects the first number, decides which mark is the decimal one and then checks the grouping;
 * ComposePriceText puts another value into the text that surrounded it.
 */
#include "platform_sdk/services/store_answers.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>

namespace GameProject {
namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }
bool IsMark(char c) { return c == '.' || c == ','; }

// Blanks that group thousands in some languages: a space, a no-break space, a narrow no-break
// space and a thin space, in UTF-8.
constexpr std::string_view kBlanks[] = {" ", "\xC2\xA0", "\xE2\x80\xAF", "\xE2\x80\x89"};

}  // namespace

// What follows the last separator is a field too, so an empty text gives one empty field. The
// separator must not be empty: the search would never advance.
std::vector<std::string> SplitKeepingEmpty(std::string_view text, std::string_view separator) {
  std::vector<std::string> fields;
  size_t from = 0;
  while (true) {
    const size_t at = text.find(separator, from);
    if (at == std::string_view::npos) {
      fields.emplace_back(text.substr(from));
      return fields;
    }
    fields.emplace_back(text.substr(from, at - from));
    from = at + separator.size();
  }
}

std::vector<std::string> SplitDroppingEmpty(std::string_view text, std::string_view separator) {
  std::vector<std::string> fields;
  for (std::string& field : SplitKeepingEmpty(text, separator)) {
    if (!field.empty()) fields.push_back(std::move(field));
  }
  return fields;
}

// The whole text has to be consumed. from_chars skips no blanks and takes no plus sign, so " 1",
// "+1" and "1x" are refused, as is a value outside the range of int.
std::optional<int> ReadInt32(std::string_view text) {
  int value = 0;
  const char* end = text.data() + text.size();
  const auto [ptr, ec] = std::from_chars(text.data(), end, value);
  if (text.empty() || ec != std::errc() || ptr != end) return std::nullopt;
  return value;
}

ParsedAnswer<PurchaseAnswer> ParsePurchaseAnswer(std::string_view text) {
  constexpr size_t kFields = 6;
  const std::vector<std::string> fields = SplitDroppingEmpty(text, ":::::");
  // The default result carries WrongShape. As empty fields were dropped, a six-field answer with
  // one blank field ends here with five.
  if (fields.size() != kFields) return {};
  const std::optional<int> success = ReadInt32(fields[1]);
  const std::optional<int> restore = ReadInt32(fields[5]);
  if (!success || !restore) return {.answer = std::nullopt, .fault = AnswerFault::BadNumber};
  return {.answer = PurchaseAnswer{fields[0], *success, *restore}};
}

ParsedAnswer<PriceAnswer> ParsePriceAnswer(std::string_view text) {
  constexpr size_t kFields = 4;
  // Keeping empty fields holds the flag at index 3 even when the currency code is blank.
  const std::vector<std::string> fields = SplitKeepingEmpty(text, ":");
  if (fields.size() != kFields) return {};
  const std::optional<int> success = ReadInt32(fields[3]);
  if (!success) return {.answer = std::nullopt, .fault = AnswerFault::BadNumber};
  return {.answer = PriceAnswer{fields[0], fields[1], fields[2], *success}};
}

std::optional<PriceText> ReadPriceText(std::string_view text) {
  const size_t first = text.find_first_of("0123456789");
  if (first == std::string_view::npos) return std::nullopt;

  // The number: digits, with single marks between them; a blank between digits (a space, a
  // no-break or a thin space) can only group thousands, as in "1 299,00 ₽".
  std::string number;  // its marks as '.', ',' or ' '
  size_t end = first;
  while (end < text.size()) {
    if (IsDigit(text[end])) {
      number += text[end++];
      continue;
    }
    size_t mark_length = 0;
    char mark = 0;
    if (IsMark(text[end])) {
      mark_length = 1;
      mark = text[end];
    } else {
      for (std::string_view blank : kBlanks) {
        if (text.substr(end).starts_with(blank)) {
          mark_length = blank.size();
          mark = ' ';
          break;
        }
      }
    }
    // A mark belongs to the number only with a digit right behind it: in "2.99 €" the blank ends
    // the number and stays in the text after it.
    if (mark_length == 0 || end + mark_length >= text.size() || !IsDigit(text[end + mark_length])) {
      break;
    }
    number += mark;
    end += mark_length;
  }

  // The decimal mark: the last point or comma, unless it groups: it repeats, or stands alone
  // before exactly three digits. Every other mark groups, and all of them alike.
  char decimal = 0;
  const size_t last_mark = number.find_last_of(".,");
  if (last_mark != std::string::npos) {
    const char mark = number[last_mark];
    const size_t count = std::count(number.begin(), number.end(), mark);
    const bool other_mark = number.find(mark == '.' ? ',' : '.') != std::string::npos;
    if (other_mark && count != 1) return std::nullopt;  // "1.299.00,1"
    // "1.299,00" takes its comma because a point is present, "2,99" because two digits follow.
    // "1,200" leaves decimal at 0, so its comma groups and the value is 1200.
    if (other_mark || (count == 1 && number.size() - last_mark - 1 != 3)) decimal = mark;
  }
  char grouping = 0;
  std::string plain;
  size_t since_mark = 0;
  bool grouped = false;
  bool in_decimals = false;
  for (char c : number) {
    if (IsDigit(c)) {
      plain += c;
      ++since_mark;
      continue;
    }
    if (in_decimals) return std::nullopt;  // a mark among the decimals
    if (c == decimal) {
      // The group before the decimal mark must be full: "12.34,5" fails with two digits.
      if (grouped && since_mark != 3) return std::nullopt;
      plain += '.';
      in_decimals = true;
      since_mark = 0;
      continue;
    }
    // Mixed grouping is refused, as in "1 299,000", where the comma groups after a blank already
    // did.
    if (grouping != 0 && c != grouping) return std::nullopt;
    // The leading group holds one to three digits and later ones exactly three, so "1234,567" is
    // refused.
    if (grouped ? since_mark != 3 : since_mark > 3) return std::nullopt;
    grouping = c;
    grouped = true;
    since_mark = 0;
  }
  // No mark follows the last group to trigger the check above. After a decimal mark since_mark
  // counts decimals, which may be of any length.
  if (grouped && !in_decimals && since_mark != 3) return std::nullopt;

  PriceText price;
  price.before = std::string(text.substr(0, first));
  price.after = std::string(text.substr(end));
  price.value = std::strtod(plain.c_str(), nullptr);
  price.decimal_mark = decimal == 0 ? '.' : decimal;
  // A run of digits too long for a double becomes infinity.
  if (!std::isfinite(price.value)) return std::nullopt;
  return price;
}

std::string ComposePriceText(const PriceText& like, double value) {
  char digits[64];
  // Seven significant digits hide the binary residue of a sum, and %g drops trailing zeros: 12.98
  // in the shape of "2,99 €" gives "12,98 €", and 13.0 gives "13 €".
  std::snprintf(digits, sizeof digits, "%.7g", value);
  std::string number = digits;
  if (like.decimal_mark != '.') {
    for (char& c : number) {
      if (c == '.') c = like.decimal_mark;
    }
  }
  return like.before + number + like.after;
}

}  // namespace GameProject
