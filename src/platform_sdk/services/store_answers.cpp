#include "platform_sdk/services/store_answers.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>

namespace GameProject {
namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }
bool IsMark(char c) { return c == '.' || c == ','; }

}  // namespace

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
  if (fields.size() != kFields) return {};
  const std::optional<int> success = ReadInt32(fields[1]);
  const std::optional<int> restore = ReadInt32(fields[5]);
  if (!success || !restore) return {.answer = std::nullopt, .fault = AnswerFault::BadNumber};
  return {.answer = PurchaseAnswer{fields[0], *success, *restore}};
}

ParsedAnswer<PriceAnswer> ParsePriceAnswer(std::string_view text) {
  constexpr size_t kFields = 4;
  const std::vector<std::string> fields = SplitKeepingEmpty(text, ":");
  if (fields.size() != kFields) return {};
  const std::optional<int> success = ReadInt32(fields[3]);
  if (!success) return {.answer = std::nullopt, .fault = AnswerFault::BadNumber};
  return {.answer = PriceAnswer{fields[0], fields[1], fields[2], *success}};
}

std::optional<PriceText> ReadPriceText(std::string_view text) {
  const size_t first = text.find_first_of("0123456789");
  if (first == std::string_view::npos) return std::nullopt;
  size_t last = first;
  for (size_t i = first; i < text.size() && (IsDigit(text[i]) || IsMark(text[i])); ++i) {
    if (IsDigit(text[i])) last = i;
  }
  const std::string_view number = text.substr(first, last - first + 1);

  // The decimal mark: the last mark, unless it is a grouping one.
  char decimal = 0;
  const size_t last_mark = number.find_last_of(".,");
  if (last_mark != std::string_view::npos) {
    const char mark = number[last_mark];
    const size_t count = std::count(number.begin(), number.end(), mark);
    const size_t digits_after = number.size() - last_mark - 1;
    const bool other_mark = number.find(mark == '.' ? ',' : '.') != std::string_view::npos;
    if (other_mark) {
      if (count != 1) return std::nullopt;  // "1.299.00,1"
      decimal = mark;
    } else if (count == 1 && digits_after != 3) {
      decimal = mark;
    }
  }

  // Groups of thousands stand between the first digits and the decimal mark, three digits each.
  std::string plain;
  size_t since_group = 0;
  bool grouped = false;
  for (size_t i = 0; i < number.size(); ++i) {
    const char c = number[i];
    if (IsDigit(c)) {
      plain += c;
      ++since_group;
      continue;
    }
    if (c == decimal) {
      if (grouped && since_group != 3) return std::nullopt;
      plain += '.';
      since_group = 0;
      grouped = false;
      decimal = '\x01';  // only one
      continue;
    }
    if (decimal == '\x01') return std::nullopt;  // a mark among the decimals
    if (grouped ? since_group != 3 : (since_group == 0 || since_group > 3)) return std::nullopt;
    grouped = true;
    since_group = 0;
  }
  if (grouped && since_group != 3) return std::nullopt;

  PriceText price;
  price.before = std::string(text.substr(0, first));
  price.after = std::string(text.substr(last + 1));
  price.value = std::strtod(plain.c_str(), nullptr);
  const size_t mark_at = number.find_last_of(".,");
  price.decimal_mark = (plain.find('.') != std::string::npos && mark_at != std::string_view::npos)
                           ? number[mark_at]
                           : '.';
  if (!std::isfinite(price.value)) return std::nullopt;
  return price;
}

std::string ComposePriceText(const PriceText& like, double value) {
  char digits[64];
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
