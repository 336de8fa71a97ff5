/*
 * Replaces a file by filling a temporary one in the same folder, syncing it and renaming it over
 * the target, and reads whole files back into a string. Both WriteFileAtomic overloads meet in the
 * string_view one, where a step that fails before the rename goes through one cleanup lambda that
 * removes the temporary file. Failures are logged with errno's text, so that text has to be taken
 * before another system call can change it.
 */
#include "engine/storage/AtomicFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "engine/core/Log.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

std::string Why() { return std::strerror(errno); }

// write may take fewer bytes than asked, so the loop advances by what was taken; a signal that
// interrupts it (EINTR) just repeats the call. Empty input succeeds without writing.
bool WriteAll(int fd, const char* data, size_t size) {
    while (size > 0) {
        ssize_t n = ::write(fd, data, size);
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        data += n;
        size -= static_cast<size_t>(n);
    }
    return true;
}

}  // namespace

bool WriteFileAtomic(const fs::path& path, std::string_view bytes) {
    const std::string target = path.string();
    if (path.filename().empty()) {
        Log::Error("WriteFileAtomic: not a file path: " + target);
        return false;
    }
    fs::path folder = path.parent_path();
    if (folder.empty()) folder = ".";

    // The temporary name must itself be a name the file system takes: a long target name is cut
    // (the random part keeps it apart from others).
    std::string stem = path.filename().string();
    constexpr size_t kMaxName = 255, kAdded = 12;  // "." before, ".tmp-XXXXXX" after
    // A 250-byte name is cut to 243, and 243 + 12 is exactly 255.
    if (stem.size() > kMaxName - kAdded) stem.resize(kMaxName - kAdded);
    std::string temp = (folder / ("." + stem + ".tmp-XXXXXX")).string();
    // mkstemp fills in the X's inside `temp` itself, so from here on `temp` names the real file.
    // It is created with mode 0600.
    int fd = ::mkstemp(temp.data());
    if (fd < 0) {
        Log::Error("WriteFileAtomic: cannot create a temporary file beside " + target + ": " + Why());
        return false;
    }
    auto fail = [&](const std::string& step) {
        // Taken first, because close and unlink may overwrite errno.
        std::string why = Why();
        if (fd >= 0) ::close(fd);
        ::unlink(temp.c_str());
        Log::Error("WriteFileAtomic: " + step + " failed for " + target + ": " + why);
        return false;
    };

    struct stat old {};
    // The mask drops the file type bits: a mode of 0100644 becomes 0644.
    if (::stat(target.c_str(), &old) == 0 && S_ISREG(old.st_mode)) ::fchmod(fd, old.st_mode & 07777);

    if (!WriteAll(fd, bytes.data(), bytes.size())) return fail("write");
    // The data must reach the disk before the rename, or a power cut could leave the new name on
    // missing content.
    if (::fsync(fd) != 0) return fail("fsync");
    int closing = fd;
    // Marks the descriptor as given up, so `fail` does not close it a second time.
    fd = -1;
    if (::close(closing) != 0) return fail("close");
    if (::rename(temp.c_str(), target.c_str()) != 0) return fail("rename");

    // The rename itself is only durable once the folder's entry is on disk.
    int dir = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    // The target already has its new content here, so trouble with the folder does not turn the
    // result into false.
    if (dir >= 0) {
        if (::fsync(dir) != 0)
            Log::Warning("WriteFileAtomic: fsync of folder failed for " + target + ": " + Why());
        ::close(dir);
    }
    return true;
}

bool WriteFileAtomic(const fs::path& path, const std::vector<std::uint8_t>& bytes) {
    return WriteFileAtomic(path, std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
}

std::optional<std::string> ReadFile(const fs::path& path) {
    int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        if (errno != ENOENT) Log::Error("ReadFile: cannot open " + path.string() + ": " + Why());
        return std::nullopt;
    }
    struct stat st {};
    // A folder can be opened read-only too, so the check is made on the open descriptor before
    // reading.
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        Log::Error("ReadFile: not a regular file: " + path.string());
        ::close(fd);
        return std::nullopt;
    }
    std::string out;
    // Only a size hint: the loop reads until end of file, so a file whose size differs from this
    // is still read to its end.
    out.reserve(static_cast<size_t>(st.st_size));
    char buf[65536];
    while (true) {
        ssize_t n = ::read(fd, buf, sizeof buf);
        if (n < 0) {
            if (errno == EINTR) continue;
            Log::Error("ReadFile: read failed for " + path.string() + ": " + Why());
            ::close(fd);
            return std::nullopt;
        }
        if (n == 0) break;
        out.append(buf, static_cast<size_t>(n));
    }
    ::close(fd);
    return out;
}

}  // namespace engine
