#pragma once
// The key-value store: int, float and text values by key, in "prefs.db" (SQLite) in the
// persistent data folder. Every write is committed and synced before the call returns, so a
// process killed at any moment keeps every write that returned; Save has nothing left to do.
//
// Values are typed: a key holds the type it was last set with, and a getter of another type
// returns its default (GetInt of a key set with SetString gives the default).
//
// A store that cannot be opened or written is logged; getters then return their defaults and
// setters return false. Nothing throws.
#include <filesystem>
#include <string>
#include <string_view>

namespace engine {

class Prefs {
  public:
    static bool SetInt(std::string_view key, int value);
    static int GetInt(std::string_view key, int defaultValue = 0);
    static bool SetFloat(std::string_view key, float value);
    static float GetFloat(std::string_view key, float defaultValue = 0.f);
    static bool SetString(std::string_view key, std::string_view value);
    static std::string GetString(std::string_view key, std::string_view defaultValue = "");

    static bool HasKey(std::string_view key);
    static void DeleteKey(std::string_view key);
    static void DeleteAll();
    // Every write is already on disk.
    static void Save() {}

    // Uses folder/"prefs.db" (the folder is created). Without a call, the first use opens the
    // store in AppFolders::PersistentDataPath(). Returns false (logged) when it cannot be opened.
    static bool Open(const std::filesystem::path& folder);
    // Closes the store; the next use opens the default one again.
    static void Close();
    static bool IsOpen();
};

}  // namespace engine
