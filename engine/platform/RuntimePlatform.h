#pragma once
// The kind of build the app runs as; system code branches on it (Android, desktop editor, browser).
#include <optional>
#include <string>
#include <string_view>

namespace engine {

enum class RuntimePlatform {
    OSXEditor,
    OSXPlayer,
    WindowsPlayer,
    WindowsEditor,
    IPhonePlayer,
    Android,
    LinuxPlayer,
    LinuxEditor,
    WebGLPlayer,
};

// "Android", "LinuxPlayer", ... as spelled above.
std::string RuntimePlatformName(RuntimePlatform platform);
// Accepts the names above, case-insensitively; nothing for any other text.
std::optional<RuntimePlatform> ParseRuntimePlatform(std::string_view text);

}  // namespace engine
