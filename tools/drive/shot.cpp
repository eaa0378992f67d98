#include <memory>

#include "drive/harness.h"
#include "engine/graphics/collect_draws.h"
#include "engine/render/offscreen_context.h"
#include "engine/render/picture.h"
#include "engine/render/renderer.h"

namespace drive {
namespace {

// Where the run's pictures are drawn: made on the first shot, at the screen's size, and kept
// as long as the world. A run that never asks for a picture makes no GL context.
class ShotTarget : public engine::FrameSystem {
 public:
  static constexpr engine::FramePhase kPhase = engine::FramePhase::Particles;
  explicit ShotTarget(engine::World&) {}
  ~ShotTarget() override {
    if (context) context->Bind();  // the renderer frees its GL objects in this context
    renderer.reset();
  }
  void Step(float) override {}

  // False with the reason, the same for every shot, when no GLES 3 context can be made.
  bool Open(engine::Vec2 screen, std::string& error) {
    if (!context && failure.empty()) {
      context = engine::OffscreenContext::Make(int(screen.x), int(screen.y), failure);
      if (context) renderer = engine::Renderer::Make(failure);
      if (!renderer) context.reset();
    }
    error = failure;
    return renderer != nullptr;
  }

  std::unique_ptr<engine::OffscreenContext> context;
  std::unique_ptr<engine::Renderer> renderer;
  engine::DrawList list;
  std::string failure;
};

}  // namespace

std::optional<ShotResult> Harness::Shot(const std::string& file, std::string& error) {
  if (!world_) {
    error = "the game has not started";
    return std::nullopt;
  }
  ShotTarget& target = world_->System<ShotTarget>();
  if (!target.Open(world_->screen_size(), error)) return std::nullopt;
  target.context->Bind();
  target.list.Clear();
  engine::CollectDraws(*world_, target.list);
  target.renderer->Draw(target.list, target.context->width(), target.context->height());
  if (!engine::WritePng(file, target.context->Read(), error)) return std::nullopt;
  const engine::RenderStats& stats = target.renderer->stats();
  return ShotResult{stats.draws, stats.triangles};
}

}  // namespace drive
