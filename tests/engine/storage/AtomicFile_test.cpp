/*
 * Checks that WriteFileAtomic replaces a file as a whole or not at all, and that ReadFile gives
 * back the same bytes. The new content goes to a temporary file beside the target, which is then
 * renamed over it, so the tests count the folder's entries to catch leftovers. Failures that would
 * harm the test process, a file size limit and a kill, happen in forked children. The parent then
 * reads the file they were writing.
 */
#include "engine/storage/AtomicFile.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <random>
#include <thread>

#include "engine/core/Log.h"
#include "tests/engine/storage/TempFolder.h"

namespace engine {
namespace {

namespace fs = std::filesystem;
using testing_storage::TempFolder;

// Counts direct entries, hidden ones included, and does not look inside subfolders.
size_t EntriesIn(const fs::path& folder) {
    size_t n = 0;
    for ([[maybe_unused]] const auto& e : fs::directory_iterator(folder)) ++n;
    return n;
}

TEST(AtomicFile, ATargetWithTheLongestNameIsStillWritten) {
    // The temporary name beside it must not pass the file system's limit on one name.
    TempFolder tmp;
    // A name of 255 bytes leaves no room for a suffix, so the temporary name cannot simply be the
    // target's name with something added.
    for (size_t length : {200u, 244u, 255u}) {
        const fs::path file = tmp.Path() / std::string(length, 'n');
        ASSERT_TRUE(WriteFileAtomic(file, "icon")) << length;
        EXPECT_EQ(ReadFile(file), "icon") << length;
        fs::remove(file);
    }
    EXPECT_EQ(EntriesIn(tmp.Path()), 0u) << "a temporary file was left behind";
}

TEST(AtomicFile, WritesAndReadsBackAnyBytes) {
    TempFolder tmp;
    const fs::path file = tmp.Path() / "data.bin";
    // One file takes all the contents in turn, so the empty one must replace "first" completely.
    // The explicit length keeps the zero byte, and the last is 3 MiB.
    const std::string contents[] = {"first", "", std::string("a\0b\xff", 4), std::string(3 << 20, 'z')};
    for (const auto& c : contents) {
        ASSERT_TRUE(WriteFileAtomic(file, c));
        EXPECT_EQ(ReadFile(file), c);
    }
    const std::vector<std::uint8_t> bytes = {0, 1, 2, 254, 255};
    ASSERT_TRUE(WriteFileAtomic(file, bytes));
    EXPECT_EQ(ReadFile(file), std::string("\0\1\2\xfe\xff", 5));
    EXPECT_EQ(EntriesIn(tmp.Path()), 1u) << "a temporary file was left behind";
}

TEST(AtomicFile, KeepsTheModeOfAnExistingFileAndMakesNewOnesPrivate) {
    TempFolder tmp;
    const fs::path shared = tmp.Path() / "shared.txt";
    ASSERT_TRUE(WriteFileAtomic(shared, "v1"));
    struct stat st {};
    ASSERT_EQ(::stat(shared.c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0600u);
    ASSERT_EQ(::chmod(shared.c_str(), 0644), 0);
    // The rename puts a new file in place of the old one, so the mode has to be carried over.
    // Without that, the file would fall back to the 0600 of a new one.
    ASSERT_TRUE(WriteFileAtomic(shared, "v2"));
    ASSERT_EQ(::stat(shared.c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0644u);
}

TEST(AtomicFile, AFailedWriteSaysSoAndLeavesTheOldContent) {
    TempFolder tmp;
    Log::Capture log;
    EXPECT_FALSE(WriteFileAtomic(tmp.Path() / "missing" / "f.txt", "x"));
    EXPECT_TRUE(log.Contains("WriteFileAtomic"));
    EXPECT_FALSE(fs::exists(tmp.Path() / "missing"));

    // A folder in the way: the rename fails, the folder stays.
    fs::create_directories(tmp.Path() / "dir" / "inner");
    // Cleared so that the check for "rename" cannot be met by a message from the first failure.
    log.Clear();
    EXPECT_FALSE(WriteFileAtomic(tmp.Path() / "dir", "x"));
    EXPECT_TRUE(log.Contains("rename"));
    EXPECT_TRUE(fs::is_directory(tmp.Path() / "dir" / "inner"));
    EXPECT_EQ(EntriesIn(tmp.Path()), 1u);

    // The disk fills up half way (a file size limit stands in for it) in a child process.
    const fs::path file = tmp.Path() / "keep.txt";
    ASSERT_TRUE(WriteFileAtomic(file, "old content"));
    // The size limit cannot be raised again without privileges, so it is set in a child and the
    // parent keeps its own.
    pid_t pid = ::fork();
    ASSERT_GE(pid, 0);
    // SIGXFSZ would end the child at the limit; ignored, it lets the write fail with an error
    // instead. The child leaves through _exit, which skips destructors and so keeps it from
    // removing the parent's temporary folder. Code 7 means the failure was reported, 0 that it was
    // not.
    if (pid == 0) {
        ::signal(SIGXFSZ, SIG_IGN);
        rlimit limit{1000, 1000};
        ::setrlimit(RLIMIT_FSIZE, &limit);
        ::_exit(WriteFileAtomic(file, std::string(5000, 'n')) ? 0 : 7);
    }
    int status = 0;
    ::waitpid(pid, &status, 0);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 7) << "the failed write was reported as done";
    EXPECT_EQ(ReadFile(file), "old content");
    // The two entries are "dir" and "keep.txt".
    EXPECT_EQ(EntriesIn(tmp.Path()), 2u) << "a temporary file was left behind";
}

TEST(AtomicFile, ReadFileTellsMissingFromBroken) {
    TempFolder tmp;
    Log::Capture log;
    EXPECT_FALSE(ReadFile(tmp.Path() / "nothing-here").has_value());
    // A missing file is an ordinary answer and logs nothing, while a path that exists but cannot
    // be read as a file is logged.
    EXPECT_TRUE(log.Lines().empty());
    EXPECT_FALSE(ReadFile(tmp.Path()).has_value());
    EXPECT_TRUE(log.Contains("not a regular file"));
}

// A writer killed at a random moment leaves the old or the new content, never a mix.
TEST(AtomicFile, AKilledWriterLeavesOldOrNewContent) {
    TempFolder tmp;
    const fs::path file = tmp.Path() / "catalogue.json";
    // The contents differ in both letter and length, so a part of one, or one over the other,
    // equals neither.
    const std::string a(300000, 'a');
    const std::string b(200000, 'b');
    ASSERT_TRUE(WriteFileAtomic(file, a));
    std::random_device seedSource;
    for (int round = 0; round < 4; ++round) {
        const unsigned seed = seedSource();
        SCOPED_TRACE("round " + std::to_string(round) + " seed " + std::to_string(seed));
        std::mt19937 rng(seed);
        int pipeFds[2];
        ASSERT_EQ(::pipe(pipeFds), 0);
        pid_t pid = ::fork();
        ASSERT_GE(pid, 0);
        if (pid == 0) {
            ::close(pipeFds[0]);
            // The writer has no end of its own. It flips i between 0 and 1, so b and a take turns,
            // starting with b over the a already there.
            for (char i = 0;; i ^= 1) {
                if (!WriteFileAtomic(file, i ? a : b)) ::_exit(3);
                if (::write(pipeFds[1], &i, 1) != 1) ::_exit(4);
            }
        }
        ::close(pipeFds[1]);
        char ack = 0;
        // Waits for one finished write so that the kill hits a running writer. If the child dies
        // first, read returns 0 and the test fails instead of hanging.
        ASSERT_EQ(::read(pipeFds[0], &ack, 1), 1);
        std::this_thread::sleep_for(std::chrono::microseconds(rng() % 50000));
        ::kill(pid, SIGKILL);
        int status = 0;
        ::waitpid(pid, &status, 0);
        ASSERT_TRUE(WIFSIGNALED(status));
        ::close(pipeFds[0]);

        // Leftover temporary files are not counted here, as a process killed by SIGKILL gets no
        // chance to remove its own.
        auto now = ReadFile(file);
        ASSERT_TRUE(now.has_value());
        EXPECT_TRUE(*now == a || *now == b) << "mixed content of " << now->size() << " bytes";
    }
}

}  // namespace
}  // namespace engine
