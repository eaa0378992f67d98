/*
 * Starts the game on a harness and brings it to a heavy load in two stages. StartBusySave runs the
 * game once to write progress and a full board into the save, closes it, and starts it again on
 * the same folder. StartBusyScene goes on from there with real drags and taps, adding the boost
 * and the chests through the game's own objects. Most failures travel up as a null harness with
 * the reason in the error string.
 */
#include "drive/busy_scenes.h"

#include <vector>

#include "framework/messenger.h"
#include "framework/single.h"
#include "framework/user_file_data.h"
#include "merge/state/merge_global_data.h"
#include "merge/state/merge_msg.h"
#include "merge/state/saved_board.h"
#include "mining/collect_new_scene.h"
#include "mining/merge_logic_manager.h"

namespace drive {
namespace {

using GameProject::MergeGlobalData;
namespace Msg = GameProject::MergeMsg;

constexpr int kTutorialDone = 50;
constexpr int kKinds = 20;
constexpr int kTopLevel = 20;
// Every cell of the large board open: the player level and the shop's extra-cell bonus.
constexpr int kAllCellsLevel = 25;
// The number of separate purchases made while the save is written; each has to succeed.
constexpr int kExtraCellSteps = 5;
constexpr int kShoreChestSlots = 3;
constexpr int kRows = 4;
constexpr int kColumns = 5;

// Starting is not enough: the game must also reach the player, or the harness is dropped and the
// caller gets null. The half second after that gives the game some more frames before anything is
// touched.
std::unique_ptr<Harness> StartGame(const BusySceneOptions& options, std::string& error) {
  HarnessOptions start;
  start.data_dir = options.data_dir;
  start.package_dir = options.package_dir;
  start.clock = options.clock;
  start.screen = options.screen;
  auto game = std::make_unique<Harness>(start);
  if (!game->Start(error)) return nullptr;
  if (!RunUntilInGame(*game)) {
    error = "the game never came in front of the player";
    return nullptr;
  }
  game->Wait(0.5);
  return game;
}

bool TapNode(Harness& game, const std::string& path, std::string& error) {
  const std::vector<FoundNode> found = game.Find(path);
  if (found.empty()) {
    error = "no " + path + " on the screen";
    return false;
  }
  // When several nodes match the path, the first one found is tapped.
  game.Tap(found.front().position);
  return true;
}

bool SendEveryItemToWork(Harness& game, std::string& error) {
  const std::vector<FoundNode> cells = game.Find("mergeroot/Stage");
  // The count is checked before the first drag: 4 rows of 5 make 20 cells, and any other number
  // means that the board is not the one the save describes.
  if (cells.size() != static_cast<std::size_t>(kRows * kColumns)) {
    error = "the board shows " + std::to_string(cells.size()) + " cells";
    return false;
  }
  for (const FoundNode& cell : cells) {
    // The cell positions come from the single search above, while the island's point is asked for
    // again before each drag.
    game.Drag(cell.position, IslandPoint(game));
    game.Frame();
  }
  return true;
}

// The shore's slots; the lake's own chest comes when its event falls due (the scene queued it at
// its start), and a chest put there by hand would be in its way.
void FillChestSlots() {
  // A cast to a reference throws when the current scene is of another type, so this needs the
  // island scene to be running.
  auto& scene = dynamic_cast<CollectLogic::CollectNewScene&>(
      *GameFrameWork::Single<CollectLogic::MergeLogicManager>::m_Instance().scene());
  for (int slot = 1; slot <= kShoreChestSlots; ++slot) scene.CreateChestBox(slot, slot);
}

// Levels fill the board in list order, with kColumns cells to a row. The list should hold kRows *
// kColumns entries to cover the board.
std::string FullBoardOf(const std::vector<int>& levels) {
  std::vector<GameProject::SavedCell> cells;
  for (const int level : levels) cells.push_back({GameProject::MergeItemState::IDLE, level});
  return GameProject::FormatMapData(cells, kColumns);
}

// The boost of a free video, started as its screen starts it once the video has finished.
void StartBoost() {
  MergeGlobalData::GetInstance().SetVideoBonus();
  GameFrameWork::Messenger::Broadcast(Msg::MSG_BONUS_UNLOCK_TYPE_1);
  GameFrameWork::Messenger::Broadcast(Msg::MSG_BONUS_UNLOCK_TYPE_1_EFFECT);
}

}  // namespace

std::unique_ptr<Harness> StartBusySave(const BusySceneOptions& options, std::string& error) {
  std::vector<int> levels;
  if (options.scene == BusyScene::Island) {
    // The twenty kinds fill the 4 by 5 board exactly, one of each.
    for (int kind = 1; kind <= kKinds; ++kind) levels.push_back(kind);
  } else {
    levels.assign(kRows * kColumns, kTopLevel);
  }
  {
    // The first game lives only inside this block, so it is destroyed before the second one starts
    // on the same data folder.
    std::unique_ptr<Harness> first = StartGame(options, error);
    if (!first) return nullptr;
    auto& save = GameFrameWork::UserFileData::GetInstance();
    save.SetIntForKey("id_14", kTutorialDone);
    save.SetIntForKey("id_2_0", kAllCellsLevel);
    save.SetIntForKey("id_10", 500);
    save.SetFloatForKey("id_9_1", 1e6);
    save.SetIntForKey("id_9_2", 64);
    save.SetBoolForKey("id_7_0", true);
    save.SetStringForKey("id_3_0", FullBoardOf(levels));
    for (int i = 0; i < kExtraCellSteps; ++i) {
      // Goes through the game's own call and not a saved key, so it can be refused; the whole
      // start then fails.
      if (!MergeGlobalData::GetInstance().SaveBonus(GameProject::GameDef::Bonus_5, "null")) {
        error = "the extra cells cannot be bought";
        return nullptr;
      }
    }
  }
  return StartGame(options, error);
}

std::unique_ptr<Harness> StartBusyScene(const BusySceneOptions& options, std::string& error) {
  std::unique_ptr<Harness> game = StartBusySave(options, error);
  if (!game) return nullptr;
  if (options.scene == BusyScene::Island) {
    if (!SendEveryItemToWork(*game, error)) return nullptr;
    StartBoost();
    FillChestSlots();
  }
  // The shop comes last because it opens over the board, which the drags above have to reach.
  if (options.shop && !TapNode(*game, "GameBottomLayer/shopbt", error)) return nullptr;
  return game;
}

}  // namespace drive
