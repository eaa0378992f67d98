#pragma once
// A player state on a fresh data folder, with tables small enough to check the rules by hand
// (or the tables the game ships), a world whose wall clock the test sets, and texts for the
// reminders. Restart() ends the run and starts the next on the same folder, as a restart of
// the game does.
#include <fstream>
#include <sstream>
#include <string>

#include "engine/scene/world.h"
#include "framework/save_store_fixture.h"
#include "framework/user_file_data.h"
#include "merge/state/merge_global_data.h"

namespace merge_test {

using GameProject::MergeGlobalData;

// Monday 2024-01-01 10:00 on the local clock.
inline constexpr double kMonday10am = 1704103200;

// Player levels: 4 cells at level 1 and one more a level up to 15; 100 experience a level;
// the shop sells up to level (P + 1) / 2, at most 16.
inline std::string HandPlayerLevels() {
  std::string text = "ID,TileCount,Exp,CanBuyItem,CanUnlockItem,LevelUpCoins\nnotes\n";
  for (int p = 1; p <= 100; ++p) {
    const int cells = std::min(15, 3 + p);
    const int shop = std::min(16, (p + 1) / 2);
    text += std::to_string(p) + "," + std::to_string(cells) + ",100," + std::to_string(shop) + "," +
            std::to_string(shop) + "," + std::to_string(p * 1000) + "\n";
  }
  return text;
}

// Items: output 15, 40, 100, ... (x 2.5), rises of 1.1, 10 s walks and 5 s of work, merge
// experience 10 x level. Row 21 stands for the shop price of level 20.
inline std::string HandItems() {
  std::string text =
      "ID,MergeExp,OutPut,UpRatio,MoveRatio,ProductionRatio,TransporRatio,EarnRatio,MoveDef,"
      "ProductionDef\nnotes\n";
  double output = 15;
  for (int level = 1; level <= 21; ++level) {
    text += std::to_string(level) + "," + std::to_string(10 * level) + "," +
            std::to_string(output) + ",1.1,0.5,0.5,0.5,0.5,10,5\n";
    output = level == 1 ? 40 : output * 2.5;
  }
  return text;
}

// The boost rows and two levels of every other bonus, the last of bonus 2 ending in "10000".
inline std::string HandBonuses() {
  std::string text = "ID,Name,Des,Level,Cur,Next,NextLevel,Price\nnotes\n";
  text += "1001,boost,boost_des,1,100,10000,0,0\n1044,boost,boost_des,0,0,100,1001,0\n";
  for (int kind = 2; kind <= 8; ++kind) {
    const std::string k = std::to_string(kind);
    const std::string level0 = std::to_string(1035 + kind);  // 1037 to 1043
    const std::string level1 = std::to_string(2000 + kind);
    const std::string level2 = std::to_string(3000 + kind);
    const std::string top = kind == 2 ? "10000" : "0";
    // The extra-cell bonus counts cells: 0, 2, 5; the others per cent: 0, 10, 50.
    const std::string mid = kind == 5 ? "2" : "10";
    const std::string high = kind == 5 ? "5" : "50";
    text += level0 + ",bonus_" + k + ",des_" + k + ",0,0," + mid + "," + level1 + ",10\n";
    text +=
        level1 + ",bonus_" + k + ",des_" + k + ",1," + mid + "," + high + "," + level2 + ",20\n";
    text += level2 + ",bonus_" + k + ",des_" + k + ",2," + high + ",10000," + top + ",0\n";
  }
  return text;
}

inline std::string ReadContentFile(const std::string& path) {
  std::ifstream file(std::string(OREBRIGHT_CONTENT_DIR) + "/" + path);
  std::stringstream text;
  text << file.rdbuf();
  return text.str();
}

class PlayerStateTest : public framework_test::SaveStoreTest {
 protected:
  PlayerStateTest() {
    world_.set_wall_clock(kMonday10am);
    tables_["CsvConfig/Merge/PlayerLevel_0"] = HandPlayerLevels();
    tables_["CsvConfig/Merge/ItemInfo_0"] = HandItems();
    tables_["CsvConfig/Merge/BonusInfo_0"] = HandBonuses();
    tables_["CsvConfig/Merge/GameConfig"] = "ID,GameVersion\nnotes\n1,1.0.3";
    tables_["JsonConfig/LauguageJSONConfig_En"] =
        R"({"ConfigInfo": [{"Key": "push_notifytion_1", "Value": "Lunch break?"},
                           {"Key": "push_notifytion_2", "Value": "Gold waits"},
                           {"Key": "item_name_3", "Value": "Digger"}]})";
  }

  void UseShippedTables() {
    for (const char* table : {"Merge/PlayerLevel_0", "Merge/ItemInfo_0", "Merge/BonusInfo_0",
                              "Merge/GameConfig", "Collect/worker"}) {
      tables_[std::string("CsvConfig/") + table] =
          ReadContentFile(std::string("resources/CsvConfig/") + table + ".csv");
    }
  }

  // Opens the save store, lets `before` write saved values, and starts the player state.
  template <class Before>
  MergeGlobalData& Start(Before before) {
    Store();
    before(GameFrameWork::UserFileData::GetInstance());
    MergeGlobalData& state = MergeGlobalData::GetInstance();
    state.Init();
    return state;
  }
  MergeGlobalData& Start() {
    return Start([](GameFrameWork::UserFileData&) {});
  }
  // The save store of this run, opened on first use.
  GameFrameWork::UserFileData& Store() {
    if (!open_) {
      Open();
      resources_ = tables_;
      UseResources();
      open_ = true;
    }
    return GameFrameWork::UserFileData::GetInstance();
  }
  template <class Before>
  MergeGlobalData& Restart(Before before) {
    Close();
    open_ = false;
    return Start(before);
  }
  MergeGlobalData& Restart() {
    return Restart([](GameFrameWork::UserFileData&) {});
  }

  engine::World world_;
  std::map<std::string, std::string> tables_;
  bool open_ = false;
};

}  // namespace merge_test
