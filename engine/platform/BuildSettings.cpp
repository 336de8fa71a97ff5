/*
 * Builds one BuildSettings value in layers and puts it in force. Load starts from the defaults,
 * lays the JSON file over them through ApplyJson, then the environment through ApplyEnvironment,
 * so a later layer wins. Both layers share the table from TextSettings, whose setters check a text
 * before storing it. A bad value adds a line to the problems and leaves the setting as it was, so
 * loading goes on. Apply copies the result into one process-wide instance and passes parts of it
 * on to other services.
 */
#include "engine/platform/BuildSettings.h"

#include <cctype>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/core/Redaction.h"
#include "engine/core/Screen.h"
#include "engine/net/ContentBundle.h"
#include "engine/net/WebRequest.h"
#include "engine/platform/Application.h"
#include "engine/storage/AppFolders.h"
#include "engine/storage/AtomicFile.h"

namespace engine {
namespace {

// Built on first use, so Current() returns the defaults until Apply has run.
BuildSettings& CurrentSettings() {
    static BuildSettings current;
    return current;
}

bool StartsWith(const std::string& s, std::string_view prefix) { return s.rfind(prefix, 0) == 0; }

bool HasControl(const std::string& s) {
    for (unsigned char c : s)
        if (c < 0x20 || c == 0x7F) return true;
    return false;
}

bool IsWebAddress(const std::string& s) {
    return !HasControl(s) && s.find(' ') == std::string::npos &&
           ((StartsWith(s, "http://") && s.size() > 7) || (StartsWith(s, "https://") && s.size() > 8));
}

std::optional<std::string> NormalRoot(const std::string& s) {
    if (!IsWebAddress(s)) return std::nullopt;
    return s.back() == '/' ? s : s + "/";  // endpoint paths are appended without a leading "/"
}

// Upper-cases hex digits so that keys differing only in case become equal: "3a0f" gives "3A0F".
// One other character, even a space or colon, refuses the whole text.
std::optional<std::string> NormalKey(const std::string& s) {
    std::string out;
    for (unsigned char c : s) {
        if (!std::isxdigit(c)) return std::nullopt;
        out += static_cast<char>(std::toupper(c));
    }
    return out;
}

std::optional<double> ParseSeconds(const std::string& s) {
    char* end = nullptr;
    const double v = std::strtod(s.c_str(), &end);
    // strtod stops at the first character it cannot use, so the end must be the end of the text:
    // "2.5" passes, "30s" does not. It also reads "inf" and "nan", which the isfinite test turns
    // away.
    if (s.empty() || end != s.c_str() + s.size() || !std::isfinite(v) || v <= 0) return std::nullopt;
    return v;
}

// One setting: how to set it from a text (false when the text is not acceptable).
struct TextSetting {
    // Null when the table does not serve that source: ApplyJson handles the roots and the time-out
    // by their JSON type, and productName has no environment variable.
    const char* jsonKey;
    const char* envName;
    // Must leave the settings untouched when it returns false, because callers then report the
    // value as ignored.
    std::function<bool(BuildSettings&, const std::string&)> set;
    bool secret = false;
};

// The one table for both layers. A new text setting needs just an entry here, with a null name for
// a source that should not offer it.
std::vector<TextSetting> TextSettings() {
    auto root = [](int i) {
        // The index is captured by value because the setter outlives this call.
        return [i](BuildSettings& b, const std::string& v) {
            auto r = NormalRoot(v);
            if (r) b.serverRoots[static_cast<std::size_t>(i)] = *r;
            return r.has_value();
        };
    };
    return {
        {nullptr, "QUILLET_SERVER_ROOT_0", root(0)},
        {nullptr, "QUILLET_SERVER_ROOT_1", root(1)},
        {nullptr, "QUILLET_SERVER_ROOT_2", root(2)},
        {"tokenUser", "QUILLET_TOKEN_USER",
         [](BuildSettings& b, const std::string& v) {
             if (HasControl(v)) return false;
             b.tokenUser = v;
             return true;
         }},
        {"tokenPassword", "QUILLET_TOKEN_PASSWORD",
         [](BuildSettings& b, const std::string& v) {
             b.tokenPassword = v;
             return true;
         },
         true},
        {"pinnedKey", "QUILLET_PINNED_KEY",
         [](BuildSettings& b, const std::string& v) {
             auto k = NormalKey(v);
             if (k) b.pinnedKey = *k;
             return k.has_value();
         }},
        {"website", "QUILLET_WEBSITE",
         [](BuildSettings& b, const std::string& v) {
             if (!IsWebAddress(v)) return false;
             b.website = v;
             return true;
         }},
        {"appVersion", "QUILLET_APP_VERSION",
         [](BuildSettings& b, const std::string& v) {
             if (v.empty() || HasControl(v)) return false;
             b.appVersion = v;
             return true;
         }},
        {"productName", nullptr,
         [](BuildSettings& b, const std::string& v) {
             if (v.empty() || HasControl(v)) return false;
             b.productName = v;
             return true;
         }},
        {"platform", "QUILLET_PLATFORM",
         [](BuildSettings& b, const std::string& v) {
             auto p = ParseRuntimePlatform(v);
             if (p) b.platform = *p;
             return p.has_value();
         }},
        {nullptr, "QUILLET_HTTP_TIMEOUT",
         [](BuildSettings& b, const std::string& v) {
             auto s = ParseSeconds(v);
             if (s) b.httpTimeoutSeconds = *s;
             return s.has_value();
         }},
    };
}

std::string Shown(const TextSetting& s, const std::string& value) { return s.secret ? "[redacted]" : value; }

}  // namespace

const std::string& BuildSettings::ServerRoot(int environment) const {
    // Any number outside 0 to 2, such as -1 or 3, gets the last root, which also keeps the index
    // within the array.
    if (environment < 0 || environment > 2) return serverRoots[2];
    return serverRoots[static_cast<std::size_t>(environment)];
}

void BuildSettings::ApplyJson(const std::string& jsonText, const std::string& origin,
                              std::vector<std::string>& problems) {
    // With exceptions turned off, malformed text comes back as a discarded value, so a broken file
    // becomes one problem line instead of a throw.
    const nlohmann::json j = nlohmann::json::parse(jsonText, nullptr, false);
    if (j.is_discarded() || !j.is_object()) {
        problems.push_back("Settings file \"" + origin + "\" is not a JSON object; it was ignored");
        return;
    }
    auto problem = [&](const std::string& key, const std::string& what) {
        problems.push_back("Settings file \"" + origin + "\": \"" + key + "\" " + what + "; it was ignored");
    };
    const auto texts = TextSettings();
    for (const auto& [key, value] : j.items()) {
        if (key == "serverRoots") {
            // A longer list is refused whole, which keeps the index below within the three roots.
            // A shorter one changes just the roots it reaches.
            if (!value.is_array() || value.size() > 3) {
                problem(key, "must be a list of up to three addresses");
                continue;
            }
            for (std::size_t i = 0; i < value.size(); ++i) {
                if (value[i].is_null()) continue;
                // The type is tested first because get<std::string>() throws on another kind. A
                // bad entry is reported with its index, and its neighbours still apply.
                auto r = value[i].is_string() ? NormalRoot(value[i].get<std::string>()) : std::nullopt;
                if (r)
                    serverRoots[i] = *r;
                else
                    problem(key + "[" + std::to_string(i) + "]", "is not an http or https address");
            }
            continue;
        }
        if (key == "httpTimeout") {
            if (value.is_number() && std::isfinite(value.get<double>()) && value.get<double>() > 0)
                httpTimeoutSeconds = value.get<double>();
            else
                problem(key, "must be a positive number of seconds");
            continue;
        }
        if (key == "screenWidth" || key == "screenHeight") {
            // The range is checked as long long before the value is narrowed to int. 32768 passes;
            // 0, 32769 and 1920.0 are refused.
            if (value.is_number_integer() && value.get<long long>() >= 1 && value.get<long long>() <= 32768)
                (key == "screenWidth" ? screenWidth : screenHeight) = value.get<int>();
            else
                problem(key, "must be a whole number of pixels");
            continue;
        }
        if (key == "bundleMaxUncompressedBytes") {
            // The parser stores a negative number as signed and 5.0 as floating point, so this
            // test refuses both. Zero needs its own check.
            if (value.is_number_unsigned() && value.get<std::uint64_t>() > 0)
                bundleMaxUncompressedBytes = value.get<std::uint64_t>();
            else
                problem(key, "must be a positive whole number of bytes");
            continue;
        }
        const TextSetting* setting = nullptr;
        for (const auto& t : texts)
            if (t.jsonKey && key == t.jsonKey) setting = &t;
        if (!setting) {
            problem(key, "is not a setting");
            continue;
        }
        // The order matters: the setter runs just for strings, and its false result leads to the
        // same report as a wrong type. The value is quoted only when it is a string.
        if (!value.is_string() || !setting->set(*this, value.get<std::string>()))
            problem(key, "has an unusable value" +
                             (value.is_string() ? " \"" + Shown(*setting, value.get<std::string>()) + "\""
                                                : std::string()));
    }
}

void BuildSettings::ApplyEnvironment(std::vector<std::string>& problems, const EnvReader& read) {
    auto get = [&](const char* name) -> std::optional<std::string> {
        // A given reader replaces the real environment entirely; a name it does not know counts as
        // unset, with no fall back to getenv.
        if (read) return read(name);
        const char* v = std::getenv(name);
        return v ? std::optional<std::string>(v) : std::nullopt;
    };
    for (const auto& t : TextSettings()) {
        if (!t.envName) continue;
        auto v = get(t.envName);
        // Unset and empty differ: an unset variable keeps the earlier layer's value, while an
        // empty one goes to the setter, which may accept or refuse it.
        if (!v) continue;
        if (!t.set(*this, *v))
            problems.push_back(std::string("Environment variable ") + t.envName +
                               " has an unusable value \"" + Shown(t, *v) + "\"; it was ignored");
    }
}

std::string BuildSettings::DefaultFile() { return (AppFolders::Root() / "settings.json").string(); }

BuildSettings::LoadResult BuildSettings::Load(const std::string& path, const EnvReader& read) {
    LoadResult result;
    auto env = [&](const char* name) -> std::optional<std::string> {
        if (read) return read(name);
        const char* v = std::getenv(name);
        return v ? std::optional<std::string>(v) : std::nullopt;
    };
    std::string file = path;
    if (file.empty()) file = env("QUILLET_SETTINGS").value_or("");
    // Remembers whether someone asked for this file. A missing default file is normal and passes
    // silently; a missing named one is reported. An empty QUILLET_SETTINGS counts as not named.
    const bool named = !file.empty();
    if (!named) file = DefaultFile();

    std::error_code ec;
    // With the error code, exists() returns false on a failed lookup instead of throwing, so such
    // a file is treated as missing.
    if (std::filesystem::exists(file, ec)) {
        if (auto text = ReadFile(file)) {
            // Set as soon as the file has been read, so it is filled in even when ApplyJson then
            // rejects the content.
            result.file = file;
            result.settings.ApplyJson(*text, file, result.problems);
        } else {
            result.problems.push_back("Settings file \"" + file + "\" cannot be read; defaults are used");
        }
    } else if (named) {
        result.problems.push_back("Settings file \"" + file + "\" does not exist; defaults are used");
    }
    // Must follow the file, so that a variable overrides the same setting there, and it runs even
    // when no file was read.
    result.settings.ApplyEnvironment(result.problems, read);
    return result;
}

const BuildSettings& BuildSettings::Current() { return CurrentSettings(); }

// The services below keep their own values, so changing a setting later takes another Apply. The
// other settings, such as the roots, are just stored for Current().
void BuildSettings::Apply(const BuildSettings& settings) {
    CurrentSettings() = settings;
    Redaction::AddSecret(settings.tokenPassword);
    Application::SetVersion(settings.appVersion);
    Application::SetPlatform(settings.platform);
    Application::SetProductName(settings.productName);
    Screen::SetResolution(settings.screenWidth, settings.screenHeight);
    ContentBundle::SetMaxUncompressedBytes(settings.bundleMaxUncompressedBytes);
    WebRequest::SetSlowTransferLimit(settings.slowTransferBytesPerSecond, settings.slowTransferSeconds);
}

BuildSettings::LoadResult BuildSettings::LoadAndApply(const std::string& path) {
    LoadResult result = Load(path);
    // Registered before anything is logged: a problem line may quote a value that is the password.
    Redaction::AddSecret(result.settings.tokenPassword);
    // Problems are warnings and do not stop the start: whatever was accepted is applied next.
    for (const auto& p : result.problems) Log::Warning(Redaction::Apply(p));
    Apply(result.settings);
    Log::Info(Redaction::Apply(result.settings.Describe()));
    return result;
}

std::string BuildSettings::Describe() const {
    // The first 8 digits are enough to tell keys apart in a log without filling the line.
    std::string pinned = pinnedKey.empty() ? "none" : pinnedKey.substr(0, 8) + "...";
    return "Build settings: roots 0 \"" + serverRoots[0] + "\", 1 \"" + serverRoots[1] + "\", 2 \"" +
           serverRoots[2] + "\"; token user \"" + tokenUser + "\", password " +
           std::string(Redaction::kMask) + "; pinned key " + pinned + "; web site \"" + website +
           "\"; version " + appVersion + "; platform " + RuntimePlatformName(platform) + "; time-out " +
           std::to_string(httpTimeoutSeconds) + " s";
}

}  // namespace engine
