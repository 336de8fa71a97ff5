/*
 * Checks the folders an app gets under its root and the names it may use inside them. The fixture
 * tests move the root and the environment, so the fixture saves both first and puts them back
 * afterwards. The plain tests cover the two ways to handle a name: SafeChild refuses one that is
 * not a single entry of the folder, while SafeFileName turns it into one that is. The last test
 * chains them: a raw name is escaped, joined to a real folder and written there.
 */
#include "engine/storage/AppFolders.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <set>

#include "engine/storage/AtomicFile.h"
#include "tests/engine/storage/TempFolder.h"

namespace engine {
namespace {

namespace fs = std::filesystem;
using testing_storage::TempFolder;

// Restores the root and the environment a test changes.
class AppFoldersTest : public ::testing::Test {
  protected:
    // The values are copied into strings because the pointer from getenv may stop being valid once
    // setenv changes the variable.
    void SetUp() override {
        oldRoot_ = AppFolders::Root();
        for (const char* name : {"XDG_DATA_HOME", "HOME"})
            if (const char* v = std::getenv(name)) oldEnv_.emplace_back(name, v);
    }
    // XDG_DATA_HOME is removed first, so a run that began without it ends without it; saved values
    // are then put back over what the test set.
    void TearDown() override {
        ::unsetenv("XDG_DATA_HOME");
        for (const auto& [name, value] : oldEnv_) ::setenv(name.c_str(), value.c_str(), 1);
        AppFolders::SetRoot(oldRoot_);
    }
    TempFolder tmp_;
    fs::path oldRoot_;
    std::vector<std::pair<std::string, std::string>> oldEnv_;
};

TEST_F(AppFoldersTest, FoldersLiveUnderTheRootAndAreCreatedWhenAsked) {
    AppFolders::SetRoot(tmp_.Path() / "app");
    // Setting a root creates nothing on disk. The data and cache folders appear when their path is
    // asked for.
    EXPECT_FALSE(fs::exists(tmp_.Path() / "app"));
    EXPECT_EQ(AppFolders::PersistentDataPath(), (tmp_.Path() / "app" / "data").string());
    EXPECT_TRUE(fs::is_directory(tmp_.Path() / "app" / "data"));
    EXPECT_EQ(AppFolders::TemporaryCachePath(), (tmp_.Path() / "app" / "cache").string());
    EXPECT_EQ(AppFolders::CachePath(), AppFolders::TemporaryCachePath());
    EXPECT_TRUE(fs::is_directory(tmp_.Path() / "app" / "cache"));
}

TEST_F(AppFoldersTest, TheDefaultRootIsTheUsersDataFolder) {
    ::setenv("HOME", (tmp_.Path() / "home").c_str(), 1);
    ::setenv("XDG_DATA_HOME", (tmp_.Path() / "xdg").c_str(), 1);
    // An empty path asks for the default root. It is set again after each change of the
    // environment so that the default is worked out from the new values.
    AppFolders::SetRoot({});
    EXPECT_EQ(AppFolders::Root(), tmp_.Path() / "xdg" / "quillet");

    ::setenv("XDG_DATA_HOME", "relative/path", 1);  // not absolute: ignored
    AppFolders::SetRoot({});
    EXPECT_EQ(AppFolders::Root(), tmp_.Path() / "home" / ".local" / "share" / "quillet");

    ::unsetenv("XDG_DATA_HOME");
    AppFolders::SetRoot({});
    EXPECT_EQ(AppFolders::Root(), tmp_.Path() / "home" / ".local" / "share" / "quillet");
}

TEST(AppFolders, SafeChildRefusesNamesThatLeaveTheFolder) {
    const fs::path folder = "/srv/cache";
    // A backslash is refused although Linux allows it in names. The explicit lengths keep the zero
    // byte in the strings; passed on as a C string, "x\0y" would be cut to "x". 256 bytes is one
    // more than common file systems allow for a name.
    const std::string refused[] = {"",
                                   ".",
                                   "..",
                                   "../../x",
                                   "../x",
                                   "a/b",
                                   "a/",
                                   "/etc/passwd",
                                   "/",
                                   "a\\b",
                                   "..\\..\\x",
                                   std::string("x\0y", 3),
                                   std::string(1, '\0'),
                                   std::string(256, 'n')};
    for (const auto& name : refused) EXPECT_FALSE(AppFolders::SafeChild(folder, name).has_value()) << name;

    // Dots are special only as the whole name, so "..x" passes. "%2E%2E" is taken as it stands and
    // not decoded to "..".
    const std::string accepted[] = {
        "x", "...", "..x", "x..", ".hidden", "photo 1.png", "%2E%2E", "~", std::string(255, 'n')};
    for (const auto& name : accepted) {
        auto child = AppFolders::SafeChild(folder, name);
        ASSERT_TRUE(child.has_value()) << name;
        EXPECT_EQ(child->parent_path(), folder);
        EXPECT_EQ(child->filename().string(), name);
    }
}

TEST(AppFolders, SafeFileNameEscapesWhatIsNotPlain) {
    // Each byte that is not plain becomes % and two upper-case hex digits, so "é", two bytes in
    // UTF-8, gives "%C3%A9". Because % itself becomes "%25", a lone "%" is free to stand for the
    // empty name.
    struct Case {
        std::string in, out;
    } cases[] = {
        {"Physics_Grade 8-v2.png", "Physics_Grade 8-v2.png"},
        {"a/b", "a%2Fb"},
        {"../../x", "..%2F..%2Fx"},
        {"%", "%25"},
        {".", "%2E"},
        {"..", "%2E%2E"},
        {"...", "..."},
        {"", "%"},
        {"a\\b", "a%5Cb"},
        {std::string("x\0y", 3), "x%00y"},
        {"https://host/m?id=1&v=2", "https%3A%2F%2Fhost%2Fm%3Fid%3D1%26v%3D2"},
        {"é", "%C3%A9"},
        {"~", "%7E"},
    };
    for (const auto& c : cases) EXPECT_EQ(AppFolders::SafeFileName(c.in), c.out) << c.in;
}

// Every name, however hostile, is one file directly inside the folder, and different names are
// different files.
TEST(AppFolders, SafeFileNamesAreSafeAndNeverShared) {
    TempFolder tmp;
    // Many names come with the escaped form of another: "a/b" gives "a%2Fb", so the real name
    // "a%2Fb" has to give something else.
    std::vector<std::string> names = {
        "",      ".",     "..", "...",  "%",       "%25", "%2E", "%2E%2E", "a/b",   "a%2Fb",
        "a\\b",  "a%5Cb", "/",  "//",   "../../x", "~",   "%7E", "x y",    "x%20y", std::string("x\0y", 3),
        "x%00y", "A",     "a",  "\xff", "%FF"};
    // Long names: the same prefix, a different end, and a long name that looks like a short one's
    // escaped form.
    const std::string longBase(400, 'q');
    names.push_back(longBase + "1");
    names.push_back(longBase + "2");
    names.push_back(std::string(300, '/'));
    names.push_back(std::string(300, '/') + "x");
    names.push_back(std::string(100, '/'));  // exactly 300 bytes escaped

    std::set<std::string> seen;
    for (const auto& name : names) {
        const std::string safe = AppFolders::SafeFileName(name);
        // Room is left for the temporary names written beside it.
        EXPECT_LE(safe.size(), 255u - AppFolders::kTemporarySuffixRoom) << name;
        auto child = AppFolders::SafeChild(tmp.Path(), safe);
        ASSERT_TRUE(child.has_value()) << "unsafe result " << safe;
        EXPECT_TRUE(seen.insert(safe).second) << "two names share " << safe;
        // Writing the file shows that the name works on a real file system, including the
        // temporary name used during the write.
        EXPECT_TRUE(WriteFileAtomic(*child, name)) << safe;
    }
    size_t files = 0;
    for (const auto& e : fs::directory_iterator(tmp.Path())) {
        EXPECT_TRUE(e.is_regular_file()) << e.path();
        ++files;
    }
    // Fewer files than names would mean that the file system treats two of the results as one, and
    // more would mean that a temporary file stayed behind.
    EXPECT_EQ(files, names.size());
}

}  // namespace
}  // namespace engine
