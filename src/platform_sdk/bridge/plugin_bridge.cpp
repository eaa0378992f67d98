/*
 * Keeps the one live bridge, finds the plug-in's classes on demand and passes queued answers to
 * their receivers. Class lookup and changes of settings share class_mutex_, while answers are
 * delivered without it, so a callback may itself call the plug-in.
 */
#include "platform_sdk/bridge/plugin_bridge.h"

#include <stdexcept>

#include "engine/core/log.h"

namespace QuillonGame::Tools {

std::atomic<PluginBridge*> PluginBridge::current_{nullptr};

PluginBridge::PluginBridge(Plugin* plugin, BridgeSettings settings)
    : plugin_(plugin), settings_(std::move(settings)) {
  PluginBridge* expected = nullptr;
  if (!current_.compare_exchange_strong(expected, this)) {
    throw std::logic_error("a plug-in bridge already exists");
  }
}

PluginBridge::~PluginBridge() {
  PluginBridge* self = this;
  // Clears the pointer only while it still names this bridge.
  current_.compare_exchange_strong(self, nullptr);
}

PluginBridge* PluginBridge::Current() { return current_.load(); }

void PluginBridge::set_settings(BridgeSettings settings) {
  std::lock_guard lock(class_mutex_);
  // Names and cached classes change under one lock, so Cached never pairs a new name with an old
  // class. Handles given out earlier dangle after this.
  settings_ = std::move(settings);
  androidClass.reset();
  androidActivityClass.reset();
}

void PluginBridge::OpenLink(const std::string& link) {
  if (open_link_) {
    open_link_(link);
  } else {
    engine::LogInfo("open link " + link);
  }
}

void PluginBridge::DeliverAnswers(double engine_time) {
  if (!plugin_) return;
  plugin_->BeginFrame(engine_time);
  for (const PluginAnswer& answer : plugin_->answers().TakeAll()) receivers_.Deliver(answer);
}

PluginClass* PluginBridge::PluginClassHandle() {
  return Cached(androidClass, &BridgeSettings::plugin_class);
}

PluginClass* PluginBridge::ActivityClassHandle() {
  return Cached(androidActivityClass, &BridgeSettings::activity_class);
}

PluginClass* PluginBridge::Cached(std::unique_ptr<PluginClass>& slot,
                                  std::string BridgeSettings::*name) {
  if (!plugin_) return nullptr;
  plugin_->AttachCurrentThread();
  std::lock_guard lock(class_mutex_);
  // A FindClass that throws leaves the slot empty, so the next call tries again.
  if (!slot) slot = plugin_->FindClass(settings_.*name);
  if (!slot) throw PluginError("the plug-in has no class " + settings_.*name);
  return slot.get();
}

}  // namespace QuillonGame::Tools
