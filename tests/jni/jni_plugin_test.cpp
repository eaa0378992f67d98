// The JNI road in a real Java VM, against the small plug-in class of java/.
#include "jni/jni_plugin.h"

#include <chrono>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "platform_sdk/bridge/plugin_bridge.h"
#include "platform_sdk/bridge/plugin_call.h"
#include "platform_sdk/bridge/quillon_iap_sdk.h"

// The VM handles its own faults (it uses them for null checks and safepoints) and keeps its
// memory to the end: the address sanitizer must leave both alone in this program.
extern "C" const char* __asan_default_options() {
  return "handle_segv=0:allow_user_segv_handler=1:detect_leaks=0";
}

namespace jni_road {
namespace {

using QuillonGame::Tools::BridgeSettings;
using QuillonGame::Tools::PluginBridge;
using QuillonGame::Tools::PluginError;
namespace sdk = QuillonGame::Tools::QuillonIAPSDK;

constexpr char kTestClass[] = "org.example.orebright.testing.AdPlugIn";

// One VM for the whole program, as on a phone: it cannot be made twice in a process.
JavaVM* Vm() {
  // Made at the first call and kept. A failed start is kept as well, as null, so each test then
  // stops at the first assertion of SetUp instead of trying again.
  static JavaVM* vm = [] {
    std::string class_path = std::string("-Djava.class.path=") + OREBRIGHT_JAVA_CLASSES;
    // The option points into class_path's own buffer, so that string has to live until
    // JNI_CreateJavaVM returns.
    JavaVMOption options[] = {{class_path.data(), nullptr}};
    // JNI_FALSE makes the VM refuse to start on an option it does not know, rather than pass over
    // it.
    JavaVMInitArgs args{JNI_VERSION_1_8, 1, options, JNI_FALSE};
    JavaVM* made = nullptr;
    JNIEnv* env = nullptr;
    if (JNI_CreateJavaVM(&made, reinterpret_cast<void**>(&env), &args) != JNI_OK) made = nullptr;
    return made;
  }();
  return vm;
}

BridgeSettings TestSettings() {
  BridgeSettings settings;
  settings.plugin_class = kTestClass;
  return settings;
}

// Gives each test its own plug-in and bridge over the shared VM. The sdk functions take no bridge
// argument, so a test just calls them and then compares the lines the Java class recorded.
class JniRoad : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_NE(Vm(), nullptr) << "no Java VM";
    // The plug-in is made before the bridge, which is given a plain pointer to it.
    plugin_ = std::make_unique<JniPlugin>(Vm());
    std::string error;
    ASSERT_TRUE(plugin_->BindAnswerMethod(kTestClass, "answer", error)) << error;
    bridge_ = std::make_unique<PluginBridge>(plugin_.get(), TestSettings());
    // The Java class outlives a single test along with the VM, so its record is emptied here;
    // otherwise lines left by an earlier test would show up in this one's comparison.
    TakeCalls();
  }
  void TearDown() override {
    // Reverse order of SetUp: the bridge goes while the plug-in it points to is still there.
    bridge_.reset();
    plugin_.reset();
  }

  // What the Java class recorded since the last take, one line a call.
  static std::string TakeCalls() { return QuillonGame::Tools::Call<std::string>("takeCalls"); }

  std::unique_ptr<JniPlugin> plugin_;
  std::unique_ptr<PluginBridge> bridge_;
};

TEST_F(JniRoad, TextResultWithoutArguments) {
  EXPECT_EQ(sdk::GetInternalPath(), "/data/user/0/org.example.orebright/files");
  EXPECT_EQ(TakeCalls(), "GetInternalPath\n");
}

// One call for each shape of argument: whole numbers, texts, a float, a double, a bool and a list
// of texts. 1.5 and 2.25 have exact binary forms, so their printed text is the same on both sides.
// The record shows vibrate with 250 alone, and a 3 before the three listed texts rather than the 5
// passed.
TEST_F(JniRoad, ArgumentsKeepTheirShapes) {
  sdk::startNotification(1001, 0, 5, 30, "Orebright", "Come back");
  sdk::initNativeAds("unit", 320, 50, 1.5f);
  sdk::vibrate(250, 3);
  sdk::mixPanelSetPeoplePropertyDouble("gold", 2.25);
  sdk::setIsUseLoadingView(true);
  sdk::initRewardVideoWithAny({"u1", "u2", "u3"}, 5);
  EXPECT_EQ(TakeCalls(),
            "startNotification 1001 0 5 30 Orebright Come back\n"
            "initNativeAds unit 320 50 1.5\n"
            "vibrate 250\n"
            "mixPanelSetPeoplePropertyDouble gold 2.25\n"
            "setIsUseLoadingView true\n"
            "initRewardVideoWithAny 3 [u1,u2,u3]\n");
}

TEST_F(JniRoad, ResultsOfEachKind) {
  EXPECT_EQ(sdk::ifSucFetchIncentivizedVideoWithAny(), 1);
  EXPECT_TRUE(sdk::isIphone());  // isPadNew answers 0
  // Too large for 32 bits, so the result has to travel as a Java long all the way.
  EXPECT_EQ(sdk::getNetUTCTimeSec(), 1700000000123);
  EXPECT_EQ(sdk::getFacebookUserName(), "");  // a null text
  // Characters beyond the first plane survive both ways.
  const std::string text = "Gr\xC3\xBC\xC3\x9F \xE6\x97\xA5\xE6\x9C\xAC \xF0\x9F\x98\x80";
  // The last character is four bytes in UTF-8 but a surrogate pair in Java. JNI's own modified
  // UTF-8 would write that pair as two three-byte pieces, and the comparison would fail.
  EXPECT_EQ(QuillonGame::Tools::Call<std::string>("echo", std::string_view(text)), text);
}

TEST_F(JniRoad, FireAndForget) {
  sdk::TGAEvent("gga_ads_cov", R"({"location":"video_should"})");
  EXPECT_EQ(TakeCalls(), "TGAEvent gga_ads_cov {\"location\":\"video_should\"}\n");
}

TEST_F(JniRoad, ACallbackFromAJavaThreadArrivesOnTheMainThreadsQueue) {
  std::vector<std::string> delivered;
  std::thread::id delivered_on;
  // The receiver is found by these two names, so they must match the ones handed to
  // setIncentivizedVedioCallBack below.
  bridge_->receivers().Bind("SdkTool", "OnRewardedVideoFinishCallBack",
                            [&](const std::string& tag) {
                              delivered.push_back(tag);
                              delivered_on = std::this_thread::get_id();
                            });
  sdk::setIncentivizedVedioCallBack("SdkTool", "OnRewardedVideoFinishCallBack",
                                    "OnRewardedVideoFailCallBack");
  sdk::showIncentivizedVideoWithAny();

  // The answer comes from another thread at a time of its own, so the test polls for it. After ten
  // seconds it goes on regardless, and a lost answer then fails the comparison of delivered
  // instead of hanging the program.
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
  while (plugin_->answers().empty() && std::chrono::steady_clock::now() < deadline) {
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  EXPECT_TRUE(delivered.empty()) << "answers wait for the start of a frame";
  // Runs the waiting receivers on the calling thread, which is why delivered needs no lock and the
  // thread ids can be compared.
  bridge_->DeliverAnswers(0.0);
  EXPECT_EQ(delivered, std::vector<std::string>{"video1"});
  EXPECT_EQ(delivered_on, std::this_thread::get_id());
  // The single call that sets the callbacks subscribes twice, as 10 for the finish method and as
  // 11 for the fail method.
  EXPECT_EQ(TakeCalls(),
            "subscribeHostCallBackFunctions 10 SdkTool OnRewardedVideoFinishCallBack\n"
            "subscribeHostCallBackFunctions 11 SdkTool OnRewardedVideoFailCallBack\n"
            "showIncentivizedVideoWithAny\n");
}

TEST_F(JniRoad, AnyThreadMayCall) {
  std::string path;
  // The VM does not know a thread started by std::thread until it is attached, so the call can
  // succeed only if that happens on the way. The join comes before path is read, as both threads
  // use it.
  std::thread other([&] { path = sdk::GetInternalPath(); });
  other.join();
  EXPECT_EQ(path, "/data/user/0/org.example.orebright/files");
}

TEST_F(JniRoad, MissingMethodsAndJavaErrorsFailTheCall) {
  EXPECT_THROW(sdk::fetchBanner(), PluginError);  // not declared by the class
  // The text of the Java exception must reach what(). The call after this block matters as well: a
  // Java exception left pending would upset the JNI calls that follow.
  try {
    sdk::showBanner();
    ADD_FAILURE() << "no error";
  } catch (const PluginError& e) {
    EXPECT_NE(std::string(e.what()).find("no banner in this test"), std::string::npos) << e.what();
  }
  // The VM goes on answering afterwards.
  EXPECT_EQ(sdk::ifSucFetchIncentivizedVideoWithAny(), 1);
}

// As on a phone, where a thread that native code attached sees only the system's classes.
TEST_F(JniRoad, ClassesCanBeFoundThroughAGivenClassLoader) {
  // The sdk functions name no bridge, so the fixture's one is removed first and the call below can
  // go only through the local one.
  bridge_.reset();
  JNIEnv* env = plugin_->Env();
  jclass loader_class = env->FindClass("java/lang/ClassLoader");
  jmethodID system_loader =
      env->GetStaticMethodID(loader_class, "getSystemClassLoader", "()Ljava/lang/ClassLoader;");
  jobject loader = env->CallStaticObjectMethod(loader_class, system_loader);
  ASSERT_NE(loader, nullptr);
  JniPlugin through_loader(Vm(), loader);
  // The local reference is given up before the first call, so the plug-in must hold a reference of
  // its own to the loader.
  env->DeleteLocalRef(loader);
  env->DeleteLocalRef(loader_class);
  // Declared after through_loader, hence destroyed before it.
  PluginBridge bridge(&through_loader, TestSettings());
  EXPECT_EQ(sdk::GetInternalPath(), "/data/user/0/org.example.orebright/files");
}

TEST_F(JniRoad, AMissingClassOrAnswerMethodIsReported) {
  BridgeSettings settings = TestSettings();
  settings.plugin_class = "org.example.orebright.testing.Missing";
  // The settings change on a live bridge, and the very next call must already look for the new
  // class.
  bridge_->set_settings(settings);
  EXPECT_THROW(sdk::GetInternalPath(), PluginError);
  std::string error;
  // Here the class exists and only the native method is missing: this is reported by the result
  // and the error text, not by an exception.
  EXPECT_FALSE(plugin_->BindAnswerMethod(kTestClass, "noSuchNative", error));
  EXPECT_FALSE(error.empty());
}

}  // namespace
}  // namespace jni_road
