#include "platform_sdk/services/tga_properties.h"

#include <cmath>
#include <cstdlib>

namespace GameProject {
namespace {

constexpr int kMaxDepth = 64;

bool Encloses(std::string_view text, char open, char close) {
  return text.size() >= 2 && text.front() == open && text.back() == close;
}

// A whole decimal number as JSON writes one: an optional sign, digits, an optional fraction and
// exponent; nothing around it.
bool ReadsAsNumber(std::string_view text, double& number) {
  if (text.empty()) return false;
  // No hexadecimal, no infinities, no blanks: only what a decimal number is written with.
  if (text.find_first_not_of("0123456789+-.eE") != std::string_view::npos) return false;
  const std::string copy(text);
  char* end = nullptr;
  number = std::strtod(copy.c_str(), &end);
  return end == copy.c_str() + copy.size() && std::isfinite(number);
}

}  // namespace

nlohmann::ordered_json JsonValueOfText(std::string_view text) {
  if (Encloses(text, '[', ']') || Encloses(text, '{', '}') || Encloses(text, '"', '"')) {
    // The text is written back by recursion: one nested deeper than any property needs stays
    // a text.
    bool too_deep = false;
    const auto depth = [&too_deep](int depth, nlohmann::ordered_json::parse_event_t,
                                   nlohmann::ordered_json&) {
      too_deep = too_deep || depth > kMaxDepth;
      return !too_deep;
    };
    nlohmann::ordered_json parsed = nlohmann::ordered_json::parse(text, depth, false);
    if (!parsed.is_discarded() && !too_deep) return parsed;
  }
  if (Encloses(text, '\'', '\'')) return std::string(text.substr(1, text.size() - 2));
  if (text == "true") return true;
  if (text == "false") return false;
  if (text == "null") return nullptr;
  double number = 0;
  if (ReadsAsNumber(text, number)) {
    const double whole = std::trunc(number);
    if (whole == number && std::fabs(number) < 9.0e15) {
      return static_cast<std::int64_t>(whole);
    }
    return number;
  }
  return std::string(text);
}

TgaProperties& TgaProperties::Set(std::string_view name, std::string_view text) {
  pairs_[std::string(name)] = JsonValueOfText(text);
  return *this;
}

TgaProperties& TgaProperties::SetNumber(std::string_view name, double number) {
  const double whole = std::trunc(number);
  if (whole == number && std::fabs(number) < 9.0e15) {
    pairs_[std::string(name)] = static_cast<std::int64_t>(whole);
  } else {
    pairs_[std::string(name)] = number;
  }
  return *this;
}

// Texts from the plug-in or the save may hold bytes that are not UTF-8: they travel as U+FFFD
// rather than make the whole call fail.
std::string TgaProperties::Text() const {
  return pairs_.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
}

}  // namespace GameProject
