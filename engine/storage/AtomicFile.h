#pragma once
// Whole-file writes that a crash or power cut cannot leave half done: after WriteFileAtomic the
// file holds either its old content or the new one, never a mix or nothing.
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// Writes a temporary file in the same folder, flushes it to disk, renames it over `path` and
// flushes the folder. False (and a log line naming the file) when any step fails; the old
// content is then untouched. An existing file keeps its permissions; a new one is private (0600).
bool WriteFileAtomic(const std::filesystem::path& path, std::string_view bytes);
bool WriteFileAtomic(const std::filesystem::path& path, const std::vector<std::uint8_t>& bytes);

// The whole file, or nothing when it cannot be read (a missing file is not logged, other
// failures are).
std::optional<std::string> ReadFile(const std::filesystem::path& path);

}  // namespace engine
