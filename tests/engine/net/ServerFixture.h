#pragma once
// Test base for talking to the development server: one server per test process, started on first use
// and stopped at exit. Each test fails at once when the server cannot be started.
#include <gtest/gtest.h>

#include "engine/testing/DevServer.h"

namespace engine {

class DevServerTest : public ::testing::Test {
  protected:
    static DevServer& Server() {
        static DevServer server;
        static bool tried = false;
        if (!tried) {
            tried = true;
            server.Start(DevServer::DefaultBinary(QUILLET_BIN_DIR));
        }
        return server;
    }

    void SetUp() override { ASSERT_TRUE(Server().running()) << Server().error(); }

    static std::string Http(const std::string& path) { return Server().HttpUrl(path); }
    static std::string Https(const std::string& path) { return Server().HttpsUrl(path); }
    static std::string FilesFolder() { return Server().root() + "/files"; }
};

}  // namespace engine
