// What painting the busiest scenes costs, without a window: the game runs on the driver's
// harness from the saves the busy-frames play test leaves (OREBRIGHT_FRAME_SAVES), is brought
// to each scene by touch, and each frame's draw list is painted at the screen's size into a
// multisampled framebuffer as the window's, waiting for the drawing to finish. Prints, per
// scene, the wall and CPU time of a paint (all the renderer's threads), mean and least, and the
// longest paint while a screen opened or a worker was born.
//
//   orebright-paint-bench PACKAGE SAVES [FRAMES]
//
// With Mesa's software renderer (LIBGL_ALWAYS_SOFTWARE=1) this is the renderer's share of a
// frame on a machine without a GPU; CPU time changes less with the machine's load than wall
// time does. OREBRIGHT_PAINT_SHOTS=DIR keeps each scene's last picture.
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "drive/harness.h"
#include "engine/graphics/collect_draws.h"
#include "engine/graphics/draw_list.h"
#include "engine/render/gl.h"
#include "engine/render/offscreen_context.h"
#include "engine/render/picture.h"
#include "engine/render/renderer.h"
#include "engine/ui/canvas.h"
#include "merge/state/merge_global_data.h"

namespace {

namespace fs = std::filesystem;
constexpr engine::Vec2 kScreen{540, 960};

double CpuMs() {
  timespec t{};
  clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
  return double(t.tv_sec) * 1e3 + double(t.tv_nsec) / 1e6;
}
double WallMs() {
  return std::chrono::duration<double, std::milli>(
             std::chrono::steady_clock::now().time_since_epoch())
      .count();
}

// Where to touch, from the saves' `places`: window pixels from the top left.
struct Places {
  double clock = -1;  // the local clock the places were found at
  std::vector<std::pair<std::string, engine::Vec2>> all;
  engine::Vec2 Of(const std::string& name) const {
    for (const auto& [n, at] : all) {
      if (n == name) return at;
    }
    std::fprintf(stderr, "no place named %s\n", name.c_str());
    std::exit(1);
  }
  std::vector<engine::Vec2> Cells() const {
    std::vector<engine::Vec2> cells;
    for (const auto& [n, at] : all) {
      if (n == "cell") cells.push_back(at);
    }
    return cells;
  }
};

Places ReadPlaces(const fs::path& file) {
  Places places;
  std::ifstream in(file);
  std::string name;
  double x = 0, y = 0;
  while (in >> name >> x >> y) {
    if (name == "clock") {
      places.clock = x;  // seconds since 1970
    } else {
      places.all.emplace_back(name, engine::Vec2(float(x), kScreen.y - float(y)));
    }
  }
  return places;
}

struct Scene {
  const char* name;
  const char* save;
  bool island;   // twenty workers sent out, then the boost
  bool shop;     // the shop opened
  bool screens;  // the store and the worker list opened and closed
};

class Painter {
 public:
  bool Open(std::string& error) {
    context_ = engine::OffscreenContext::Make(int(kScreen.x), int(kScreen.y), error);
    if (context_) renderer_ = engine::Renderer::Make(error);
    if (!renderer_) return false;
    // As the window's painter does, which sets it before the first frame.
    renderer_->set_picture_scale(float(context_->height()) / engine::Canvas::kHeight);
    return true;
  }
  // Paints the frame and waits for it; the wall and CPU milliseconds it took.
  std::pair<double, double> Paint(engine::World& world) {
    context_->Bind();
    const double wall = WallMs(), cpu = CpuMs();
    list_.Clear();
    engine::CollectDraws(world, list_);
    renderer_->Draw(list_, context_->width(), context_->height());
    renderer_->WarmOne(world.assets());  // as the window's painter does
    context_->Finish();                  // as the window's swap does
    return {WallMs() - wall, CpuMs() - cpu};
  }
  // What the window's painter does on a frame it is not timed for.
  void Warm(engine::World& world) {
    context_->Bind();
    renderer_->WarmState();
    renderer_->WarmOne(world.assets());
  }
  void Keep(const std::string& file) {
    std::string error;
    if (!engine::WritePng(file, context_->Read(), error))
      std::fprintf(stderr, "%s\n", error.c_str());
  }
  const engine::RenderStats& stats() const { return renderer_->stats(); }
  // The renderer goes first, in its own context.
  ~Painter() {
    if (context_) context_->Bind();
    renderer_.reset();
  }

 private:
  std::unique_ptr<engine::OffscreenContext> context_;
  std::unique_ptr<engine::Renderer> renderer_;
  engine::DrawList list_;
};

// The longest paint of the frames after something opens or is born, and the steady frames'.
struct Timings {
  std::vector<double> wall, cpu;
  void Add(std::pair<double, double> paint) {
    wall.push_back(paint.first);
    cpu.push_back(paint.second);
  }
  static double Mean(const std::vector<double>& v) {
    double sum = 0;
    for (double x : v) sum += x;
    return v.empty() ? 0 : sum / double(v.size());
  }
  static double Most(const std::vector<double>& v) {
    return v.empty() ? 0 : *std::max_element(v.begin(), v.end());
  }
  static double Least(const std::vector<double>& v) {
    return v.empty() ? 0 : *std::min_element(v.begin(), v.end());
  }
};

bool Run(const Scene& scene, const fs::path& package, const fs::path& saves, int frames) {
  const Places places = ReadPlaces(saves / "places");
  const fs::path data = fs::temp_directory_path() / ("orebright-paint-" + std::to_string(getpid()));
  fs::remove_all(data);
  fs::copy(saves / scene.save, data, fs::copy_options::recursive);

  drive::HarnessOptions options;
  options.data_dir = data.string();
  options.package_dir = package.string();
  options.screen = kScreen;
  // As the places were found, so each run of the same saves plays the same.
  options.clock = places.clock;
  bool ok = true;
  {
    Painter painter;
    std::string error;
    if (!painter.Open(error)) {
      std::fprintf(stderr, "%s\n", error.c_str());
      return false;
    }
    drive::Harness game(options);
    if (!game.Start(error)) {
      std::fprintf(stderr, "%s\n", error.c_str());
      ok = false;
    }
    // Frames stepped and painted, each paint's times kept.
    const auto painted = [&](int count, Timings& into) {
      for (int i = 0; ok && i < count; ++i) {
        game.Frame();
        into.Add(painter.Paint(game.world()));
      }
    };
    Timings start, opening, steady;
    // What a screen shows on its first second is painted; the rest of its opening only steps.
    const auto tap = [&](const char* place, double seconds) {
      game.Tap(places.Of(place));
      painted(60, opening);
      game.Wait(seconds - 1);
    };
    const GameProject::MergeGlobalData& state = GameProject::MergeGlobalData::GetInstance();
    // The logo and the loading screen, while the painter readies the pictures.
    for (int frame = 0; ok && frame < 60 * 10 && !state.IfInGame; ++frame) {
      game.Frame();
      painter.Warm(game.world());
    }
    // The time since the save was made is paid out first.
    game.Wait(2.5);
    game.Tap(places.Of("welcome"));
    game.Wait(4.5);
    painted(10, start);  // the board's pictures and figures are uploaded
    if (ok && scene.island) {
      for (const engine::Vec2 cell : places.Cells()) {
        // A quarter of a second's drag, and the worker is born on the island.
        const engine::Vec2 to = places.Of("island");
        game.Down(0, cell);
        for (int i = 1; i <= 15; ++i) {
          game.Move(0, cell + (to - cell) * (float(i) / 15));
          if (i % 3 == 0) {
            painted(1, opening);
          } else {
            game.Frame();
          }
        }
        game.Up(0);
        painted(5, opening);
      }
      painted(30, opening);
      tap("boost", 1.5);
      tap("boost_gems", 3);
    }
    if (ok && scene.shop) tap("shop", 2);
    if (ok && scene.screens) {
      tap("store", 2);
      tap("store_close", 1.5);
      tap("settings", 1.5);
      tap("workers", 2);
      tap("workers_close", 1.5);
      tap("settings_close", 1.5);
    }
    int draws = 0, triangles = 0;
    for (int i = 0; ok && i < frames; ++i) {
      painted(1, steady);
      draws = std::max(draws, painter.stats().draws);
      triangles = std::max(triangles, painter.stats().triangles);
    }
    if (ok) {
      std::printf(
          "%-16s steady: wall %6.2f ms (least %6.2f), cpu %6.2f ms (least %6.2f); %d draws, %d "
          "triangles; what opened: longest wall %6.2f ms, cpu %6.2f ms\n",
          scene.name, Timings::Mean(steady.wall), Timings::Least(steady.wall),
          Timings::Mean(steady.cpu), Timings::Least(steady.cpu), draws, triangles,
          Timings::Most(opening.wall), Timings::Most(opening.cpu));
      std::fflush(stdout);
      if (const char* shots = std::getenv("OREBRIGHT_PAINT_SHOTS")) {
        painter.Keep(std::string(shots) + "/" + scene.name + ".png");
      }
    }
  }
  fs::remove_all(data);
  return ok;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 3) {
    std::fprintf(stderr, "usage: %s PACKAGE SAVES [FRAMES]\n", argv[0]);
    return 2;
  }
  const int frames = argc > 3 ? std::max(2, std::atoi(argv[3])) : 60;
  const Scene scenes[] = {
      {"board", "board", false, false, true},
      {"board_and_shop", "board", false, true, false},
      {"island", "kinds", true, false, false},
      {"island_and_shop", "kinds", true, true, false},
  };
  const char* only = std::getenv("OREBRIGHT_PAINT_SCENE");
  for (const Scene& scene : scenes) {
    if (only && std::string(only) != scene.name) continue;
    if (!Run(scene, argv[1], argv[2], frames)) return 1;
  }
  return 0;
}
