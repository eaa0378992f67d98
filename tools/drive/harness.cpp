/*
 * Steps the game one fixed frame at a time and puts touches, back presses and plug-in answers in
 * between. Each input call sits between BeginFrame and EndFrame, so it costs one frame and the
 * step that follows sees it. Start has to succeed before any call that steps the game. All of them
 * share wall_clock_, which moves on by a frame after each step and jumps in Away.
 */
#include "drive/harness.h"

#include <chrono>
#include <ctime>

#include "desktop/standin_plugin.h"
#include "engine/input/input.h"
#include "engine/runtime/engine_types.h"
#include "engine/runtime/scene_load.h"
#include "framework/run_scope.h"
#include "framework/user_file_data.h"
#include "merge/state/merge_global_data.h"
#include "platform_sdk/bridge/plugin_bridge.h"

namespace drive {
namespace {

// Local wall clock: the local date and time now, counted from 1970-01-01 00:00 local.
double LocalNow() {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  // The zone's offset is added to UTC seconds: two hours east of UTC adds 7200.
  return static_cast<double>(now + local.tm_gmtoff);
}

// Empty names are dropped, so "a//b/" gives "a" and "b". The parts are views into the caller's
// text, which must outlive them.
std::vector<std::string_view> SplitPath(std::string_view path) {
  std::vector<std::string_view> parts;
  while (!path.empty()) {
    const size_t slash = path.find('/');
    if (slash != 0) parts.push_back(path.substr(0, slash));
    if (slash == std::string_view::npos) break;
    path = path.substr(slash + 1);
  }
  return parts;
}

}  // namespace

bool PathMatches(const engine::Node& node, std::string_view path) {
  const auto parts = SplitPath(path);
  if (parts.empty() || node.name() != parts.back()) return false;
  // The earlier names must appear, in order, among the ancestors (each at any depth).
  int want = static_cast<int>(parts.size()) - 2;
  // Works from the nearest ancestor up: for "A/B/C" it looks for B first, then A. Taking the
  // nearest match leaves the most ancestors for the names still wanted. A single name starts at -1
  // and needs no ancestor.
  for (const engine::Node* n = node.parent(); n && want >= 0; n = n->parent()) {
    if (n->name() == parts[want]) --want;
  }
  return want < 0;
}

bool RunUntilInGame(Harness& game) {
  constexpr int kMostFrames = 60 * 10;
  const GameProject::MergeGlobalData& state = GameProject::MergeGlobalData::GetInstance();
  // The flag is read again before each frame, so a game already in front of the player runs none.
  for (int frame = 0; frame < kMostFrames && !state.IfInGame; ++frame) game.Frame();
  return state.IfInGame;
}

Harness::Harness(HarnessOptions options) : options_(std::move(options)) {}

Harness::~Harness() {
  // A start that failed has dropped app_, so there is nothing to quit. The rest is torn down in
  // the reverse order of making, because the bridge holds a bare pointer to the plug-in.
  if (app_ && world_) app_->Quit(*world_);
  app_.reset();
  world_.reset();
  bridge_.reset();
  plugin_.reset();
}

bool Harness::Start(std::string& error) {
  // As the window does: the folder is made if needed, and a second copy on it is refused.
  if (engine::FileStatus status = data_lock_.Acquire(options_.data_dir); !status) {
    error = status.error;
    return false;
  }
  wall_clock_ = options_.clock >= 0 ? options_.clock : LocalNow();
  plugin_ = std::make_unique<desktop::StandinPlugin>(
      desktop::StandinOptions{options_.data_dir, options_.manual_plugin});
  bridge_ = std::make_unique<QuillonGame::Tools::PluginBridge>(plugin_.get());
  world_ = std::make_unique<engine::World>(engine::WorldSettings{options_.screen});
  engine::RegisterEngineTypes(world_->types());
  // The clock and the types are in place before the app starts, so its Start can already use both.
  world_->set_wall_clock(wall_clock_);
  app_ = engine::CreateGameApp();
  engine::AppContext context{options_.package_dir, options_.data_dir, options_.screen};
  if (!app_->Start(*world_, context, error)) {
    // Without app_, QuitRequested, FailureReason and the destructor all treat the game as not
    // started.
    app_.reset();
    return false;
  }
  return true;
}

void Harness::BeginFrame() {
  // On the virtual clock a background load ends in the frame after it began, every time.
  engine::SceneLoad::WaitForAll();
  // Answers come before the step, so the game can act on them in this same frame.
  bridge_->DeliverAnswers(world_->time());
  world_->System<engine::Input>().BeginFrame();
}

void Harness::EndFrame() {
  // After a quit neither the world nor the wall clock moves.
  if (QuitRequested()) return;
  app_->BeforeStep(*world_);
  // The step sees the time at which its frame begins; the clock moves on only afterwards.
  world_->set_wall_clock(wall_clock_);
  world_->Step(kFrame);
  wall_clock_ += kFrame;
}

void Harness::Frame() {
  BeginFrame();
  EndFrame();
}

void Harness::Wait(double seconds) {
  // Rounded to the nearest frame: 0.5 s is 30 frames, 0.01 s is one and 0.005 s is none.
  const long frames = std::lround(seconds / kFrame);
  for (long i = 0; i < frames; ++i) Frame();
}

void Harness::Down(int finger, engine::Vec2 position) {
  BeginFrame();
  world_->System<engine::Input>().TouchDown(finger, position.x, position.y);
  if (finger >= 0 && finger < 16) last_position_[finger] = position;
  EndFrame();
}

void Harness::Move(int finger, engine::Vec2 position) {
  BeginFrame();
  world_->System<engine::Input>().TouchMove(finger, position.x, position.y);
  if (finger >= 0 && finger < 16) last_position_[finger] = position;
  EndFrame();
}

void Harness::Up(int finger) {
  BeginFrame();
  world_->System<engine::Input>().TouchUp(finger);
  EndFrame();
}

void Harness::Tap(engine::Vec2 position) {
  // Two separate frames, so the game steps once with the finger down before it lifts.
  Down(0, position);
  Up(0);
}

void Harness::Drag(engine::Vec2 from, engine::Vec2 to) {
  constexpr int kSteps = 15;  // a quarter of a second
  Down(0, from);
  for (int i = 1; i <= kSteps; ++i) {
    // Counted from the start point each time, so errors do not add up: 300 pixels go in steps of
    // 20 and the last one lands on the target. With the down and the up, a drag takes 17 frames.
    Move(0, from + (to - from) * (static_cast<float>(i) / kSteps));
  }
  Up(0);
}

void Harness::Back() {
  BeginFrame();
  world_->System<engine::Input>().PressBack();
  EndFrame();
}

void Harness::Away(double seconds, bool home_key) {
  if (home_key) {
    plugin_->PressHome();
    // No frame runs before the pause, so the Home key's report has to be delivered here.
    bridge_->DeliverAnswers(world_->time());
  }
  app_->Pause(*world_);
  // Only the wall clock jumps; the world is not stepped for the time away. It is set before
  // Resume, so the game finds the new time when it comes back.
  wall_clock_ += seconds;
  world_->set_wall_clock(wall_clock_);
  app_->Resume(*world_);
  Frame();
}

bool Harness::Answer(const std::string& method, const std::string& text, std::string& error) {
  if (!plugin_->Answer(method, text, error)) return false;
  // The frame's start delivers the answer, so its effect can be seen on return. A refused answer
  // costs no frame.
  Frame();
  return true;
}

std::optional<std::string> Harness::SavedValue(const std::string& key) const {
  auto* store = GameFrameWork::FindRunInstance<GameFrameWork::UserFileData>();
  if (store == nullptr) return std::nullopt;
  return store->GetSavedText(key);
}

nlohmann::json Harness::TakeCalls() { return desktop::StandinPlugin::ToJson(plugin_->TakeCalls()); }

}  // namespace drive
