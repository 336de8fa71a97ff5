#pragma once
// The server configuration ("Common/GetConfigSettings") with the supported app versions.
#include <optional>
#include <string>
#include <string_view>

namespace shell {

struct ApplicationData {
    std::string ApplicationVersion;
    std::string WindowsAppUrl;
    std::string MacAppUrl;
    std::string AndroidVersion;
    std::string WindowsVersion;
    std::string MACVersion;

    // Nothing (with `error` set) for a body that is not a JSON object.
    static std::optional<ApplicationData> FromJson(std::string_view body, std::string& error);
};

}  // namespace shell
