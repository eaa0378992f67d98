/*
 * Lets the game call static Java methods and receive Java's answers through JNI. FindClass wraps a
 * global class reference in a JniClass, whose CallStatic derives the Java signature from the
 * argument types, converts the arguments, calls, and turns a Java exception into a PluginError.
 * Env supplies the JNIEnv of the calling thread, attaching the thread when needed. For the way
 * back, BindAnswerMethod registers PostAnswer as a native method and makes its plug-in the one in
 * g_answering, where answers are posted.
 */
#include "jni/jni_plugin.h"

#include <algorithm>
#include <mutex>
#include <type_traits>
#include <vector>

#include "jni/java_text.h"

namespace jni_road {
namespace {

using QuillonGame::Tools::PluginClass;
using QuillonGame::Tools::PluginError;
using QuillonGame::Tools::PluginResult;
using QuillonGame::Tools::PluginValue;
using QuillonGame::Tools::ResultKind;
using QuillonGame::Tools::TextArray;

// Must match the parameters of PostAnswer after the class: three Strings and no result.
constexpr char kAnswerSignature[] = "(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;)V";

// The plug-in that Java's answers go to; the lock keeps it alive while one is posted.
std::mutex g_answering_mutex;
// Set by the latest successful BindAnswerMethod and cleared when that plug-in is destroyed; null
// means answers are dropped.
JniPlugin* g_answering = nullptr;

// Detaches, when its thread ends, a thread that this code attached to the VM.
struct ThreadDetacher {
  // Stays null on threads that Java or other code attached, which are not ours to detach.
  JavaVM* vm = nullptr;
  ~ThreadDetacher() {
    if (vm) vm->DetachCurrentThread();
  }
};
thread_local ThreadDetacher t_detacher;

// Android's jni.h declares the first parameter as JNIEnv**, the desktop one as void**.
jint AttachThread(JavaVM* vm, JNIEnv** env) {
#if defined(__ANDROID__)
  return vm->AttachCurrentThread(env, nullptr);
#else
  return vm->AttachCurrentThread(reinterpret_cast<void**>(env), nullptr);
#endif
}

std::string ToUtf8(JNIEnv* env, jstring text) {
  // A Java null becomes an empty text.
  if (!text) return {};
  const jsize length = env->GetStringLength(text);
  std::u16string units(static_cast<size_t>(length), u'\0');
  // Copies into our own buffer, so there are no string characters to release afterwards.
  env->GetStringRegion(text, 0, length, reinterpret_cast<jchar*>(units.data()));
  return Utf16ToUtf8(units);
}

// Raises the pending Java exception, if any, as a PluginError after `what`, and clears it.
[[noreturn]] void ThrowPending(JNIEnv* env, const std::string& what) {
  std::string message = what;
  if (jthrowable error = env->ExceptionOccurred()) {
    // Cleared before anything else, because JNI forbids most calls, FindClass among them, while an
    // exception is pending.
    env->ExceptionClear();
    jclass object = env->FindClass("java/lang/Object");
    jmethodID to_string =
        object ? env->GetMethodID(object, "toString", "()Ljava/lang/String;") : nullptr;
    auto text = to_string ? static_cast<jstring>(env->CallObjectMethod(error, to_string)) : nullptr;
    // toString may itself throw; that second exception is dropped and the message stays as `what`
    // alone.
    if (env->ExceptionCheck()) {
      env->ExceptionClear();
    } else if (text) {
      message += ": " + ToUtf8(env, text);
    }
    env->DeleteLocalRef(text);
    env->DeleteLocalRef(object);
    env->DeleteLocalRef(error);
  }
  throw PluginError(message);
}

void CheckPending(JNIEnv* env, const std::string& what) {
  if (env->ExceptionCheck()) ThrowPending(env, what);
}

jstring ToJava(JNIEnv* env, std::string_view text) {
  const std::u16string units = Utf8ToUtf16(text);
  // The length is passed along, so a zero character inside the text does not cut it short.
  jstring string = env->NewString(reinterpret_cast<const jchar*>(units.data()),
                                  static_cast<jsize>(units.size()));
  if (!string) ThrowPending(env, "the Java VM cannot make a text");
  return string;
}

// Keeps the local references of one call from piling up on a thread that native code attached,
// where nothing else would free them.
class LocalFrame {
 public:
  LocalFrame(JNIEnv* env, jint capacity) : env_(env) {
    // If the push fails, the constructor throws and the destructor does not run, so no frame is
    // popped that was never pushed.
    if (env_->PushLocalFrame(capacity) != 0) ThrowPending(env_, "the Java VM is out of memory");
  }
  // Frees every local reference made since the push. Whatever must outlive the frame has to be a
  // global reference or copied out before this.
  ~LocalFrame() { env_->PopLocalFrame(nullptr); }
  LocalFrame(const LocalFrame&) = delete;
  LocalFrame& operator=(const LocalFrame&) = delete;

 private:
  JNIEnv* env_;
};

std::string TypeCode(const PluginValue& value) {
  return std::visit(
      [](const auto& v) -> std::string {
        using T = std::decay_t<decltype(v)>;
        if constexpr (std::is_same_v<T, std::int32_t>) return "I";
        if constexpr (std::is_same_v<T, std::int64_t>) return "J";
        if constexpr (std::is_same_v<T, float>) return "F";
        if constexpr (std::is_same_v<T, double>) return "D";
        if constexpr (std::is_same_v<T, bool>) return "Z";
        if constexpr (std::is_same_v<T, std::string>) return "Ljava/lang/String;";
        if constexpr (std::is_same_v<T, TextArray>) return "[Ljava/lang/String;";
      },
      value);
}

// An int32 and a string with an Int result give "(ILjava/lang/String;)I". Java methods are looked
// up by this exact text, so an int64 argument does not find a method that takes an int.
std::string Signature(std::span<const PluginValue> args, ResultKind kind) {
  std::string signature = "(";
  for (const PluginValue& value : args) signature += TypeCode(value);
  signature += ')';
  switch (kind) {
    case ResultKind::None:
      return signature + "V";
    case ResultKind::Int:
      return signature + "I";
    case ResultKind::Text:
      return signature + "Ljava/lang/String;";
    case ResultKind::Long:
      return signature + "J";
  }
  return signature + "V";
}

jobjectArray ToJava(JNIEnv* env, const TextArray& texts) {
  jclass string_class = env->FindClass("java/lang/String");
  if (!string_class) ThrowPending(env, "no java.lang.String");
  jobjectArray array = env->NewObjectArray(static_cast<jsize>(texts.size()), string_class, nullptr);
  if (!array) ThrowPending(env, "the Java VM cannot make a text array");
  for (size_t i = 0; i < texts.size(); ++i) {
    jstring text = ToJava(env, texts[i]);
    env->SetObjectArrayElement(array, static_cast<jsize>(i), text);
    // Released in each round, so a long array needs room for only one element's reference at a
    // time.
    env->DeleteLocalRef(text);
  }
  env->DeleteLocalRef(string_class);
  return array;
}

// Texts and arrays become local references, so the caller needs a LocalFrame that stays open until
// the Java call is over.
jvalue ToJvalue(JNIEnv* env, const PluginValue& value) {
  jvalue j{};
  std::visit(
      [&](const auto& v) {
        using T = std::decay_t<decltype(v)>;
        if constexpr (std::is_same_v<T, std::int32_t>) j.i = v;
        if constexpr (std::is_same_v<T, std::int64_t>) j.j = v;
        if constexpr (std::is_same_v<T, float>) j.f = v;
        if constexpr (std::is_same_v<T, double>) j.d = v;
        if constexpr (std::is_same_v<T, bool>) j.z = v ? JNI_TRUE : JNI_FALSE;
        if constexpr (std::is_same_v<T, std::string>) j.l = ToJava(env, v);
        if constexpr (std::is_same_v<T, TextArray>) j.l = ToJava(env, v);
      },
      value);
  return j;
}

// Owns the global class reference it is given. It reaches the VM through the plug-in, which
// therefore has to outlive it.
class JniClass : public PluginClass {
 public:
  JniClass(JniPlugin& plugin, jclass global, std::string name)
      : plugin_(plugin), class_(global), name_(std::move(name)) {}
  ~JniClass() override {
    // Env can throw, and an exception leaving a destructor would end the program.
    try {
      plugin_.Env()->DeleteGlobalRef(class_);
    } catch (const PluginError&) {
      // The thread cannot reach the VM any more: the reference goes with the VM.
    }
  }

  PluginResult CallStatic(std::string_view method, ResultKind kind,
                          std::span<const PluginValue> args) override {
    JNIEnv* env = plugin_.Env();
    // One reference for each argument at most, plus a few for the class and element used while
    // filling an array, the returned text and a raised exception.
    LocalFrame frame(env, static_cast<jint>(args.size()) + 8);
    const std::string name(method);
    const std::string signature = Signature(args, kind);
    jmethodID id = env->GetStaticMethodID(class_, name.c_str(), signature.c_str());
    if (!id) ThrowPending(env, name_ + " has no static method " + name + signature);
    std::vector<jvalue> values;
    values.reserve(args.size());
    for (const PluginValue& value : args) values.push_back(ToJvalue(env, value));
    const std::string raised = name_ + "." + name + " raised an error";
    PluginResult result;
    switch (kind) {
      case ResultKind::None:
        env->CallStaticVoidMethodA(class_, id, values.data());
        CheckPending(env, raised);
        break;
      case ResultKind::Int:
        // After a Java exception the returned number means nothing; the check that follows throws
        // before the result can reach the caller.
        result.int_value = env->CallStaticIntMethodA(class_, id, values.data());
        CheckPending(env, raised);
        break;
      case ResultKind::Long:
        result.long_value = env->CallStaticLongMethodA(class_, id, values.data());
        CheckPending(env, raised);
        break;
      case ResultKind::Text: {
        auto text = static_cast<jstring>(env->CallStaticObjectMethodA(class_, id, values.data()));
        // Has to come before the text is read, as string calls are not allowed with an exception
        // pending.
        CheckPending(env, raised);
        // Copied into a std::string here because the frame frees the Java text on return.
        result.text = ToUtf8(env, text);
        break;
      }
    }
    return result;
  }

 private:
  JniPlugin& plugin_;
  jclass class_;
  std::string name_;
};

void JNICALL PostAnswer(JNIEnv* env, jclass, jstring receiver, jstring method, jstring text) {
  try {
    // Converted before the lock is taken, so the mutex is held only while the answer is posted.
    QuillonGame::Tools::PluginAnswer answer{ToUtf8(env, receiver), ToUtf8(env, method),
                                            ToUtf8(env, text)};
    std::lock_guard lock(g_answering_mutex);
    if (g_answering) g_answering->answers().Post(std::move(answer));
  } catch (...) {
    // Nothing may leave a native method; an answer that cannot be read is lost.
  }
}

}  // namespace

JniPlugin::JniPlugin(JavaVM* vm, jobject class_loader) : vm_(vm) {
  // Without a loader, FindGlobalClass falls back to JNI's own FindClass. On a thread attached from
  // native code that sees only the system classes, which is why an app passes its loader.
  if (!class_loader) return;
  JNIEnv* env = Env();
  LocalFrame frame(env, 4);
  // The caller's reference may be local to its call, while this one is used later and from other
  // threads.
  class_loader_ = env->NewGlobalRef(class_loader);
  jclass loader_class = env->FindClass("java/lang/ClassLoader");
  if (loader_class) {
    load_class_ =
        env->GetMethodID(loader_class, "loadClass", "(Ljava/lang/String;)Ljava/lang/Class;");
  }
  if (!class_loader_ || !load_class_) ThrowPending(env, "the class loader cannot load classes");
}

JniPlugin::~JniPlugin() {
  {
    std::lock_guard lock(g_answering_mutex);
    // Another plug-in may have bound itself since, and it must go on receiving answers. Taking the
    // lock also waits for a PostAnswer that is using this object.
    if (g_answering == this) g_answering = nullptr;
  }
  if (class_loader_) {
    try {
      Env()->DeleteGlobalRef(class_loader_);
    } catch (const PluginError&) {
      // The VM is out of reach: the reference goes with it.
    }
  }
}

// A JNIEnv is valid only on its own thread, so callers ask for it each time instead of storing it.
// A thread that is already attached gets its existing one.
JNIEnv* JniPlugin::Env() {
  void* env = nullptr;
  const jint state = vm_->GetEnv(&env, JNI_VERSION_1_6);
  if (state == JNI_OK) return static_cast<JNIEnv*>(env);
  if (state != JNI_EDETACHED) throw PluginError("the Java VM does not take this thread");
  JNIEnv* attached = nullptr;
  if (AttachThread(vm_, &attached) != JNI_OK || !attached) {
    throw PluginError("cannot attach this thread to the Java VM");
  }
  // Reached only when this call did the attaching, so the thread is detached at its end. Android
  // aborts a process in which a native thread exits while still attached.
  t_detacher.vm = vm_;
  return attached;
}

void JniPlugin::AttachCurrentThread() { Env(); }

std::unique_ptr<PluginClass> JniPlugin::FindClass(std::string_view qualified_name) {
  JNIEnv* env = Env();
  return std::make_unique<JniClass>(*this, FindGlobalClass(env, qualified_name),
                                    std::string(qualified_name));
}

// Returns a global reference, since the local one ends with the frame. The caller must delete it:
// JniClass does so in its destructor, BindAnswerMethod right after registering.
jclass JniPlugin::FindGlobalClass(JNIEnv* env, std::string_view qualified_name) {
  LocalFrame frame(env, 4);
  const std::string name(qualified_name);
  jclass local = nullptr;
  if (class_loader_) {
    // loadClass takes the dotted name, such as java.lang.String, whereas FindClass below wants
    // java/lang/String.
    local =
        static_cast<jclass>(env->CallObjectMethod(class_loader_, load_class_, ToJava(env, name)));
  } else {
    std::string slashed = name;
    std::replace(slashed.begin(), slashed.end(), '.', '/');
    local = env->FindClass(slashed.c_str());
  }
  // A class that is not found leaves a Java exception, whose text is added to the error.
  if (!local || env->ExceptionCheck()) ThrowPending(env, "no class " + name);
  auto global = static_cast<jclass>(env->NewGlobalRef(local));
  if (!global) ThrowPending(env, "no global reference to " + name);
  return global;
}

// Reports failure through `error` and false; on success `error` is left as it was.
bool JniPlugin::BindAnswerMethod(std::string_view qualified_class, std::string_view method,
                                 std::string& error) {
  try {
    JNIEnv* env = Env();
    jclass owner = FindGlobalClass(env, qualified_class);
    std::string name(method);
    // The struct only points at the name, so `name` has to live until RegisterNatives returns.
    JNINativeMethod native{const_cast<char*>(name.c_str()), const_cast<char*>(kAnswerSignature),
                           reinterpret_cast<void*>(&PostAnswer)};
    const jint bound = env->RegisterNatives(owner, &native, 1);
    // A class stays loaded as long as its loader lives, and the binding with it.
    env->DeleteGlobalRef(owner);
    // Looked at after the reference is deleted, so the throw cannot leak it. DeleteGlobalRef is
    // among the calls JNI allows with an exception pending.
    if (bound != JNI_OK) {
      ThrowPending(env, std::string(qualified_class) + " declares no static native void " + name +
                            "(String, String, String)");
    }
    std::lock_guard lock(g_answering_mutex);
    // Done last, so a failed binding leaves the previous receiver in place.
    g_answering = this;
    return true;
  } catch (const PluginError& e) {
    error = e.what();
    return false;
  }
}

}  // namespace jni_road
