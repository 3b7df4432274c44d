/*
 * Reaches a Java class by name and calls its static methods through JNI. Bind must succeed first:
 * it stores the class that CallVoid and CallBool use, and both look up method IDs through a shared
 * cache. Each entry point fetches the environment for the current thread, because a JNIEnv is
 * valid only on its own thread.
 */
#ifdef __ANDROID__
#include "platform/haptics/AndroidHapticsBridge.h"

#include <algorithm>

namespace tavrin {
namespace {
jobject AsObject(BridgeObject object) { return reinterpret_cast<jobject>(object); }
}  // namespace

AndroidHapticsBridge::AndroidHapticsBridge(JavaVM* vm, const char* activityClass, const char* activityMethod)
    : _vm(vm), _activityClass(activityClass), _activityMethod(activityMethod) {}

AndroidHapticsBridge::~AndroidHapticsBridge() {
    if (JNIEnv* env = Env(); env && _class) env->DeleteGlobalRef(_class);
}

JNIEnv* AndroidHapticsBridge::Env() const {
    if (!_vm) return nullptr;
    JNIEnv* env = nullptr;
    if (_vm->GetEnv(reinterpret_cast<void**>(&env), JNI_VERSION_1_6) == JNI_OK) return env;
    // The NDK's jni.h takes JNIEnv** here (the desktop JDK's takes void**).
    return _vm->AttachCurrentThread(&env, nullptr) == JNI_OK ? env : nullptr;
}

// Clears the exception as well as reporting it, since most JNI calls are not allowed while one is
// pending. Callers therefore test this before the returned pointer: in the other order a null
// result would skip the clearing.
bool AndroidHapticsBridge::Failed(JNIEnv* env) const {
    if (!env->ExceptionCheck()) return false;
    env->ExceptionClear();
    return true;
}

// FindClass wants slashes, so "a.b.C" becomes "a/b/C". If the class is not found, the earlier
// binding stays in use.
bool AndroidHapticsBridge::Bind(std::string_view className) {
    JNIEnv* env = Env();
    if (!env) return false;
    std::string jniName(className);
    std::replace(jniName.begin(), jniName.end(), '.', '/');
    jclass local = env->FindClass(jniName.c_str());
    if (Failed(env) || !local) return false;
    if (_class) env->DeleteGlobalRef(_class);
    // A local reference does not outlast the native call that made it, so the class is kept
    // through a global one. The cached method IDs belong to the old class and are dropped below.
    _class = static_cast<jclass>(env->NewGlobalRef(local));
    env->DeleteLocalRef(local);
    _methods.clear();
    return _class != nullptr;
}

jmethodID AndroidHapticsBridge::Method(JNIEnv* env, const char* name, const char* signature) {
    // The signature is part of the key so that overloads stay apart, as in "play(I)V" and
    // "play()V". Failed lookups are not cached and are tried again on the next call.
    std::string key = std::string(name) + signature;
    for (const auto& [cached, id] : _methods)
        if (cached == key) return id;
    jmethodID id = env->GetStaticMethodID(_class, name, signature);
    if (Failed(env) || !id) return nullptr;
    _methods.emplace_back(std::move(key), id);
    return id;
}

// The plug-in's start-up method takes the activity under one of its Java types.
bool AndroidHapticsBridge::CallWithObject(JNIEnv* env, const char* method, jobject object) {
    for (const char* signature : {"(Landroid/app/Activity;)V", "(Landroid/content/Context;)V", "(Ljava/lang/Object;)V"}) {
        // The first signature that exists is the only one called; if that call throws, the result
        // is false and the remaining types are not tried.
        if (jmethodID id = Method(env, method, signature)) {
            env->CallStaticVoidMethod(_class, id, object);
            return !Failed(env);
        }
    }
    return false;
}

bool AndroidHapticsBridge::CallVoid(const char* method, BridgeArgument argument) {
    JNIEnv* env = Env();
    if (!env || !_class) return false;
    if (const auto* object = std::get_if<BridgeObject>(&argument)) return CallWithObject(env, method, AsObject(*object));
    const auto* number = std::get_if<int32_t>(&argument);
    jmethodID id = Method(env, method, number ? "(I)V" : "()V");
    if (!id) return false;
    if (number) env->CallStaticVoidMethod(_class, id, static_cast<jint>(*number));
    else env->CallStaticVoidMethod(_class, id);
    return !Failed(env);
}

// An empty result means the call could not be made or threw, which differs from a method that
// answered false.
std::optional<bool> AndroidHapticsBridge::CallBool(const char* method) {
    JNIEnv* env = Env();
    if (!env || !_class) return std::nullopt;
    jmethodID id = Method(env, method, "()Z");
    if (!id) return std::nullopt;
    const jboolean result = env->CallStaticBooleanMethod(_class, id);
    if (Failed(env)) return std::nullopt;
    return result == JNI_TRUE;
}

BridgeObject AndroidHapticsBridge::CurrentActivity() {
    JNIEnv* env = Env();
    if (!env) return 0;
    jclass player = env->FindClass(_activityClass);
    if (Failed(env) || !player) return 0;
    jobject global = nullptr;
    jmethodID getter = env->GetStaticMethodID(player, _activityMethod, "()Landroid/content/Context;");
    if (!Failed(env) && getter) {
        jobject local = env->CallStaticObjectMethod(player, getter);
        if (!Failed(env) && local) {
            // The caller owns this global reference and gives it back through ReleaseObject; 0
            // means no activity was obtained.
            global = env->NewGlobalRef(local);
            env->DeleteLocalRef(local);
        }
    }
    env->DeleteLocalRef(player);
    return reinterpret_cast<BridgeObject>(global);
}

void AndroidHapticsBridge::ReleaseObject(BridgeObject object) {
    JNIEnv* env = Env();
    if (env && object) env->DeleteGlobalRef(AsObject(object));
}

}  // namespace tavrin
#endif
