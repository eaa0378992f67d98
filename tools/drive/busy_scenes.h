#pragma once
// The busiest scenes a player can bring about, made on the harness from a save: twenty workers
// of every kind out on the island with the boost running and a chest in every slot of the shore
// (the lake's comes in its own time), or a full board of the highest level, each with or without
// the shop open over it. The benchmarks, the driver's --scene and the busy-frames test play
// them.
#include <memory>
#include <string>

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

// A returning player with every cell of the large board open and the scene's items on it,
// started twice (once to write the save, once to play it); nullptr with a reason when it
// cannot. Nothing is done on it yet: the workers wait on the board.
std::unique_ptr<Harness> StartBusySave(const BusySceneOptions& options, std::string& error);

// The busy save, brought to the scene: on the island every item sent to work, the boost of a
// free video and a chest in each of the shore's slots, then the shop when asked for.
std::unique_ptr<Harness> StartBusyScene(const BusySceneOptions& options, std::string& error);

}  // namespace drive
