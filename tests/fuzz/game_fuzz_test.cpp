// The whole game started from mutants: a save of a new, middle or late game with damaged
// records and values, a package whose tables or bundles are damaged, and plug-in answers of any
// shape once the board shows. A damaged save or answer still leads to a board; a damaged
// package may stop the game with its reason; nothing crashes or hangs.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string_view>

#include <nlohmann/json.hpp>

#include "drive/harness.h"
#include "engine/core/temp_folder.h"
#include "engine/runtime/package.h"
#include "framework/save_file_format.h"
#include "fuzz/answer_seeds.h"
#include "fuzz/fuzz_round.h"
#include "fuzz/seeds.h"
#include "merge/state/merge_global_data.h"

namespace {

namespace fs = std::filesystem;
namespace Format = GameFrameWork::SaveFileFormat;
using nlohmann::json;

constexpr int kFramesToBoard = 60 * 12;

class FuzzGame : public ::testing::Test {
 protected:
  // The scrambling key the package's settings give the save: a save starts with its start
  // record, so its first seven bytes are the key over "AAAAAAA".
  static std::string ScrambleKey() {
    static const std::string key = [] {
      engine::test_support::TempFolder data;
      {
        drive::Harness game({data.path(), fuzz::PackageFolder()});
        std::string error;
        EXPECT_TRUE(game.Start(error)) << error;
        game.Wait(1);
      }
      const std::string bytes = fuzz::ReadFileBytes(data.File(std::string(Format::fileName)));
      std::string key;
      for (std::size_t i = 0; i < Format::kKeyLength && i < bytes.size(); ++i) {
        key += static_cast<char>(bytes[i] ^ Format::dataStartKey[i]);
      }
      EXPECT_TRUE(Format::IsValidScrambleKey(key)) << key;
      return key;
    }();
    return key;
  }

  // Plays `save` (unscrambled text) on `package` until the board shows, a few seconds more, and
  // a few taps. Returns whether the board showed; `failure` is why the game stopped itself.
  static bool Play(const std::string& save, const std::string& package, std::string& failure,
                   const std::function<void(drive::Harness&)>& then = {}) {
    engine::test_support::TempFolder data;
    std::string bytes = save;
    Format::Scramble(bytes, ScrambleKey());
    std::ofstream(data.File(std::string(Format::fileName)), std::ios::binary)
        .write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    drive::Harness game({data.path(), package});
    if (!game.Start(failure)) return false;
    const GameProject::MergeGlobalData& state = GameProject::MergeGlobalData::GetInstance();
    for (int frame = 0; frame < kFramesToBoard && !state.IfInGame && !game.QuitRequested();
         ++frame) {
      game.Frame();
    }
    const bool board = state.IfInGame;
    if (board) {
      game.Wait(2);
      for (const engine::Vec2 at : {engine::Vec2{540, 960}, engine::Vec2{300, 700},
                                    engine::Vec2{800, 300}, engine::Vec2{540, 1700}}) {
        game.Tap(at);
      }
      if (then) then(game);
      game.Wait(1);
    }
    failure = game.FailureReason();
    return board;
  }

  // A round of whole games that make their own inputs: `play` is called with the game's number,
  // from 0, once a game.
  static void RunGames(std::string_view name, const std::function<void(std::size_t)>& play) {
    fuzz::Grammar games;
    games.seeds_first = false;
    std::size_t game = 0;
    fuzz::RunRound(
        name, {""}, games, 2, [&](const std::string&) { play(game++); }, "OREBRIGHT_FUZZ_GAMES");
  }
};

TEST_F(FuzzGame, ADamagedSaveStillLeadsToTheBoard) {
  // The seeds reach the game as they are: the late game plays at its level.
  std::string failure;
  std::optional<std::string> level;
  EXPECT_TRUE(Play(fuzz::SaveTexts()[2], fuzz::PackageFolder(), failure,
                   [&](drive::Harness& game) { level = game.SavedValue("id_2_0"); }));
  EXPECT_EQ(level, "100");

  fuzz::Grammar grammar;
  grammar.tokens = {"#",      "\r\n",  ",",       "*",       "-",       "@",
                    "True",   "False", "id_3_0#", "id_2_0#", "id_9_1#", "id_9_2#",
                    "id_14#", "id_6#", "id_5_0#", "id_37#"};
  grammar.max_size = 256u << 10;
  grammar.seeds_first = false;
  fuzz::RunRound(
      "game-save", fuzz::SaveTexts(), grammar, 3,
      [](const std::string& save) {
        std::string failure;
        EXPECT_TRUE(Play(save, fuzz::PackageFolder(), failure)) << "no board; " << failure;
        EXPECT_EQ(failure, "");
      },
      "OREBRIGHT_FUZZ_GAMES");
}

TEST_F(FuzzGame, AnyPlugInAnswerLeavesTheGamePlaying) {
  static const char* const kMethods[] = {"OnBigAdStartCallBack",
                                         "OnBigAdCloseCallBack",
                                         "OnRewardedVideoFinishCallBack",
                                         "OnRewardedVideoFailCallBack",
                                         "PurchaseCallBack",
                                         "GetPriceCallBack",
                                         "HomeCallBack"};
  fuzz::Grammar grammar;
  grammar.tokens = {":", ":::::", "$", ".", ",", "1", "0", "video1"};
  grammar.max_size = 64u << 10;
  const std::vector<std::string> answers = fuzz::AnswerTexts();
  const std::vector<std::string> saves = fuzz::SaveTexts();
  fuzz::Mutator mutator(1, grammar);
  // Each game: a save, then every method answered with mutants, some frames apart.
  RunGames("game-answers", [&](std::size_t game) {
    std::string failure;
    const std::string& save = saves[game % saves.size()];
    const bool board = Play(save, fuzz::PackageFolder(), failure, [&](drive::Harness& h) {
      for (int round = 0; round < 4; ++round) {
        for (const char* method : kMethods) {
          std::string error;
          h.Answer(method, mutator.Mutate(answers), error);
          h.Frame();
        }
        h.Wait(0.5);
      }
    });
    EXPECT_TRUE(board) << "game " << game << ": no board; " << failure;
    EXPECT_EQ(failure, "");
  });
}

// A copy of the package whose files are links to the real ones, except `key`, written anew.
class PackageCopy {
 public:
  PackageCopy(const std::string& key, const std::string& bytes) {
    const fs::path real = fuzz::PackageFolder();
    const fs::path changed = fs::path(key);
    Link(real, folder_.path(), changed.begin(), changed.end());
    std::ofstream(fs::path(folder_.path()) / changed, std::ios::binary)
        .write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  }
  const std::string& path() const { return folder_.path(); }

 private:
  // Links every entry of `from` into `to`, but makes the folders on the way to the changed file.
  static void Link(const fs::path& from, const fs::path& to, fs::path::iterator next,
                   fs::path::iterator end) {
    for (const auto& entry : fs::directory_iterator(from)) {
      const fs::path name = entry.path().filename();
      if (next != end && name == *next) {
        if (std::next(next) != end) {
          fs::create_directory(to / name);
          Link(entry.path(), to / name, std::next(next), end);
        }
        continue;
      }
      fs::create_symlink(fs::absolute(entry.path()), to / name);
    }
  }

  engine::test_support::TempFolder folder_;
};

// The bundle of the package that holds the text resources (the tables, the settings, the
// language and the screens' list), and those texts by asset name.
struct TextBundle {
  std::string key;
  json document;
  std::vector<std::string> names;
  std::vector<std::string> texts;
};

TextBundle FindTexts() {
  TextBundle found;
  std::string error;
  const auto package = engine::Package::Open(fuzz::PackageFolder(), error);
  if (!package) {
    ADD_FAILURE() << error;
    return found;
  }
  for (const std::string& key : package->keys()) {
    const std::string bytes = fuzz::ReadFileBytes(package->PathOf(key));
    json document = json::from_cbor(bytes, true, false);
    if (document.is_discarded() || !document.contains("assets")) continue;
    bool tables = false;
    for (const json& asset : document["assets"]) {
      if (asset.value("type", "") != "Text") continue;
      found.names.push_back(asset.value("name", ""));
      found.texts.push_back(asset.value("text", ""));
      tables = tables || found.names.back().starts_with("CsvConfig/");
    }
    if (tables) {
      found.key = key;
      found.document = std::move(document);
      return found;
    }
    found.names.clear();
    found.texts.clear();
  }
  ADD_FAILURE() << "no bundle of the package holds the tables";
  return found;
}

TEST_F(FuzzGame, DamagedTextResourcesInThePackageCrashNothing) {
  const TextBundle resources = FindTexts();
  ASSERT_FALSE(resources.names.empty());
  fuzz::Grammar grammar;
  grammar.tokens = {",", "\n", "-1", "0", "nan", "1e30", "-", ".", ",,", "\"", "{", "}", "[", "]"};
  grammar.nesting = {"[", "{\"a\":"};
  grammar.max_size = 1u << 20;
  fuzz::Mutator mutator(1, grammar);
  // Each game on a copy of the package with one text resource mutated, in turn.
  RunGames("game-texts", [&](std::size_t game) {
    const std::size_t which = (game * 3) % resources.names.size();
    json document = resources.document;
    for (json& asset : document["assets"]) {
      if (asset.value("name", "") == resources.names[which]) {
        asset["text"] = mutator.Mutate({resources.texts[which]});
      }
    }
    const std::vector<std::uint8_t> cbor = json::to_cbor(document);
    const PackageCopy package(resources.key, std::string(cbor.begin(), cbor.end()));
    std::string failure;
    Play(fuzz::SaveTexts()[1], package.path(), failure);
  });
}

TEST_F(FuzzGame, DamagedBundlesInThePackageStopTheGameWithAReasonOrPlay) {
  std::string error;
  const auto package = engine::Package::Open(fuzz::PackageFolder(), error);
  ASSERT_TRUE(package) << error;
  std::vector<std::string> keys;
  std::vector<std::string> bundles;
  for (const std::string& key : package->keys()) {
    if (fs::file_size(package->PathOf(key)) < (256u << 10)) {
      keys.push_back(key);
      bundles.push_back(fuzz::ReadFileBytes(package->PathOf(key)));
    }
  }
  fuzz::Grammar grammar;
  grammar.binary = true;
  grammar.tokens = {"\x80", "\xa0", "\x60", "\xf6", "\xff", "\x81", "\xa1"};
  grammar.nesting = {"\x81", "\x9f"};
  grammar.max_size = 4u << 20;
  fuzz::Mutator mutator(1, grammar);
  // Each game on a copy of the package with one bundle mutated, in turn.
  RunGames("game-bundles", [&](std::size_t game) {
    const std::size_t i = (game * 7) % keys.size();
    const PackageCopy copy(keys[i], mutator.Mutate({bundles[i]}));
    std::string failure;
    const bool board = Play(fuzz::SaveTexts()[1], copy.path(), failure);
    EXPECT_TRUE(board || !failure.empty()) << keys[i] << ": neither a board nor a reason";
  });
}

}  // namespace
