#pragma once
// Runs build/bin/quillet-server as a child process on free loopback ports for a test, and
// hands out clients for its two listeners.
#include <httplib.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace servertest {

// A fresh folder under the system's temporary folder, removed with everything in it.
class TempDir {
  public:
    TempDir();
    ~TempDir();
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;
    const std::filesystem::path& Path() const { return path_; }

  private:
    std::filesystem::path path_;
};

class ServerProcess {
  public:
    // `extra` follows the defaults: the demo fixtures, ports 0 and `certDir` (a temporary
    // folder of its own when empty). Waits until the server prints its three start lines
    // or exits.
    explicit ServerProcess(std::vector<std::string> extra = {}, std::filesystem::path certDir = {});
    ~ServerProcess();
    ServerProcess(const ServerProcess&) = delete;
    ServerProcess& operator=(const ServerProcess&) = delete;

    bool Started() const { return started_; }
    int HttpPort() const { return httpPort_; }
    int HttpsPort() const { return httpsPort_; }
    const std::string& PinnedKey() const { return pinnedKey_; }
    const std::string& Stdout() const { return stdout_; }
    std::string Stderr() const;
    const std::filesystem::path& CertDir() const { return certDir_; }

    // Sends SIGTERM (unless the process has ended) and returns its exit code, or -1 when it
    // died of a signal or did not end within 10 s.
    int Stop();

    std::unique_ptr<httplib::ClientImpl> Http() const;
    // Certificate checks off: the tests that care about the certificate check it themselves.
    std::unique_ptr<httplib::SSLClient> Https() const;
    // An access token from the demo token account.
    std::string Token() const;

  private:
    std::unique_ptr<TempDir> ownCertDir_;
    std::unique_ptr<TempDir> logDir_;
    std::filesystem::path certDir_;
    int pid_ = -1;
    bool started_ = false;
    bool ended_ = false;
    int exitCode_ = -1;
    int httpPort_ = -1;
    int httpsPort_ = -1;
    std::string pinnedKey_;
    std::string stdout_;
};

std::string SourceDir();
std::string DemoRoot();
// A test client request path under the API prefix, e.g. Api("token") -> "/api/token".
std::string Api(const std::string& endpoint);

// RFC 3986 escaping of a query value.
std::string Encode(const std::string& value);

}  // namespace servertest
