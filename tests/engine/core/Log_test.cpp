// The log file's size limit and the bounded diagnostics of one piece of work.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/core/Diagnostics.h"
#include "engine/testing/TestWorld.h"

namespace fs = std::filesystem;
using engine::DiagnosticList;
using engine::Log;

TEST(Log, AFileAtItsLimitIsRotatedSoTheLogStaysBounded) {
    engine::testkit::TempFolder folder;
    const fs::path path = folder.path() / "log.txt";
    { std::ofstream(path) << "from an earlier run\n"; }
    engine::SetLogFileMaxBytes(1000);
    Log::SetFile(path.string());
    const std::string line(99, 'x');  // 100 bytes with its end of line
    // Fifty lines of 100 bytes make 5000 bytes against a limit of 1000, so a single rotation is
    // not enough: the older copy must be replaced again and again for both files to stay within
    // the limit.
    for (int i = 0; i < 50; ++i) Log::Info(line);
    Log::Info("last");
    Log::SetFile("");
    // The limit outlives this test, so it is put back before the first ASSERT, which could leave
    // the function early.
    engine::SetLogFileMaxBytes(engine::kDefaultLogFileMaxBytes);

    ASSERT_TRUE(fs::exists(path));
    ASSERT_TRUE(fs::exists(path.string() + ".1"));
    EXPECT_LE(fs::file_size(path), 1000u);
    EXPECT_LE(fs::file_size(path.string() + ".1"), 1000u);
    std::ifstream in(path);
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    EXPECT_NE(text.find("last\n"), std::string::npos);
    // Nothing beside the file and its one older copy.
    EXPECT_EQ(std::distance(fs::directory_iterator(folder.path()), fs::directory_iterator()), 2);
}

TEST(Log, ADiagnosticListKeepsTheFirstFewAndCountsTheRest) {
    DiagnosticList inner(2);
    for (int i = 0; i < 3; ++i) inner.Add("inner " + std::to_string(i));
    DiagnosticList list(3);
    list.Add("a");
    // The inner list kept 2 of its 3 entries, and absorbing it carries over the uncounted one too:
    // 1 + 3 + 1 = 5. "a" and the two inner texts fill the three places, so "b" is only counted and
    // 5 - 3 = 2 are left for the closing line.
    list.Absorb(inner, "in: ");
    list.Add("b");
    EXPECT_EQ(list.Count(), 5u);
    EXPECT_EQ(list.Summary(),
              (std::vector<std::string>{"a", "in: inner 0", "in: inner 1", "... and 2 more like these"}));

    Log::Capture capture;
    list.Write(engine::LogLevel::Warning);
    EXPECT_EQ(capture.Lines().size(), 4u);
    EXPECT_EQ(capture.Lines().back(), "warning: ... and 2 more like these");
}
