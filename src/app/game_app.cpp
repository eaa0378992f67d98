// The game as the hosts run it: one run per Start, ended by Quit and the App's destruction.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/app_settings.h"
#include "app/component_list.h"
#include "app/game_run.h"
#include "app/scene_loader.h"
#include "engine/core/files.h"
#include "engine/core/key_value_store.h"
#include "engine/core/log.h"
#include "engine/runtime/app.h"
#include "engine/runtime/engine_types.h"
#include "engine/runtime/package.h"
#include "engine/scene/world.h"
#include "engine/ui/pointer_system.h"
#include "framework/ab_manager_depend.h"
#include "framework/platform_services.h"
#include "framework/run_scope.h"
#include "framework/sys_define.h"
#include "framework/user_file_data.h"
#include "merge/state/merge_def.h"
#include "mining/scene_process_manager.h"
#include "platform_sdk/bridge/plugin_bridge.h"
#include "platform_sdk/bridge/quillon_iap_sdk.h"
#include "platform_sdk/services/sdk_tool_settings.h"
#include "screens/screen_services.h"

namespace {

// Appended straight to the data folder's path, which is why it begins with a slash.
constexpr const char* kKeyValueFile = "/prefs.json";
// Read once per OpenPackage and then kept: both the settings and the text resources handed to the
// framework come out of this bundle.
constexpr const char* kResourcesBundle = "multi/resources";
// An index into SceneLoader's table of scenes.
constexpr int kStartScene = 0;

// Owns what a run borrows: the file system, the key-value store, the package and its resources
// bundle reach the framework as raw pointers through PlatformServices. A screen that wants the run
// to end only raises quit_requested_; the teardown itself is left to Quit and the destructor.
class GameApp : public engine::App {
 public:
  std::vector<std::string> FirstPictureBundles() const override {
    // The logo's and the loading screen's.
    return {GameFrameWork::ABManagerDepend::KeyOf(
        GameFrameWork::SysDefine::MERGE_LOADING_PATH_DEFAULT, true)};
  }
  bool Start(engine::World& world, const engine::AppContext& context, std::string& error) override;
  void Pause(engine::World& world) override;
  void Resume(engine::World& world) override;
  void Quit(engine::World& world) override;
  bool QuitRequested() const override { return quit_requested_; }
  std::string FailureReason() const override { return failure_; }

 private:
  bool OpenPackage(const engine::AppContext& context, std::string& error);
  std::string StorageFolder(const engine::AppContext& context) const;

  // Declared ahead of key_values_, which is built on it, so it is also destroyed after it.
  engine::RealFileSystem files_;
  std::unique_ptr<engine::KeyValueStore> key_values_;
  std::unique_ptr<engine::Package> package_;
  std::unique_ptr<engine::BundleData> resources_;
  bool quit_requested_ = false;
  // Filled only by the stop callback, so it stays empty when the player leaves by choice.
  std::string failure_;
  // Last, so that the run's objects go before what they borrow.
  std::optional<GameFrameWork::RunScope> run_;
};

// Package::Open words its own error; a bundle that cannot be read gets its reason wrapped in a
// message here.
bool GameApp::OpenPackage(const engine::AppContext& context, std::string& error) {
  package_ = engine::Package::Open(context.package_dir, error);
  if (!package_) return false;
  std::string reason;
  resources_ = package_->ReadBundle(kResourcesBundle, reason);
  if (!resources_) {
    error = "The game's package is damaged: " + reason;
    return false;
  }
  return true;
}

// The plug-in's private storage folder; the data folder when there is no plug-in to ask.
std::string GameApp::StorageFolder(const engine::AppContext& context) const {
  if (QuillonGame::Tools::PluginBridge::Current() != nullptr) {
    try {
      std::string path = QuillonGame::Tools::QuillonIAPSDK::GetInternalPath();
      // An empty path counts as no answer and falls through to the data folder, as a PluginError
      // does. Other exceptions pass on to Start's caller.
      if (!path.empty()) return path;
    } catch (const QuillonGame::Tools::PluginError& e) {
      engine::LogWarning(std::string("The plug-in gives no storage folder: ") + e.what());
    }
  }
  return context.data_dir;
}

bool GameApp::Start(engine::World& world, const engine::AppContext& context, std::string& error) {
  // One type name stands for its whole set. A world that already knows it skips that registration,
  // so a second Start on the same world does not register the types again.
  if (world.types().Find("RectTransform") == nullptr) engine::RegisterEngineTypes(world.types());
  if (world.types().Find("GameInit") == nullptr) RegisterGameTypes(world.types());
  world.System<engine::PointerSystem>();

  if (!OpenPackage(context, error)) return false;
  const engine::TextData* settings_text =
      resources_->Find<engine::TextData>(GameProject::AppSettings::kResource);
  if (settings_text == nullptr) {
    error = "The game's package is damaged: it has no settings";
    return false;
  }
  std::string reason;
  std::optional<GameProject::AppSettings> settings =
      GameProject::ReadAppSettings(settings_text->text, reason);
  if (!settings) {
    error = "The game's settings are damaged: " + reason;
    return false;
  }
  // The bridge gets its settings before StorageFolder queries the plug-in further down. Without a
  // plug-in this step is skipped and the start goes on.
  if (auto* bridge = QuillonGame::Tools::PluginBridge::Current()) {
    bridge->set_settings(settings->bridge);
  }
  key_values_ = std::make_unique<engine::KeyValueStore>(files_, context.data_dir + kKeyValueFile);

  // Objects reached through RunInstance, SceneLoader among them, belong to this scope, so it has
  // to stand before the start scene is loaded. Without a SceneLoader, GameInit would start
  // nothing.
  run_.emplace();
  quit_requested_ = false;
  failure_.clear();
  // The callbacks only set members. The nodes are not destroyed here, because the call may come
  // from one of their own components.
  GameProject::ScreenServices::GetInstance().SetQuit([this] {
    engine::LogInfo("The player leaves the game");
    quit_requested_ = true;
  });
  GameProject::ScreenServices::GetInstance().SetStop([this](std::string_view reason) {
    failure_ = "The game's package is damaged: " + std::string(reason);
    quit_requested_ = true;
  });
  // Popups hold the mining scene's camera and taps through the scene process switch.
  GameProject::ScreenServices::GetInstance().SetSceneControl(
      [](bool byPopup) {
        GameFrameWork::Single<CollectLogic::SceneProcessManager>::m_Instance().PauseSceneCtrl(
            byPopup);
      },
      [] {
        GameFrameWork::Single<CollectLogic::SceneProcessManager>::m_Instance().ResumeSceneCtrl();
      });
  GameFrameWork::PlatformServices services;
  // These pointers are borrowed from members of the App, so the members must not be replaced while
  // the run uses them.
  services.files = &files_;
  services.key_values = key_values_.get();
  services.package = package_.get();
  // The folder is looked up once, here, and the lambda carries the result; later calls do not go
  // back to the plug-in.
  services.internal_path = [folder = StorageFolder(context)] { return folder; };
  services.save_scramble_key = settings->save_scramble_key;
  // Returns a copy of the text, so the caller's string does not depend on the bundle. A path
  // without a text resource gives nullopt.
  services.load_text_resource =
      [resources = resources_.get()](std::string_view path) -> std::optional<std::string> {
    const engine::TextData* text = resources->Find<engine::TextData>(std::string(path));
    if (text == nullptr) return std::nullopt;
    return text->text;
  };
  // Has to come before LoadScene, which takes the package from these services and otherwise
  // reports that there is no scene.
  GameFrameWork::SetPlatformServices(std::move(services));
  GameProject::MergeDef::GetInstance().SetPackageIdentifier(settings->package_identifier);
  GameProject::SdkToolSettings sdk_settings;
  sdk_settings.package_name = settings->package_identifier;
  sdk_settings.support_email = settings->bridge.feedback_email;
  // Just the first unit of the list is used; with an empty list the field keeps its default.
  if (!settings->rewarded_video_units.empty()) {
    sdk_settings.rewarded_video_ad_unit = settings->rewarded_video_units.front();
  }
  GameProject::SetSdkToolSettings(std::move(sdk_settings));

  GameProject::SceneLoader& scenes = GameProject::SceneLoader::GetInstance();
  // This builds the scene before it returns, and GameInit starts its managers as it is created.
  // Whatever they read, such as the services and the package identifier, must therefore be set
  // above this line.
  if (!scenes.LoadScene(kStartScene, reason)) {
    error = "The game's package is damaged: " + reason;
    return false;
  }
  return true;
}

// The run reacts first and the writes follow. Saving cannot wait for Quit, since a mobile system
// may end a paused app without any further call.
void GameApp::Pause(engine::World&) {
  if (GameProject::GameRun* run = GameProject::GameRun::Current()) run->OnApplicationPause(true);
  GameFrameWork::UserFileData::FlushPending();
  // The store is missing when Start failed before creating it.
  if (key_values_) key_values_->Flush();
}

void GameApp::Resume(engine::World&) {
  if (GameProject::GameRun* run = GameProject::GameRun::Current()) run->OnApplicationPause(false);
}

void GameApp::Quit(engine::World& world) {
  // The game's nodes go while the run still stands: their components take their listeners off
  // the message bus, which goes with the run.
  const std::vector<engine::Node*> roots(world.roots().begin(), world.roots().end());
  // The loop walks a copy of the root list, because destroying a root changes the world's own
  // list.
  for (engine::Node* root : roots) world.Destroy(root);
  // Flushed after the nodes are gone, so that anything their components save while being destroyed
  // is written too.
  GameFrameWork::UserFileData::FlushPending();
  if (key_values_) key_values_->Flush();
}

}  // namespace

// The engine declares this factory and the game defines it, which is how a host gets the App
// without knowing its class.
std::unique_ptr<engine::App> engine::CreateGameApp() { return std::make_unique<GameApp>(); }
