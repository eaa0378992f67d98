#include "desktop/standin_plugin.h"

#include <utility>

#include "engine/core/log.h"
#include "platform_sdk/bridge/quillon_iap_sdk_constants.h"

namespace desktop {
namespace {

using QuillonGame::Tools::PluginClass;
using QuillonGame::Tools::PluginError;
using QuillonGame::Tools::PluginResult;
using QuillonGame::Tools::PluginValue;
using QuillonGame::Tools::ResultKind;
using QuillonGame::Tools::TextArray;
namespace sdk = QuillonGame::Tools::QuillonIAPSDK;

// The store's default prices, in US dollars, by the product word that ends a store id.
struct DefaultPrice {
  std::string_view word;
  std::string_view price;
};
constexpr DefaultPrice kDefaultPrices[] = {
    {"start", "4.99"},  {"2hgems", "1.99"}, {"4hgems", "2.99"},
    {"7hgems", "4.99"}, {"1kgems", "9.99"}, {"3kgems", "19.99"},
};

// The placement the rewarded video reports as its tag.
constexpr std::string_view kVideoTag = "video1";
// A video that is due within this much of a frame's start counts as due: engine time is a sum
// of single-precision steps.
constexpr double kTimeSlack = 1e-6;

const std::string_view kAnalytics[] = {
    "TGAEvent",
    "setTGAEventPublicProperties",
    "setTGAUserProperties",
    "setTGAUserPropertiesOnce",
    "addTGAUserProperties",
    "firebaseEvent",
    "firebaseSetUserProperty",
    "FacebookEvent",
    "gameAnalyticsEvent",
    "gameAnalyticsChargeSuccess",
    "gameAnalyticsMissionBegin",
    "gameAnalyticsMissionComplete",
    "gameAnalyticsMissionFailed",
    "appsFlyerEvent",
    "tenjinEvent",
    "tenjinEventWithValue",
    "mixPanelEvent",
};

class StandinClass : public PluginClass {
 public:
  explicit StandinClass(StandinPlugin& plugin) : plugin_(plugin) {}
  PluginResult CallStatic(std::string_view method, ResultKind result,
                          std::span<const PluginValue> args) override {
    return plugin_.Handle(method, result, args);
  }

 private:
  StandinPlugin& plugin_;
};

template <class T>
const T& Get(std::string_view method, std::span<const PluginValue> args, size_t i) {
  const T* value = i < args.size() ? std::get_if<T>(&args[i]) : nullptr;
  if (!value) {
    throw PluginError("the plug-in has no method " + std::string(method) +
                      " taking these arguments");
  }
  return *value;
}

std::string_view ProductWord(std::string_view store_id) {
  const size_t point = store_id.rfind('.');
  return point == std::string_view::npos ? store_id : store_id.substr(point + 1);
}

std::string WithoutTrailingSeparator(std::string path) {
  while (path.size() > 1 && path.back() == '/') path.pop_back();
  return path;
}

bool IsAnalytics(std::string_view method) {
  for (std::string_view name : kAnalytics) {
    if (name == method) return true;
  }
  return false;
}

}  // namespace

StandinPlugin::StandinPlugin(StandinOptions options) : options_(std::move(options)) {}

StandinPlugin::~StandinPlugin() = default;

std::unique_ptr<PluginClass> StandinPlugin::FindClass(std::string_view qualified_name) {
  engine::LogInfo("plug-in stand-in serves " + std::string(qualified_name) +
                  (options_.manual ? " (manual: it answers nothing by itself)" : ""));
  return std::make_unique<StandinClass>(*this);
}

void StandinPlugin::BeginFrame(double engine_time) {
  std::lock_guard lock(mutex_);
  now_ = engine_time;
  std::erase_if(videos_due_, [&](double due) {
    if (due > now_ + kTimeSlack) return false;
    Send(sdk::CALLBACK_TYPE_REWARDADS_FINISHED, std::string(kVideoTag));
    return true;
  });
}

bool StandinPlugin::Answer(std::string_view method, std::string_view text, std::string& error) {
  std::lock_guard lock(mutex_);
  std::string receiver = latest_receiver_;
  for (const auto& [index, registration] : registrations_) {
    if (registration.method == method) receiver = registration.receiver;
  }
  if (receiver.empty()) {
    error = "no receiver has registered with the plug-in yet";
    return false;
  }
  answers().Post({std::move(receiver), std::string(method), std::string(text)});
  return true;
}

void StandinPlugin::PressHome() {
  std::string ignored;
  if (!Answer("HomeCallBack", "", ignored))
    engine::LogInfo("plug-in stand-in: Home key, no one to tell");
}

std::vector<RecordedCall> StandinPlugin::TakeCalls() {
  std::lock_guard lock(mutex_);
  std::vector<RecordedCall> taken(std::make_move_iterator(calls_.begin()),
                                  std::make_move_iterator(calls_.end()));
  calls_.clear();
  return taken;
}

nlohmann::json StandinPlugin::ToJson(const std::vector<RecordedCall>& calls) {
  nlohmann::json list = nlohmann::json::array();
  for (const RecordedCall& call : calls) {
    nlohmann::json args = nlohmann::json::array();
    for (const PluginValue& value : call.args) args.push_back(QuillonGame::Tools::ToJson(value));
    list.push_back({{"method", call.method}, {"args", std::move(args)}});
  }
  return list;
}

PluginResult StandinPlugin::Handle(std::string_view method, ResultKind kind,
                                   std::span<const PluginValue> args) {
  std::lock_guard lock(mutex_);
  Record(method, args);
  return Respond(method, args);
}

void StandinPlugin::Record(std::string_view method, Args args) {
  calls_.push_back({std::string(method), {args.begin(), args.end()}});
  if (calls_.size() > kKeptCalls) calls_.pop_front();
}

PluginResult StandinPlugin::Respond(std::string_view method, Args args) {
  PluginResult result;
  if (method == "subscribeHostCallBackFunctions") {
    Registration& r = registrations_[Get<std::int32_t>(method, args, 0)];
    r.receiver = Get<std::string>(method, args, 1);
    r.method = Get<std::string>(method, args, 2);
    latest_receiver_ = r.receiver;
  } else if (method == "ifSucFetchIncentivizedVideo" ||
             method == "ifSucFetchIncentivizedVideoWithAny" ||
             method == "ifSucFetchIncentivizedVideoWithPlacement") {
    result.int_value = 1;
  } else if (method == "showIncentivizedVideo" || method == "showIncentivizedVideoWithAny" ||
             method == "showIncentivizedVideoWithPlacement") {
    engine::LogInfo("plug-in stand-in: rewarded video shown");
    if (!options_.manual) videos_due_.push_back(now_ + kVideoSeconds);
  } else if (method == "getAllProductsInfo" || method == "getAllProductsInfoNew") {
    if (!options_.manual) AnswerPrices(Get<TextArray>(method, args, 0));
  } else if (method == "purchase") {
    const std::string& store_id = Get<std::string>(method, args, 0);
    engine::LogInfo("plug-in stand-in: purchase of " + store_id + ", nothing charged");
    if (!options_.manual) AnswerPurchase(store_id);
  } else if (method == "restorePurchase") {
    engine::LogInfo("plug-in stand-in: no earlier purchases to restore");
  } else if (method == "GetInternalPath") {
    result.text = WithoutTrailingSeparator(options_.data_dir);
  } else if (method == "getEmailBody") {
    result.text = "\n\n----\nSent from the desktop build";
  } else if (method == "isPadNew") {
    result.int_value = 1;
  } else if (method == "startNotification") {
    engine::LogInfo("reminder " + std::to_string(Get<std::int32_t>(method, args, 0)) + " in " +
                    std::to_string(Get<std::int32_t>(method, args, 1)) + " d " +
                    std::to_string(Get<std::int32_t>(method, args, 2)) + " h " +
                    std::to_string(Get<std::int32_t>(method, args, 3)) + " min: " +
                    Get<std::string>(method, args, 4) + ": " + Get<std::string>(method, args, 5));
  } else if (IsAnalytics(method)) {
    engine::LogInfo("analytics " + QuillonGame::Tools::DescribeCall(method, args));
  } else {
    engine::LogInfo("plug-in stand-in: " + QuillonGame::Tools::DescribeCall(method, args));
  }
  return result;
}

void StandinPlugin::Send(int callback_index, std::string text) {
  auto it = registrations_.find(callback_index);
  if (it == registrations_.end()) {
    engine::LogInfo("plug-in stand-in: nothing registered for callback " +
                    std::to_string(callback_index) + ", answer dropped");
    return;
  }
  answers().Post({it->second.receiver, it->second.method, std::move(text)});
}

void StandinPlugin::AnswerPrices(const TextArray& store_ids) {
  for (const std::string& id : store_ids) {
    std::string answer = id + ":USD::0";
    for (const DefaultPrice& p : kDefaultPrices) {
      if (p.word == ProductWord(id)) answer = id + ":USD:$" + std::string(p.price) + ":1";
    }
    Send(sdk::CALLBACK_TYPE_FETCH_PRICE, std::move(answer));
  }
}

void StandinPlugin::AnswerPurchase(const std::string& store_id) {
  // Store id, success, three fields the game does not read (order, token, amount charged) and
  // the restore flag, separated as the real plug-in separates them.
  const std::string separator = ":::::";
  const std::string order = "standin-order-" + std::to_string(++orders_);
  Send(sdk::CALLBACK_TYPE_PURCHASE, store_id + separator + "1" + separator + order + separator +
                                        "standin-token" + separator + "0" + separator + "0");
}

}  // namespace desktop
