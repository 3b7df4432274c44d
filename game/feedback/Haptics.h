#pragma once
#include <cstdint>

namespace tavrin {

class HapticsBridge;

enum class ImpactStyle : int32_t { Light = 0, Medium = 1, Heavy = 2, Soft = 3, Rigid = 4 };
enum class NotificationType : int32_t { Success = 0, Warning = 1, Error = 2 };

// Short vibrations through the app's haptics plug-in. The plug-in is started once; when it is missing or
// fails to start, the module stays silent for the rest of the run.
class Haptics {
public:
    static constexpr const char* AndroidClassName = "com.tavrin.haptics.Haptics";

    // The player's switch, mirrored from the save record at start-up and by the settings service.
    static inline bool Enabled = true;

    // app/ hands the platform's bridge to the engine context before start-up; without one the module is
    // unsupported.
    static void SetBridge(HapticsBridge* bridge);

    static void Init();
    static bool IsSupported();

    // The plug-in takes no intensity; every caller passes 1.
    static void Impact(ImpactStyle style, float intensity = 1.0f);
    static void Notification(NotificationType type);
    static void Selection();
    static void KeyboardTap();
    // Forces the start-up of the plug-in ahead of the first request.
    static void Prepare();
    static void Release() {}

    static void ResetForTests();

private:
    static void Send(const char* method, int32_t argument, bool hasArgument);
    static bool StartPlugin();
    static HapticsBridge* Bridge();

    static inline bool _initialized = false;
    static inline bool _isSupportedCached = false;
    static inline bool _isSupported = false;
    static inline bool _bound = false;
};

}  // namespace tavrin
