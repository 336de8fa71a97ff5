/*
 * Answers questions about the device: the identifier is kept in a file with a copy in memory,
 * while model and system texts are asked of uname on each call. An identifier lookup tries the
 * copy, then the file, and makes and stores a new one when neither serves.
 */
#include "engine/platform/SystemInfo.h"

#include <openssl/rand.h>
#include <sys/utsname.h>

#include <cctype>
#include <filesystem>
#include <random>

#include "engine/core/Log.h"
#include "engine/storage/AppFolders.h"
#include "engine/storage/AtomicFile.h"

namespace engine {
namespace {
constexpr const char* kFileName = "device_id";

// Accepts just the form NewIdentifier produces, so an empty, cut-off or upper-case file is
// replaced rather than used.
bool IsIdentifier(const std::string& text) {
    if (text.size() != 32) return false;
    for (char c : text)
        if (!std::isxdigit(static_cast<unsigned char>(c)) || std::isupper(static_cast<unsigned char>(c)))
            return false;
    return true;
}

std::string NewIdentifier() {
    unsigned char bytes[16];
    if (RAND_bytes(bytes, sizeof bytes) != 1) {
        std::random_device rd;
        for (auto& b : bytes) b = static_cast<unsigned char>(rd());
    }
    static const char* digits = "0123456789abcdef";
    std::string id;
    for (unsigned char b : bytes) {
        // High half first: byte 0x3A gives "3a", and 16 bytes give the 32 digits IsIdentifier
        // demands.
        id += digits[b >> 4];
        id += digits[b & 0xF];
    }
    return id;
}

// Lets a stored identifier that ends in a newline still pass the exact length check.
std::string Trimmed(std::string text) {
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.back()))) text.pop_back();
    return text;
}
}  // namespace

// The result refers to the static text, so a caller holding it sees it change if a later call runs
// with another folder.
const std::string& SystemInfo::deviceUniqueIdentifier() {
    // Kept per data folder: tests (and a changed root) each see the identifier of their own folder.
    static std::string folder;
    static std::string id;
    const std::string current = AppFolders::PersistentDataPath();
    if (!id.empty() && folder == current) return id;

    const std::filesystem::path file = std::filesystem::path(current) / kFileName;
    if (auto stored = ReadFile(file)) {
        std::string text = Trimmed(*stored);
        if (IsIdentifier(text)) {
            folder = current;
            id = text;
            return id;
        }
        Log::Warning("SystemInfo: \"" + file.string() +
                     "\" does not hold a device identifier; making a new one");
    }
    std::string made = NewIdentifier();
    if (!WriteFileAtomic(file, made))
        Log::Warning("SystemInfo: the device identifier could not be stored; it lasts for this run only");
    folder = current;
    id = made;
    return id;
}

std::string SystemInfo::deviceModel() {
    utsname u{};
    if (uname(&u) != 0) return "unknown";
    // This is the hardware name, such as "x86_64", not a product name.
    return u.machine;
}

std::string SystemInfo::operatingSystem() {
    utsname u{};
    if (uname(&u) != 0) return "unknown";
    return std::string(u.sysname) + " " + u.release;
}

}  // namespace engine
