/*
 * Loads the unmutated inputs of the fuzz rounds from a folder fixed at build time, and derives the
 * scrambled saves and the single saved values from the same save texts.
 */
#include "fuzz/seeds.h"

#include <gtest/gtest.h>

#include <set>

#include "framework/save_file_format.h"
#include "fuzz/fuzz_round.h"

namespace fuzz {
namespace {

// The order matters: callers pick saves by index, 1 for the middle game and 2 for the late one.
constexpr const char* kGames[] = {"new", "middle", "late"};

std::string SeedFile(const std::string& name) {
  return ReadFileBytes(std::string(OREBRIGHT_FUZZ_SEEDS) + "/" + name);
}

}  // namespace

std::vector<std::string> SaveTexts() {
  std::vector<std::string> texts;
  for (const char* game : kGames) texts.push_back(SeedFile(std::string(game) + "_save.txt"));
  return texts;
}

std::vector<std::string> ScrambledSaves(const std::string& key) {
  std::vector<std::string> saves = SaveTexts();
  for (std::string& save : saves) GameFrameWork::SaveFileFormat::Scramble(save, key);
  return saves;
}

std::vector<std::string> KeyValueTexts() {
  std::vector<std::string> texts;
  for (const char* game : kGames) texts.push_back(SeedFile(std::string(game) + "_prefs.json"));
  return texts;
}

std::vector<std::string> SavedValueTexts() {
  // The set drops values shared between saves and sorts the rest, so the seeds keep one order from
  // run to run.
  std::set<std::string> values;
  for (const std::string& text : SaveTexts()) {
    for (const auto& record : GameFrameWork::SaveFileFormat::ParseText(text, "seed").records) {
      values.insert(record.value);
    }
  }
  return {values.begin(), values.end()};
}

}  // namespace fuzz
