#pragma once
// Splitting the saved texts of the player state into their fields.
#include <string_view>
#include <vector>

namespace GameProject {

// Every piece between separators, empty ones included; one empty piece for an empty text.
inline std::vector<std::string_view> SplitText(std::string_view text, char separator) {
  std::vector<std::string_view> pieces;
  std::size_t start = 0;
  while (true) {
    const std::size_t end = text.find(separator, start);
    if (end == std::string_view::npos) {
      pieces.push_back(text.substr(start));
      return pieces;
    }
    pieces.push_back(text.substr(start, end - start));
    start = end + 1;
  }
}

}  // namespace GameProject
