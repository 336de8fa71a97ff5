/*
 * Converts platform values to their names and back through one table, so the two directions cannot
 * disagree. Writing gives the exact table spelling, while parsing ignores letter case.
 */
#include "engine/platform/RuntimePlatform.h"

#include <array>
#include <cctype>
#include <utility>

namespace engine {
namespace {
// A new enum value needs a row here and a larger count; without a row it is named "Unknown" and
// cannot be parsed.
constexpr std::array<std::pair<RuntimePlatform, const char*>, 9> kNames{{
    {RuntimePlatform::OSXEditor, "OSXEditor"},
    {RuntimePlatform::OSXPlayer, "OSXPlayer"},
    {RuntimePlatform::WindowsPlayer, "WindowsPlayer"},
    {RuntimePlatform::WindowsEditor, "WindowsEditor"},
    {RuntimePlatform::IPhonePlayer, "IPhonePlayer"},
    {RuntimePlatform::Android, "Android"},
    {RuntimePlatform::LinuxPlayer, "LinuxPlayer"},
    {RuntimePlatform::LinuxEditor, "LinuxEditor"},
    {RuntimePlatform::WebGLPlayer, "WebGLPlayer"},
}};

bool SameText(std::string_view a, std::string_view b) {
    // Equal lengths let one index serve both texts, and "Linux" cannot match "LinuxPlayer".
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i])))
            return false;
    return true;
}
}  // namespace

std::string RuntimePlatformName(RuntimePlatform platform) {
    for (const auto& [p, name] : kNames)
        if (p == platform) return name;
    return "Unknown";
}

std::optional<RuntimePlatform> ParseRuntimePlatform(std::string_view text) {
    for (const auto& [p, name] : kNames)
        if (SameText(text, name)) return p;
    return std::nullopt;
}

}  // namespace engine
