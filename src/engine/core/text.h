#pragma once
// Numbers as text, the same under every locale: a point for the decimal separator, never a comma.
// Safe to call from any thread.
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// The shortest text that reads back as exactly the same value, always with a point so that it
// reads as a fraction again: 1.0, 0.1, -0.0, 1.0e+21. Infinities and NaN give inf, -inf, nan.
std::string FormatDouble(double value);
std::string FormatFloat(float value);

// Read a whole text as a number: spaces around it are allowed, anything else after it is not.
// A leading '+' is allowed; values out of the type's range are refused. On failure `value` is
// left as it was and false is returned.
bool ParseDouble(std::string_view text, double& value);
bool ParseFloat(std::string_view text, float& value);
bool ParseInt(std::string_view text, int& value);

// "yyyyMMdd" of a count of seconds since 1970, as the clock gave them: no time zone is applied,
// so local seconds give the local date.
std::string DateText(long long seconds);

// Every piece between separators, empty ones included; one empty piece for an empty text. The
// pieces point into the text.
std::vector<std::string_view> SplitText(std::string_view text, char separator);

}  // namespace engine
