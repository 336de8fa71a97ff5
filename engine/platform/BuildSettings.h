#pragma once
// Settings of the build: server roots per environment, the token account, the pinned server key,
// the product web site, the app version and platform, the blocking-request time-out, the screen.
// Read in layers: embedded defaults, then a JSON settings file, then QUILLET_* environment
// variables. The token password is registered with Redaction and never written to the log.
#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/platform/RuntimePlatform.h"

namespace engine {

struct BuildSettingsLoadResult;

class BuildSettings {
  public:
    // Environment numbers: 0 staging, 1 insecure production, 2 secure production.
    std::array<std::string, 3> serverRoots{
        "http://staging-api.quillet.example:90/",
        "http://api.quillet.example:90/",
        "https://api.quillet.example/",
    };
    std::string tokenUser = "quillet-app";
    std::string tokenPassword = "Lab2Learn";  // the demo school server's account
    std::string pinnedKey;  // upper-case hex DER of the server's public key; empty: nothing passes
    std::string website = "https://www.quillet.example/";
    std::string appVersion = "1.0.0";
    std::string productName = "Quillet";
    RuntimePlatform platform = RuntimePlatform::LinuxPlayer;
    double httpTimeoutSeconds = 30;
    int screenWidth = 1920;
    int screenHeight = 1080;
    std::uint64_t bundleMaxUncompressedBytes = 512ull * 1024 * 1024;
    // A transfer slower than this for this long ends as a failure (a bundle trickled byte by byte).
    long slowTransferBytesPerSecond = 1024;
    long slowTransferSeconds = 30;

    // Root for an environment number; the secure root for any other number.
    const std::string& ServerRoot(int environment) const;

    // Layers a JSON object over these settings. Unknown keys and values of the wrong kind are
    // reported in `problems` and leave the setting as it was.
    void ApplyJson(const std::string& jsonText, const std::string& origin,
                   std::vector<std::string>& problems);
    // Layers QUILLET_SERVER_ROOT_0/1/2, QUILLET_TOKEN_USER, QUILLET_TOKEN_PASSWORD, QUILLET_PINNED_KEY,
    // QUILLET_WEBSITE, QUILLET_APP_VERSION, QUILLET_PLATFORM, QUILLET_HTTP_TIMEOUT over these settings.
    using EnvReader = std::function<std::optional<std::string>(const char* name)>;
    void ApplyEnvironment(std::vector<std::string>& problems, const EnvReader& read = {});

    using LoadResult = BuildSettingsLoadResult;
    // Defaults, then the file (the path given; else $QUILLET_SETTINGS; else DefaultFile(), which may
    // be absent), then the environment. A path given but missing or unreadable is a problem.
    static LoadResult Load(const std::string& path = {}, const EnvReader& read = {});
    // "settings.json" beside the data folder (in the folders' root).
    static std::string DefaultFile();

    // The settings in force; Apply also hands version, platform, product name, screen, bundle limit
    // and slow-transfer limit to the services that own them, and registers the password with Redaction.
    static const BuildSettings& Current();
    static void Apply(const BuildSettings& settings);
    // Load, log the outcome (password masked), Apply.
    static LoadResult LoadAndApply(const std::string& path = {});

    // One line describing the settings for the log, with the password masked.
    std::string Describe() const;
};

struct BuildSettingsLoadResult {
    BuildSettings settings;
    std::string file;                   // the file read, empty when none
    std::vector<std::string> problems;  // one line per ignored file or value
};

}  // namespace engine
