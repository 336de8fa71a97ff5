/*
 * Checks a store of typed values by key, kept in an SQLite file named prefs.db. Prefs is static,
 * so the tests share one open store at a time: the fixture opens one in a temporary folder, and
 * tests close or reopen it to see what reached the disk. Setters return whether the value was
 * stored, and getters fall back to the caller's default, so the defaults used here mostly differ
 * from the stored value to make a loss visible. The last test kills a writing process and looks
 * for what it had reported.
 */
#include "engine/storage/Prefs.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cmath>
#include <cstring>
#include <fstream>
#include <iostream>
#include <limits>
#include <random>
#include <thread>
#include <vector>

#include "engine/core/Log.h"
#include "engine/storage/AppFolders.h"
#include "tests/engine/storage/TempFolder.h"

namespace engine {
namespace {

namespace fs = std::filesystem;
using testing_storage::TempFolder;

class PrefsTest : public ::testing::Test {
  protected:
    void SetUp() override {
        oldRoot_ = AppFolders::Root();
        // Nothing may fall back to the user's real data folder.
        AppFolders::SetRoot(tmp_.Path() / "root");
        // A fatal failure in SetUp makes the test framework skip the test body, so no test runs on
        // a store that did not open.
        ASSERT_TRUE(Prefs::Open(tmp_.Path() / "store"));
    }
    // The store is closed before the root goes back, and before tmp_ is destroyed and deletes the
    // folder holding the database.
    void TearDown() override {
        Prefs::Close();
        AppFolders::SetRoot(oldRoot_);
    }
    TempFolder tmp_;
    fs::path oldRoot_;
};

TEST_F(PrefsTest, ValuesRoundTripExactly) {
    const int ints[] = {0, 1, -1, std::numeric_limits<int>::max(), std::numeric_limits<int>::min()};
    // 42 is not among the values, so getting it back would mean that the value was not found.
    for (int v : ints) {
        EXPECT_TRUE(Prefs::SetInt("i", v));
        EXPECT_EQ(Prefs::GetInt("i", 42), v);
    }
    // These are compared exactly: 0.1f has no exact decimal form, 3.4028235e38f is the largest
    // float and 1e-45f the smallest above zero. Rounding on the way to disk and back would show.
    const float floats[] = {0.1f, -2.5f, 3.4028235e38f, 1e-45f, std::numeric_limits<float>::infinity()};
    for (float v : floats) {
        EXPECT_TRUE(Prefs::SetFloat("f", v));
        EXPECT_EQ(Prefs::GetFloat("f", 42.f), v);
    }
    // SQLite turns a NaN stored as a real number into NULL, which must not be mistaken for a
    // missing value: the default of 1 must not come back. NaN is unequal even to itself, hence
    // isnan.
    Prefs::SetFloat("f", std::numeric_limits<float>::quiet_NaN());
    EXPECT_TRUE(std::isnan(Prefs::GetFloat("f", 1.f)));
    // -0 equals 0 in a comparison, so only the sign bit can tell whether it was kept.
    Prefs::SetFloat("f", -0.f);
    EXPECT_TRUE(std::signbit(Prefs::GetFloat("f", 1.f)));

    // A stored empty string has to come back as "" and not as the default.
    const std::string texts[] = {"", "Yes", "naïve ☃", std::string("a\0b", 3), std::string(1 << 20, 'x')};
    for (const auto& v : texts) {
        EXPECT_TRUE(Prefs::SetString("s", v));
        EXPECT_EQ(Prefs::GetString("s", "default"), v);
    }
}

TEST_F(PrefsTest, KeysAreTakenAsTheyAre) {
    // The key with quotes must be handled as data, not as part of an SQL statement. The two keys
    // starting with "k\0" differ only after the zero byte, so cutting there would merge them.
    const std::string keys[] = {"",     "ResettingPlayerPrefs", "a'b\"; DROP TABLE prefs; --",
                                "ключ", std::string("k\0x", 3), std::string("k\0y", 3),
                                "K"};
    for (size_t i = 0; i < std::size(keys); ++i) Prefs::SetInt(keys[i], static_cast<int>(i));
    // Reading starts after all keys are written, so a shared slot shows: if keys 4 and 5 were one,
    // key 4 would read 5.
    for (size_t i = 0; i < std::size(keys); ++i) EXPECT_EQ(Prefs::GetInt(keys[i], -1), static_cast<int>(i));
    // Neither "K" nor the keys that begin with "k" and a zero byte count as "k".
    EXPECT_FALSE(Prefs::HasKey("k"));
}

// Nothing is converted between types: the text "5" is not the integer 5, and the integer 5 is not
// the float 5.
TEST_F(PrefsTest, AGetterOfAnotherTypeGivesItsDefault) {
    Prefs::SetString("text", "5");
    Prefs::SetInt("int", 5);
    Prefs::SetFloat("float", 5.f);

    EXPECT_EQ(Prefs::GetInt("text", 7), 7);
    EXPECT_EQ(Prefs::GetFloat("text", 1.5f), 1.5f);
    EXPECT_EQ(Prefs::GetString("text"), "5");

    EXPECT_EQ(Prefs::GetString("int", "d"), "d");
    EXPECT_EQ(Prefs::GetFloat("int", 1.5f), 1.5f);
    EXPECT_EQ(Prefs::GetInt("int"), 5);

    EXPECT_EQ(Prefs::GetInt("float", 7), 7);
    EXPECT_EQ(Prefs::GetString("float", "d"), "d");
    EXPECT_EQ(Prefs::GetFloat("float"), 5.f);

    // The last setter decides the type.
    Prefs::SetInt("text", 9);
    EXPECT_EQ(Prefs::GetInt("text"), 9);
    EXPECT_EQ(Prefs::GetString("text", "gone"), "gone");
}

TEST_F(PrefsTest, MissingKeysGiveDefaultsAndDeletesRemove) {
    EXPECT_FALSE(Prefs::HasKey("loginStatus"));
    EXPECT_EQ(Prefs::GetInt("loginStatus"), 0);
    EXPECT_EQ(Prefs::GetInt("loginStatus", 3), 3);
    EXPECT_EQ(Prefs::GetFloat("x"), 0.f);
    EXPECT_EQ(Prefs::GetString("userName"), "");

    Prefs::SetInt("loginStatus", 1);
    Prefs::SetString("userName", "asha");
    Prefs::SetFloat("volume", 0.5f);
    EXPECT_TRUE(Prefs::HasKey("loginStatus"));

    Prefs::DeleteKey("loginStatus");
    EXPECT_FALSE(Prefs::HasKey("loginStatus"));
    EXPECT_EQ(Prefs::GetInt("loginStatus", 3), 3);
    // Deleting a key that does not exist does nothing and leaves the other keys in place.
    Prefs::DeleteKey("never set");
    EXPECT_TRUE(Prefs::HasKey("userName"));

    Prefs::DeleteAll();
    EXPECT_FALSE(Prefs::HasKey("userName"));
    EXPECT_FALSE(Prefs::HasKey("volume"));
    // DeleteAll empties the store but leaves it open for new values.
    Prefs::SetString("ResettingPlayerPrefs", "No");
    EXPECT_EQ(Prefs::GetString("ResettingPlayerPrefs"), "No");
}

TEST_F(PrefsTest, ValuesSurviveCloseAndOpen) {
    Prefs::SetInt("FIRSTTIMEOPENING", 0);
    Prefs::SetFloat("speed", 12.5f);
    Prefs::SetString("schoolName", "Hillside");
    Prefs::Save();
    Prefs::Close();
    EXPECT_FALSE(Prefs::IsOpen());

    ASSERT_TRUE(Prefs::Open(tmp_.Path() / "store"));
    EXPECT_EQ(Prefs::GetInt("FIRSTTIMEOPENING", 1), 0);
    EXPECT_EQ(Prefs::GetFloat("speed"), 12.5f);
    EXPECT_EQ(Prefs::GetString("schoolName"), "Hillside");

    // Another folder is another store.
    ASSERT_TRUE(Prefs::Open(tmp_.Path() / "other"));
    EXPECT_FALSE(Prefs::HasKey("schoolName"));
}

TEST_F(PrefsTest, FirstUseOpensTheStoreInThePersistentDataFolder) {
    Prefs::Close();
    // No store is open, so the setter itself opens one under the root the fixture chose.
    Prefs::SetInt("isDownloadVideos", 1);
    EXPECT_TRUE(Prefs::IsOpen());
    EXPECT_TRUE(fs::exists(tmp_.Path() / "root" / "data" / "prefs.db"));
    Prefs::Close();
    // Opening that folder by name shows that the value is in its file and not just in memory.
    ASSERT_TRUE(Prefs::Open(tmp_.Path() / "root" / "data"));
    EXPECT_EQ(Prefs::GetInt("isDownloadVideos"), 1);
}

TEST_F(PrefsTest, AStoreThatCannotBeOpenedIsLoggedAndHarmless) {
    Prefs::Close();
    // Each stream is a temporary that closes at the end of its statement, so both files are
    // complete before Open meets them.
    std::ofstream(tmp_.Path() / "blocker") << "a file where a folder should be";
    std::ofstream(tmp_.Path() / "prefs.db") << std::string(4096, 'g');  // not a database

    // The first path fails because a folder cannot be made below a regular file. The second holds
    // a prefs.db of 4096 letters, which has no SQLite header.
    for (fs::path folder : {tmp_.Path() / "blocker" / "sub", tmp_.Path()}) {
        Log::Capture log;
        EXPECT_FALSE(Prefs::Open(folder));
        EXPECT_TRUE(log.Contains("Prefs: cannot")) << folder;
        EXPECT_FALSE(Prefs::IsOpen());

        // After a failed Open, first use does not fall back to the persistent data folder. That
        // folder is usable here, so a fallback would make this call succeed.
        EXPECT_FALSE(Prefs::SetInt("k", 1));
        EXPECT_TRUE(log.Contains("not stored"));
        EXPECT_EQ(Prefs::GetInt("k", 4), 4);
        EXPECT_EQ(Prefs::GetString("k", "d"), "d");
        EXPECT_FALSE(Prefs::HasKey("k"));
        Prefs::DeleteKey("k");
        Prefs::DeleteAll();
    }
    // The broken file is left as it was.
    EXPECT_EQ(fs::file_size(tmp_.Path() / "prefs.db"), 4096u);
    // A later good folder works again.
    ASSERT_TRUE(Prefs::Open(tmp_.Path() / "good"));
    EXPECT_TRUE(Prefs::SetInt("k", 1));
}

// The child writes in a loop and reports each write after it returned; the parent kills it with
// SIGKILL at a random moment and then finds every reported write in the store.
TEST_F(PrefsTest, EveryReturnedWriteSurvivesAKill) {
    // An SQLite connection must not be carried across a fork, so the store is closed here and
    // again at the end of each round.
    Prefs::Close();
    std::random_device seedSource;
    for (int round = 0; round < 4; ++round) {
        const unsigned seed = seedSource();
        SCOPED_TRACE("round " + std::to_string(round) + " seed " + std::to_string(seed));
        std::mt19937 rng(seed);
        const fs::path folder = tmp_.Path() / ("kill" + std::to_string(round));

        int pipeFds[2];
        ASSERT_EQ(::pipe(pipeFds), 0);
        pid_t pid = ::fork();
        ASSERT_GE(pid, 0);
        if (pid == 0) {
            ::close(pipeFds[0]);
            if (!Prefs::Open(folder)) ::_exit(2);
            for (std::uint32_t i = 0;; ++i) {
                // Each pass makes three separate writes and then reports i. A kill between them
                // can leave the store one pass ahead of the last report, and the checks below
                // allow for that.
                bool ok = Prefs::SetInt("n" + std::to_string(i), static_cast<int>(i)) &&
                          Prefs::SetString("last", std::to_string(i)) &&
                          Prefs::SetFloat("f" + std::to_string(i % 50), static_cast<float>(i) + 0.5f);
                if (!ok) ::_exit(3);
                // Writes this small go into a pipe whole, so the parent never reads half a number.
                if (::write(pipeFds[1], &i, sizeof i) != sizeof i) ::_exit(4);
            }
        }
        ::close(pipeFds[1]);

        std::vector<std::uint32_t> acked;
        std::uint32_t first = 0;
        ASSERT_EQ(::read(pipeFds[0], &first, sizeof first), static_cast<ssize_t>(sizeof first))
            << "the child wrote nothing";
        acked.push_back(first);
        std::this_thread::sleep_for(std::chrono::microseconds(rng() % 150000));
        ::kill(pid, SIGKILL);
        int status = 0;
        ::waitpid(pid, &status, 0);
        ASSERT_TRUE(WIFSIGNALED(status)) << "the child stopped on its own, status " << status;
        std::uint32_t index;
        // Collects the reports still waiting in the pipe. The loop ends because both write ends
        // are closed, the parent's by hand and the child's by its death; otherwise the last read
        // would block.
        while (::read(pipeFds[0], &index, sizeof index) == static_cast<ssize_t>(sizeof index))
            acked.push_back(index);
        ::close(pipeFds[0]);

        // The file itself must be sound, not just readable.
        {
            sqlite3* db = nullptr;
            // Uses SQLite directly and closes it again before Prefs opens the file. The integrity
            // check answers with the single row "ok" when it finds nothing wrong.
            ASSERT_EQ(sqlite3_open((folder / "prefs.db").c_str(), &db), SQLITE_OK);
            sqlite3_stmt* st = nullptr;
            ASSERT_EQ(sqlite3_prepare_v2(db, "PRAGMA integrity_check", -1, &st, nullptr), SQLITE_OK);
            ASSERT_EQ(sqlite3_step(st), SQLITE_ROW);
            EXPECT_STREQ(reinterpret_cast<const char*>(sqlite3_column_text(st, 0)), "ok");
            sqlite3_finalize(st);
            sqlite3_close(db);
        }

        ASSERT_TRUE(Prefs::Open(folder));
        for (std::uint32_t i : acked)
            ASSERT_EQ(Prefs::GetInt("n" + std::to_string(i), -1), static_cast<int>(i))
                << "write " << i << " lost";
        const std::uint32_t lastAcked = acked.back();
        const int last = std::stoi(Prefs::GetString("last", "-1"));
        // With 120 as the last report, "last" is 120, or 121 if the child died after that write
        // but before reporting it.
        EXPECT_TRUE(last == static_cast<int>(lastAcked) || last == static_cast<int>(lastAcked) + 1) << last;
        // Covers the last 50 reported passes, one for each slot, or all of them if there are
        // fewer. Older values have been overwritten.
        for (std::uint32_t i = lastAcked >= 50 ? lastAcked - 49 : 0; i <= lastAcked; ++i) {
            float f = Prefs::GetFloat("f" + std::to_string(i % 50), -1.f);
            // Slot i % 50 holds write i, or the unreported one that may have landed before the kill.
            const bool later = i + 50 == lastAcked + 1 && f == static_cast<float>(i + 50) + 0.5f;
            EXPECT_TRUE(f == static_cast<float>(i) + 0.5f || later) << i;
        }
        Prefs::Close();
        std::cout << "[ info ] round " << round << ": " << acked.size() << " writes acknowledged\n";
    }
}

}  // namespace
}  // namespace engine
