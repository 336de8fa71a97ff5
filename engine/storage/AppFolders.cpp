#include "engine/storage/AppFolders.h"

#include <openssl/sha.h>
#include <pwd.h>
#include <unistd.h>

#include <cstdlib>
#include <system_error>

#include "engine/core/Log.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

// Most file systems allow 255 bytes in one name.
constexpr size_t kMaxNameBytes = 255;
// A safe name stays this much shorter, so the temporary names written beside it (an atomic write's
// ".<name>.tmp-XXXXXX", a download's "<name>.part") are still names the file system takes.
constexpr size_t kSafeNameBytes = kMaxNameBytes - AppFolders::kTemporarySuffixRoom;

fs::path& RootSetting() {
    static fs::path root;
    return root;
}

fs::path DefaultRoot() {
    // Relative XDG paths are to be ignored, as the XDG rules say.
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg == '/') return fs::path(xdg) / "quillet";
    const char* home = std::getenv("HOME");
    if (!home || !*home) {
        if (const passwd* pw = getpwuid(getuid())) home = pw->pw_dir;
    }
    if (home && *home) return fs::path(home) / ".local" / "share" / "quillet";
    return fs::current_path() / "quillet-data";
}

std::string Ensure(const fs::path& dir) {
    std::error_code ec;
    fs::create_directories(dir, ec);
    if (ec) Log::Error("AppFolders: cannot create folder " + dir.string() + ": " + ec.message());
    return dir.string();
}

bool Kept(unsigned char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == ' ' ||
           c == '_' || c == '.' || c == '-';
}

void Escape(std::string& out, unsigned char c) {
    static const char* hex = "0123456789ABCDEF";
    out.push_back('%');
    out.push_back(hex[c >> 4]);
    out.push_back(hex[c & 15]);
}

}  // namespace

void AppFolders::SetRoot(const std::filesystem::path& root) { RootSetting() = root; }

std::filesystem::path AppFolders::Root() {
    if (RootSetting().empty()) RootSetting() = DefaultRoot();
    return RootSetting();
}

std::string AppFolders::PersistentDataPath() { return Ensure(Root() / "data"); }

std::string AppFolders::TemporaryCachePath() { return Ensure(Root() / "cache"); }

std::optional<std::filesystem::path> AppFolders::SafeChild(const std::filesystem::path& folder,
                                                           std::string_view name) {
    if (name.empty() || name == "." || name == ".." || name.size() > kMaxNameBytes) return std::nullopt;
    if (name.find_first_of(std::string_view("/\\\0", 3)) != std::string_view::npos) return std::nullopt;
    return folder / fs::path(std::string(name));
}

std::string AppFolders::SafeFileName(std::string_view text) {
    if (text.empty()) return "%";
    std::string out;
    out.reserve(text.size());
    for (unsigned char c : text) {
        if (Kept(c))
            out.push_back(static_cast<char>(c));
        else
            Escape(out, c);
    }
    if (out == "." || out == "..") {
        out.clear();
        for (unsigned char c : text) Escape(out, c);
    }
    if (out.size() > kSafeNameBytes) {
        unsigned char digest[SHA256_DIGEST_LENGTH];
        SHA256(reinterpret_cast<const unsigned char*>(text.data()), text.size(), digest);
        std::string tail = "~";
        static const char* hex = "0123456789abcdef";
        for (unsigned char b : digest) {
            tail.push_back(hex[b >> 4]);
            tail.push_back(hex[b & 15]);
        }
        size_t keep = kSafeNameBytes - tail.size();
        // Do not cut an escape in half; the hash already makes the name unique, this keeps it readable.
        while (keep > 0 && keep < out.size() && (out[keep - 1] == '%' || (keep >= 2 && out[keep - 2] == '%')))
            --keep;
        out = out.substr(0, keep) + tail;
    }
    return out;
}

}  // namespace engine
