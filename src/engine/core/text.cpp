/*
 * Formats and parses numbers through to_chars and from_chars, which ignore the locale, and also
 * splits texts and formats dates. The public number functions are thin wrappers over two
 * templates, so every number type follows the same rules.
 */
#include "engine/core/text.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <ctime>

namespace engine {
namespace {

template <typename Number>
std::string FormatShortest(Number value) {
  // The shortest form of a double needs at most 24 characters, so the conversion cannot run out of
  // room and its error code is not checked.
  char buffer[64];
  const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
  std::string text(buffer, result.ptr);
  // Without this, "inf" and "nan" would get a ".0" too.
  if (!std::isfinite(value)) return text;
  if (text.find('.') != std::string::npos) return text;
  const std::size_t exponent = text.find('e');
  // The point goes before an exponent: "5" becomes "5.0", and "1e+21" becomes "1.0e+21".
  text.insert(exponent == std::string::npos ? text.size() : exponent, ".0");
  return text;
}

std::string_view TrimSpaces(std::string_view text) {
  constexpr std::string_view kSpaces = " \t\r\n\f\v";
  const std::size_t first = text.find_first_not_of(kSpaces);
  if (first == std::string_view::npos) return {};
  return text.substr(first, text.find_last_not_of(kSpaces) - first + 1);
}

template <typename Number>
bool ParseWhole(std::string_view text, Number& value) {
  text = TrimSpaces(text);
  // from_chars takes no '+'; a sign after it ("+-1") must still be refused.
  if (text.size() > 1 && text[0] == '+' && text[1] != '-') text.remove_prefix(1);
  if (text.empty()) return false;
  // Parsed into a local first, so a refused text leaves the caller's value alone.
  Number parsed{};
  const char* end = text.data() + text.size();
  const auto result = std::from_chars(text.data(), end, parsed);
  // Stopping early is a failure as well: "1.5" read as an int stops at the point and is refused.
  if (result.ec != std::errc() || result.ptr != end) return false;
  value = parsed;
  return true;
}

}  // namespace

std::string FormatDouble(double value) { return FormatShortest(value); }
std::string FormatFloat(float value) { return FormatShortest(value); }

bool ParseDouble(std::string_view text, double& value) { return ParseWhole(text, value); }
bool ParseFloat(std::string_view text, float& value) { return ParseWhole(text, value); }
bool ParseInt(std::string_view text, int& value) { return ParseWhole(text, value); }

std::vector<std::string_view> SplitText(std::string_view text, char separator) {
  std::vector<std::string_view> pieces;
  std::size_t start = 0;
  while (true) {
    const std::size_t end = text.find(separator, start);
    if (end == std::string_view::npos) {
      pieces.push_back(text.substr(start));
      return pieces;
    }
    pieces.push_back(text.substr(start, end - start));
    // "a,,b" gives "a", "" and "b"; a separator at the very end gives a last empty piece.
    start = end + 1;
  }
}

std::string DateText(long long seconds) {
  const std::time_t at = static_cast<std::time_t>(seconds);
  std::tm date{};
  gmtime_r(&at, &date);
  char text[32];
  // tm_year counts from 1900 and tm_mon from 0, so 86400 seconds give "19700102".
  std::snprintf(text, sizeof text, "%04d%02d%02d", date.tm_year + 1900, date.tm_mon + 1,
                date.tm_mday);
  return text;
}

}  // namespace engine
