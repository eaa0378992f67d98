#pragma once
// The real inputs the rounds start from: the save the game writes at its first start, and the
// same save holding the values of a middle and of a late game (their text unscrambled, and their
// key-value files), kept beside these tests.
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
