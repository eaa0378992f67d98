// The whole game without drawing, on its busiest scenes: twenty workers of every kind out on the
// island with the boost running and a chest in each slot of the shore, a full board of level 20,
// and the shop open over either. Each benchmark plays two minutes of the game on the driver's
// harness (real content, real save files, the virtual clock) and reports:
//   game_x                  game seconds played per wall second;
//   quiet_frames            frames in which no node was made or destroyed, no coin paid;
//   quiet_allocations       allocations of the main thread in those frames, which must be none;
//   allocations_per_frame   of the main thread, over every frame.
// The `_draw_list` variants also fill the frame's draw list, all a window's frame does besides
// the GL calls. OREBRIGHT_PACKAGE names the baked package (default: the build's own).
//
// OREBRIGHT_BENCH_HOURS=N adds LongIsland: N hours of the island with the boost kept running,
// printing after each hour the resident memory and the heap in use.
#include <benchmark/benchmark.h>

#include <malloc.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "allocation_count.h"
#include "drive/busy_scenes.h"
#include "drive/harness.h"
#include "engine/core/log.h"
#include "engine/graphics/collect_draws.h"
#include "engine/graphics/draw_list.h"
#include "merge/state/merge_global_data.h"

namespace {

using drive::BusyScene;
using GameProject::MergeGlobalData;

constexpr int kSettleFrames = 5 * 60;
constexpr int kPlayedFrames = 120 * 60;

// A fresh folder, removed with everything in it afterwards.
class ScratchFolder {
 public:
  ScratchFolder() {
    std::string pattern = std::filesystem::temp_directory_path() / "orebright-bench-XXXXXX";
    if (::mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("mkdtemp failed");
    path_ = pattern;
  }
  ~ScratchFolder() {
    std::error_code ec;
    std::filesystem::remove_all(path_, ec);
  }
  const std::string& path() const { return path_; }

 private:
  std::string path_;
};

std::string PackageFolder() {
  const char* folder = std::getenv("OREBRIGHT_PACKAGE");
  return folder ? folder : OREBRIGHT_BENCH_PACKAGE;
}

bool SameCoins(const GameProject::MergeCoin& a, const GameProject::MergeCoin& b) {
  return a.CoinNum == b.CoinNum && a.CoinUnit == b.CoinUnit;
}

void PlayBusyScene(benchmark::State& state, BusyScene scene, bool shop, bool draw_list) {
  engine::SetLogThreshold(engine::LogLevel::Warning);
  const int errors_before = engine::LoggedErrorCount();
  ScratchFolder folder;
  std::string error;
  std::unique_ptr<drive::Harness> game = drive::StartBusyScene(
      {.scene = scene, .shop = shop, .data_dir = folder.path(), .package_dir = PackageFolder()},
      error);
  if (!game) {
    state.SkipWithError(error.c_str());
    return;
  }
  engine::World& world = game->world();
  engine::DrawList list;
  MergeGlobalData& data = MergeGlobalData::GetInstance();
  const bool boost = scene == BusyScene::Island;
  for (int i = 0; i < kSettleFrames; ++i) game->Frame();

  std::size_t all = 0, quiet = 0, quiet_allocations = 0;
  for (auto _ : state) {
    // The boost runs on throughout: it is two minutes long, and the settling took some of it.
    if (boost) data.VideoBonusResTime = GameProject::MergeDef::VideoBonusMaxTime;
    const GameProject::MergeCoin coins_before = data.GetPlayerCoins();
    const std::uint64_t made_before = world.made_node_count();
    const std::size_t live_before = world.live_node_count();
    const std::size_t before = bench::ThisThreadAllocations();
    game->Frame();
    if (draw_list) {
      list.Clear();
      engine::CollectDraws(world, list);
    }
    const std::size_t allocations = bench::ThisThreadAllocations() - before;
    all += allocations;
    if (world.made_node_count() == made_before && world.live_node_count() == live_before &&
        SameCoins(data.GetPlayerCoins(), coins_before)) {
      ++quiet;
      quiet_allocations += allocations;
    }
  }
  const double frames = static_cast<double>(state.iterations());
  state.counters["game_x"] =
      benchmark::Counter(frames * drive::Harness::kFrame, benchmark::Counter::kIsRate);
  state.counters["quiet_frames"] = static_cast<double>(quiet);
  state.counters["quiet_allocations"] = static_cast<double>(quiet_allocations);
  state.counters["allocations_per_frame"] = static_cast<double>(all) / frames;
  state.counters["nodes"] = static_cast<double>(world.live_node_count());
  game.reset();
  if (engine::LoggedErrorCount() != errors_before) state.SkipWithError("the game logged an error");
}

double ResidentMegabytes() {
  std::ifstream statm("/proc/self/statm");
  long pages = 0, resident = 0;
  statm >> pages >> resident;
  return static_cast<double>(resident) * static_cast<double>(::sysconf(_SC_PAGESIZE)) / 1e6;
}

double HeapMegabytes() { return static_cast<double>(::mallinfo2().uordblks) / 1e6; }

void PlayHours(benchmark::State& state, int hours) {
  engine::SetLogThreshold(engine::LogLevel::Warning);
  const int errors_before = engine::LoggedErrorCount();
  ScratchFolder folder;
  std::string error;
  std::unique_ptr<drive::Harness> game = drive::StartBusyScene(
      {.scene = BusyScene::Island, .data_dir = folder.path(), .package_dir = PackageFolder()},
      error);
  if (!game) {
    state.SkipWithError(error.c_str());
    return;
  }
  MergeGlobalData& data = MergeGlobalData::GetInstance();
  constexpr int kHourFrames = 3600 * 60;
  double first_heap = 0, most_resident = 0;
  for (auto _ : state) {
    std::printf("hour 0: %.1f MB resident, %.1f MB heap, %zu nodes\n", ResidentMegabytes(),
                first_heap = HeapMegabytes(), game->world().live_node_count());
    for (int hour = 1; hour <= hours; ++hour) {
      for (int frame = 0; frame < kHourFrames; ++frame) {
        data.VideoBonusResTime = GameProject::MergeDef::VideoBonusMaxTime;
        game->Frame();
      }
      most_resident = std::max(most_resident, ResidentMegabytes());
      std::printf("hour %d: %.1f MB resident, %.1f MB heap, %zu nodes\n", hour, ResidentMegabytes(),
                  HeapMegabytes(), game->world().live_node_count());
      std::fflush(stdout);
    }
  }
  state.counters["most_resident_mb"] = most_resident;
  state.counters["heap_growth_mb"] = HeapMegabytes() - first_heap;
  state.counters["game_x"] = benchmark::Counter(hours * 3600.0, benchmark::Counter::kIsRate);
  game.reset();
  if (engine::LoggedErrorCount() != errors_before) state.SkipWithError("the game logged an error");
}

void Register(const char* name, BusyScene scene, bool shop) {
  for (bool draw_list : {false, true}) {
    const std::string full = std::string(name) + (draw_list ? "_draw_list" : "");
    benchmark::RegisterBenchmark(full.c_str(), PlayBusyScene, scene, shop, draw_list)
        ->Iterations(kPlayedFrames)
        ->Unit(benchmark::kMicrosecond)
        ->UseRealTime();
  }
}

[[maybe_unused]] const bool registered = [] {
  Register("Island", BusyScene::Island, false);
  Register("IslandShop", BusyScene::Island, true);
  Register("Board", BusyScene::Board, false);
  Register("BoardShop", BusyScene::Board, true);
  if (const char* hours = std::getenv("OREBRIGHT_BENCH_HOURS")) {
    benchmark::RegisterBenchmark("LongIsland", PlayHours, std::atoi(hours))
        ->Iterations(1)
        ->Unit(benchmark::kSecond)
        ->UseRealTime();
  }
  return true;
}();

}  // namespace
