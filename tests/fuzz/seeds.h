#pragma once
// The real inputs the rounds start from: saves of a new, a middle and a late game (their text
// unscrambled, and their key-value files) kept beside these tests, and the package's own
// tables, bundles and plug-in answers.
#include <string>
#include <vector>

namespace fuzz {

// The save files' texts, unscrambled.
std::vector<std::string> SaveTexts();
// The same, scrambled with `key` as the save store writes them.
std::vector<std::string> ScrambledSaves(const std::string& key);
// The key-value files written beside those saves.
std::vector<std::string> KeyValueTexts();
// Every value the saves hold, one text each.
std::vector<std::string> SavedValueTexts();

}  // namespace fuzz
