#pragma once
// The busiest scenes a player can bring about, made on the harness from a save: twenty workers
// of every kind out on the island with the boost running and a chest in every slot of the shore
// (the lake's comes in its own time), or a full board of the highest level, each with or without
// the shop open over it. The benchmark and the driver's --scene play them.
#include <memory>
#include <string>
#include <vector>

#include "drive/harness.h"

namespace drive {

enum class BusyScene { Island, Board };

struct BusySceneOptions {
  BusyScene scene = BusyScene::Island;
  bool shop = false;
  std::string data_dir;  // an empty folder of the run's own
  std::string package_dir;
  engine::Vec2 screen{1080, 1920};
  double clock = 1700000000;
};

// A returning player with every cell of the large board open, started twice (once to write the
// save, once to play it) and then brought to the scene; nullptr with a reason when it cannot.
std::unique_ptr<Harness> StartBusyScene(const BusySceneOptions& options, std::string& error);

// The boost of a free video, started as its screen starts it once the video has finished. It
// lasts two minutes of play: calling it again starts it afresh.
void StartBoost();

// A saved 4 x 5 board of idle workers holding `levels` (twenty of them) in row order.
std::string FullBoardOf(const std::vector<int>& levels);

// Frames until the game is in front of the player, at most ten seconds of them; false when it
// never is.
bool RunUntilInGame(Harness& game);

}  // namespace drive
