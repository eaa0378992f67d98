#pragma once
// The desktop's stand-in for the native plug-in. It speaks the real one's protocol (the same
// method names, the same answer texts through the same callbacks) and never touches the
// network: a rewarded video finishes one second of engine time after it is shown, prices are
// the products' default prices, purchases succeed and charge nothing, analytics and reminders
// go to the log, and the private storage directory is the data folder.
//
// In manual mode (the driver's --plugin manual) it reports a video as ready and records every
// call, but sends no answer by itself; the driver answers in its place with Answer().
//
// The host owns it, hands it to the PluginBridge, and goes through the bridge each frame (see
// PluginBridge::DeliverAnswers), which lets it see the engine time.
#include <deque>
#include <map>
#include <memory>
#include <mutex>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform_sdk/bridge/plugin.h"

namespace desktop {

struct StandinOptions {
  std::string data_dir;  // given as the private storage directory
  bool manual = false;
};

// One call as the plug-in received it.
struct RecordedCall {
  std::string method;
  std::vector<QuillonGame::Tools::PluginValue> args;
};

class StandinPlugin : public QuillonGame::Tools::Plugin {
 public:
  static constexpr double kVideoSeconds = 1.0;
  // The most recent calls kept for TakeCalls.
  static constexpr size_t kKeptCalls = 10000;

  explicit StandinPlugin(StandinOptions options);
  ~StandinPlugin() override;

  void AttachCurrentThread() override {}
  // Every class name is served by the stand-in.
  std::unique_ptr<QuillonGame::Tools::PluginClass> FindClass(
      std::string_view qualified_name) override;
  void BeginFrame(double engine_time) override;

  // The plug-in calls `method` of the game with one text: on the receiver that registered that
  // method, or else on the receiver of the latest registration (as for HomeCallBack, which is
  // never registered). Delivered at the start of the next frame. False with a reason when no
  // receiver has registered yet.
  bool Answer(std::string_view method, std::string_view text, std::string& error);
  // The Home key: HomeCallBack, as the real plug-in sends it. A host delivers the answers
  // before it pauses the game.
  void PressHome();

  // The calls since the last take, oldest first.
  std::vector<RecordedCall> TakeCalls();
  // [{"method": ..., "args": [...]}, ...]
  static nlohmann::json ToJson(const std::vector<RecordedCall>& calls);

  bool manual() const { return options_.manual; }

  // One static call of the plug-in's class; safe from any thread.
  QuillonGame::Tools::PluginResult Handle(std::string_view method,
                                          QuillonGame::Tools::ResultKind kind,
                                          std::span<const QuillonGame::Tools::PluginValue> args);

 private:
  struct Registration {
    std::string receiver;
    std::string method;
  };
  using Args = std::span<const QuillonGame::Tools::PluginValue>;

  // Posts an answer through a registered callback index; dropped (and logged) without one.
  void Send(int callback_index, std::string text);
  void Record(std::string_view method, Args args);
  QuillonGame::Tools::PluginResult Respond(std::string_view method, Args args);
  void AnswerPrices(const QuillonGame::Tools::TextArray& store_ids);
  void AnswerPurchase(const std::string& store_id);

  StandinOptions options_;
  std::mutex mutex_;
  double now_ = 0;
  std::vector<double> videos_due_;
  std::map<int, Registration> registrations_;
  std::string latest_receiver_;
  std::deque<RecordedCall> calls_;
  int orders_ = 0;
};

}  // namespace desktop
