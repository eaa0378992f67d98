#pragma once
// The road to the plug-in for one run. The host makes it before the game starts, with the
// plug-in it has (or none), and ends it after the game has quit; one exists at a time.
//
// Each frame, before anything else of the frame, the host calls DeliverAnswers on the main
// thread: the game's callbacks therefore always run on the main thread, between frames.
#include <atomic>
#include <functional>
#include <memory>
#include <mutex>
#include <string>

#include "platform_sdk/bridge/bridge_settings.h"
#include "platform_sdk/bridge/callback_receivers.h"
#include "platform_sdk/bridge/plugin.h"

namespace QuillonGame::Tools {

class PluginBridge {
 public:
  using LinkOpener = std::function<void(const std::string& link)>;

  // The plug-in is borrowed and must outlive the bridge; nullptr means there is none, and
  // every call that needs it fails.
  explicit PluginBridge(Plugin* plugin, BridgeSettings settings = {});
  ~PluginBridge();
  PluginBridge(const PluginBridge&) = delete;
  PluginBridge& operator=(const PluginBridge&) = delete;

  // The bridge of the running game, or nullptr. Safe from any thread.
  static PluginBridge* Current();

  Plugin* plugin() const { return plugin_; }
  const BridgeSettings& settings() const { return settings_; }
  // The app sets them from the settings file before its first call; classes found under the
  // old names are dropped.
  void set_settings(BridgeSettings settings);

  // How links (the social page, the support mail) are opened. Until a host sets one they are
  // only logged.
  void set_link_opener(LinkOpener opener) { open_link_ = std::move(opener); }
  void OpenLink(const std::string& link);

  CallbackReceivers& receivers() { return receivers_; }

  // The first step of a frame: lets the plug-in see the engine time, then calls the receiver of
  // every answer posted so far, oldest first. Answers posted meanwhile wait for the next frame.
  void DeliverAnswers(double engine_time);

  // The class handles, attaching the calling thread every time and finding a class on first use
  // only; nullptr without a plug-in. Throws PluginError when the class cannot be found.
  PluginClass* PluginClassHandle();
  PluginClass* ActivityClassHandle();

 private:
  PluginClass* Cached(std::unique_ptr<PluginClass>& slot, std::string BridgeSettings::*name);

  static std::atomic<PluginBridge*> current_;

  Plugin* plugin_;
  BridgeSettings settings_;
  LinkOpener open_link_;
  CallbackReceivers receivers_;
  std::mutex class_mutex_;
  std::unique_ptr<PluginClass> androidClass;
  std::unique_ptr<PluginClass> androidActivityClass;
};

}  // namespace QuillonGame::Tools
