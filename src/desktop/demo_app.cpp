/*
 * Builds a one-button scene in the world it is given and prints a word for each thing that happens
 * to it. Start reads the package's bundles into the world's asset index first, because the sprite,
 * sound clip and font are then looked up there by name. It then builds a canvas holding a
 * background, a button and the button's label. A click reaches DemoButton, which prints and plays
 * the sound on its own node.
 */
#include "desktop/demo_app.h"

#include <cstdio>
#include <utility>
#include <vector>

#include "engine/audio/audio_source.h"
#include "engine/runtime/package.h"
#include "engine/scene/world.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/pointer_events.h"
#include "engine/ui/pointer_system.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"

namespace desktop {
namespace {

// Flushed after each word because output to a pipe is normally held back in a buffer, so a waiting
// reader would not see the word in time.
void Say(const char* word) {
  std::printf("%s\n", word);
  std::fflush(stdout);
}

class DemoButton : public engine::Component, public engine::IPointerClick {
 public:
  void OnPointerClick(const engine::PointerEvent&) override {
    Say("clicked");
    if (auto* sound = GetComponent<engine::AudioSource>()) sound->Play();
  }
};

engine::Node& Box(engine::World& world, const char* name, engine::Node& parent, engine::Vec2 size) {
  engine::Node& node = world.NewNode(name, &parent);
  node.AddComponent<engine::RectTransform>().set_size_delta(size);
  return node;
}

// The host destroys the app before the world, so the app takes its scene and its assets out of
// the world before the bundles they live in go.
class DemoApp : public engine::App {
 public:
  // Cleans up after a failed Start too: world_ is set before anything can fail, and keys_ names
  // just the bundles already added. The members, bundles_ among them, are destroyed after this
  // body, so the bundle data is still there while the nodes and assets go.
  ~DemoApp() override {
    if (!world_) return;
    world_->Destroy(canvas_.get());
    for (const std::string& key : keys_) world_->assets().RemoveBundle(key);
  }

  bool Start(engine::World& world, const engine::AppContext& context, std::string& error) override {
    world_ = &world;
    auto package = engine::Package::Open(context.package_dir, error);
    if (!package) return false;
    for (const std::string& key : package->keys()) {
      auto bundle = package->ReadBundle(key, error);
      if (!bundle) return false;
      engine::AddBundleAssets(world.assets(), key, *bundle);
      keys_.push_back(key);
      bundles_.emplace_back(std::move(bundle));
    }
    world.System<engine::PointerSystem>();
    const engine::AssetIndex& assets = world.assets();

    engine::Node& canvas = world.NewNode("Canvas");
    canvas.AddComponent<engine::Canvas>();
    canvas_ = engine::Ref<engine::Node>(&canvas);
    engine::Node& back = Box(world, "background", canvas, {0, 0});
    auto& back_rect = *back.GetComponent<engine::RectTransform>();
    back_rect.set_anchors({0, 0}, {1, 1});
    back_rect.set_size_delta({0, 0});
    back.AddComponent<engine::Image>().color = {0.33f, 0.56f, 0.78f, 1};

    engine::Node& button = Box(world, "button", canvas, {600, 220});
    auto& face = button.AddComponent<engine::Image>();
    face.sprite = assets.Find<engine::SpriteData>("button_green");
    face.image_type = engine::ImageType::Sliced;
    // Without the sprite, a plain green face keeps the button visible.
    if (!face.sprite) face.color = {0.3f, 0.7f, 0.3f, 1};
    auto& sound = button.AddComponent<engine::AudioSource>();
    sound.set_clip(assets.Find<engine::AudioClip>("audio_ui_button_01"));
    button.AddComponent<DemoButton>();

    engine::Node& label = Box(world, "label", button, {0, 0});
    auto& label_rect = *label.GetComponent<engine::RectTransform>();
    label_rect.set_anchors({0, 0}, {1, 1});
    // Measured from the button's edges: in a button of 600 by 220 the label gets 560 by 180, its
    // centre 10 above the button's.
    label_rect.set_offset_min({20, 30});
    label_rect.set_offset_max({-20, -10});
    auto& text = label.AddComponent<engine::Text>();
    text.text = "Press";
    text.font = assets.Find<engine::FontData>("Dosis-ExtraBold");
    text.font_size = 96;
    text.alignment = engine::TextAnchor::MiddleCenter;
    text.outline = true;
    text.outline_color = {0.11f, 0.14f, 0.25f, 1};
    text.outline_width = 4;
    // The label covers much of the button, so it lets the pointer through to the image behind it.
    text.raycast_target = false;
    Say("started");
    return true;
  }
  void Pause(engine::World&) override { Say("paused"); }
  void Resume(engine::World&) override { Say("resumed"); }
  void Quit(engine::World&) override { Say("quit"); }

 private:
  engine::World* world_ = nullptr;
  engine::Ref<engine::Node> canvas_;
  std::vector<std::string> keys_;
  std::vector<std::unique_ptr<engine::BundleData>> bundles_;
};

}  // namespace

std::unique_ptr<engine::App> CreateDemoApp() { return std::make_unique<DemoApp>(); }

}  // namespace desktop
