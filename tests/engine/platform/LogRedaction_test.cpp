#include <gtest/gtest.h>

#include "engine/core/Redaction.h"
#include "engine/testing/TestWorld.h"

// Whoever writes a log line, a bearer token or a password in it never reaches the log.
TEST(LogRedactionTest, EveryLogLineIsMasked) {
    engine::testkit::TestWorld world;
    engine::Redaction::AddSecret("Lab2Learn-secret");
    engine::Log::Info("GET /api/Common/GetConfigSettings Authorization: Bearer abcdef0123456789");
    engine::Log::Warning("token request failed for password=Lab2Learn-secret");
    for (const auto& line : world.log().Lines()) {
        EXPECT_EQ(line.find("abcdef0123456789"), std::string::npos) << line;
        EXPECT_EQ(line.find("Lab2Learn-secret"), std::string::npos) << line;
    }
    EXPECT_TRUE(world.log().Contains("GetConfigSettings"));
    engine::Redaction::ClearSecrets();
}
