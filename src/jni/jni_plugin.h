#pragma once
// The plug-in reached through a Java VM: its classes found by their qualified names, their
// static methods called by name with the JNI signature that the arguments' shapes give, and its
// answers posted from Java through one native method. Any thread may call: each is attached to
// the VM on its first call and detached when it ends.
#include <jni.h>

#include <memory>
#include <string>
#include <string_view>

#include "platform_sdk/bridge/plugin.h"

namespace jni_road {

class JniPlugin : public QuillonGame::Tools::Plugin {
 public:
  // The VM stays the host's and must outlive the plug-in. A class loader, when given (any
  // reference to a java.lang.ClassLoader; the plug-in keeps its own), finds the classes: on a
  // thread that native code attached, the VM's own lookup sees only the system's classes.
  explicit JniPlugin(JavaVM* vm, jobject class_loader = nullptr);
  ~JniPlugin() override;
  JniPlugin(const JniPlugin&) = delete;
  JniPlugin& operator=(const JniPlugin&) = delete;

  void AttachCurrentThread() override;
  std::unique_ptr<QuillonGame::Tools::PluginClass> FindClass(
      std::string_view qualified_name) override;

  // Binds the static native method `method` of a Java class, declared there as
  //   static native void method(String receiver, String method, String text);
  // so that calling it posts an answer to this plug-in, from any Java thread. One plug-in
  // takes answers at a time: the latest to bind. False with the reason when the class or the
  // declaration is missing.
  bool BindAnswerMethod(std::string_view qualified_class, std::string_view method,
                        std::string& error);

  // The calling thread's environment, attaching the thread when it is not yet.
  JNIEnv* Env();

 private:
  // A global reference to the class; throws PluginError when there is none.
  jclass FindGlobalClass(JNIEnv* env, std::string_view qualified_name);

  JavaVM* vm_;
  jobject class_loader_ = nullptr;  // global reference
  jmethodID load_class_ = nullptr;
};

}  // namespace jni_road
