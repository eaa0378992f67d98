/*
 * Adds a logging event to an animator's birth clips at run time. Start copies the animator's
 * controller and each matching clip, appends the event to the clip copy, and lists it in the asset
 * index under a bundle named after this component. The animator then moves to the copied
 * controller, and OnDestroy takes the bundle out of the index again.
 */
#include "screens/role_state.h"

#include "engine/core/log.h"
#include "engine/motion/animator.h"
#include "engine/scene/node.h"
#include "engine/scene/world.h"

namespace GameProject {

namespace {

// Clip assets are named "<file>.<clip>".
bool IsClipNamed(const std::string& asset, std::string_view clip) {
  // Compares what follows the last dot; a name without a dot is compared whole.
  const std::size_t dot = asset.rfind('.');
  return std::string_view(asset).substr(dot == std::string::npos ? 0 : dot + 1) == clip;
}

}  // namespace

void RoleState::Describe(engine::TypeBuilder<RoleState>& t) { t.Method("test", &RoleState::test); }

void RoleState::test(float number) {
  engine::LogInfo("test" + std::to_string(static_cast<int>(number)));
}

void RoleState::Start() {
  auto* animator = node().GetComponent<engine::Animator>();
  if (animator == nullptr || animator->controller == nullptr) return;
  engine::AssetIndex& assets = world().assets();
  mBundle = "RoleState " + std::to_string(id().slot) + "." + std::to_string(id().generation);
  engine::ControllerData controller = *animator->controller;
  bool changed = false;
  for (engine::ControllerState& state : controller.states) {
    if (!IsClipNamed(state.clip, kClipName)) continue;
    const auto* clip = assets.Find<engine::ClipData>(state.clip);
    if (clip == nullptr) continue;
    // The index is handed this element's address, and a deque keeps its elements in place while
    // more are appended.
    engine::ClipData& copy = mClips.emplace_back(*clip);
    copy.events.push_back(engine::ClipEvent{kEventTime, "test", true, float(kEventNumber)});
    state.clip = mBundle + "." + std::to_string(mClips.size()) + "." + kClipName;
    assets.Add<engine::ClipData>(mBundle, state.clip, &copy);
    changed = true;
  }
  if (!changed) return;
  animator->SetController(&mControllers.emplace_back(std::move(controller)));
}

void RoleState::OnDestroy() {
  if (!mBundle.empty()) world().assets().RemoveBundle(mBundle);
}

}  // namespace GameProject
