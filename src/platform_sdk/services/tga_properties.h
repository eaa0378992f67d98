#pragma once
// The property text of an analytics call: one JSON object whose pairs keep the order in which
// their names were first set (a name set again keeps its place and takes the new value).
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

namespace GameProject {

// A value given as text: a text in brackets, braces or matching quotes is read as that JSON
// value, true, false and null as those literals, a text that reads as a number as a number, and
// anything else as a string. "1005" travels as 1005, "D20240101" as a string. JSON nested more
// than 64 levels deep stays a string.
nlohmann::ordered_json JsonValueOfText(std::string_view text);

class TgaProperties {
 public:
  TgaProperties& Set(std::string_view name, std::string_view text);
  TgaProperties& SetNumber(std::string_view name, double number);
  bool empty() const { return pairs_.empty(); }
  // "{}" when nothing was set. Bytes of a text that are not UTF-8 are written as U+FFFD.
  std::string Text() const;

 private:
  nlohmann::ordered_json pairs_ = nlohmann::ordered_json::object();
};

}  // namespace GameProject
