#pragma once
// The application's folders: persistent data (survives updates, holds "prefs.db" and the app's
// files) and the cache (may be wiped). Both live under one root, created on first use.
// Also the one safe way to turn outside text (a server's file name, an address) into a file name.
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

class AppFolders {
  public:
    // The root of the folders. Default: $XDG_DATA_HOME/quillet, else ~/.local/share/quillet.
    static void SetRoot(const std::filesystem::path& root);
    static std::filesystem::path Root();

    // root/"data" and root/"cache", created when asked for. A folder that cannot be created is
    // logged; the path is still returned so the caller's own file operation fails cleanly.
    static std::string PersistentDataPath();
    static std::string TemporaryCachePath();
    static std::string CachePath() { return TemporaryCachePath(); }

    // `folder`/`name` when `name` is one plain file name that stays inside `folder`; nothing for
    // "", ".", "..", names holding "/", "\\" or NUL, and names longer than a file name may be.
    static std::optional<std::filesystem::path> SafeChild(const std::filesystem::path& folder,
                                                          std::string_view name);

    // Any text as a file name that SafeChild accepts, different texts never giving the same name:
    // [A-Za-z0-9 _.-] are kept, every other byte (and "%") becomes "%XX"; "." and ".." have their
    // dots escaped; "" is "%". A name that would be longer than 255 - kTemporarySuffixRoom bytes
    // keeps a prefix and ends in "~" and the SHA-256 of the text ("~" never appears otherwise), so
    // the temporary files written beside it still have names the file system takes.
    static std::string SafeFileName(std::string_view text);
    static constexpr size_t kTemporarySuffixRoom = 32;
};

}  // namespace engine
