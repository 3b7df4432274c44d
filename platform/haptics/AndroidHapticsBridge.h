#pragma once
#ifdef __ANDROID__
#include <jni.h>

#include <string>
#include <utility>
#include <vector>

#include "platform/haptics/HapticsBridge.h"

namespace tavrin {

// Static calls on the plug-in class through JNI. Java exceptions are cleared and reported as failures.
class AndroidHapticsBridge final : public HapticsBridge {
public:
    // activityClass/activityMethod: the static method of the engine's Android entry class that returns
    // the running activity, in JNI spelling.
    explicit AndroidHapticsBridge(JavaVM* vm, const char* activityClass = "org/libsdl/app/SDLActivity",
                                  const char* activityMethod = "getContext");
    ~AndroidHapticsBridge() override;

    bool Bind(std::string_view className) override;
    bool CallVoid(const char* method, BridgeArgument argument) override;
    std::optional<bool> CallBool(const char* method) override;
    BridgeObject CurrentActivity() override;
    void ReleaseObject(BridgeObject object) override;

private:
    JNIEnv* Env() const;
    bool Failed(JNIEnv* env) const;
    jmethodID Method(JNIEnv* env, const char* name, const char* signature);
    bool CallWithObject(JNIEnv* env, const char* method, jobject object);

    JavaVM* _vm;
    const char* _activityClass;
    const char* _activityMethod;
    jclass _class = nullptr;
    std::vector<std::pair<std::string, jmethodID>> _methods;  // keyed by name + signature
};

}  // namespace tavrin
#endif
