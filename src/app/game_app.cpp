#include "engine/runtime/app.h"

namespace {

class GameApp : public engine::App {
 public:
  bool Start(engine::World&, const engine::AppContext&, std::string&) override { return true; }
};

}  // namespace

std::unique_ptr<engine::App> engine::CreateGameApp() { return std::make_unique<GameApp>(); }
