#pragma once
// The development school server (tools/quillet-server) run as a child process on loopback, for
// integration tests and benchmarks. Start() waits until it reports its ports and pinned key.
#include <sys/types.h>

#include <string>
#include <vector>

namespace engine {

class DevServer {
  public:
    DevServer() = default;
    ~DevServer();  // stops the server and removes the folders it created
    DevServer(const DevServer&) = delete;
    DevServer& operator=(const DevServer&) = delete;

    // binary: the server program. root and certDir: its folders; empty = a new temporary folder (the root
    // then holds no schools, users or catalogues, an empty "files" folder, and the token account is
    // tokenUserName()/tokenPassword()). extraArguments go to the server as they are. False with error() when
    // it does not come up within the time-out.
    bool Start(const std::string& binary, const std::string& root = "", const std::string& certDir = "",
               const std::vector<std::string>& extraArguments = {}, double startTimeoutSeconds = 30);
    void Stop();

    // $QUILLET_BIN_DIR/quillet-server when that variable is set, else the given folder's.
    static std::string DefaultBinary(const std::string& binDir);

    bool running() const { return pid_ > 0; }
    int httpPort() const { return httpPort_; }
    int httpsPort() const { return httpsPort_; }
    const std::string& pinnedKey() const { return pinnedKey_; }
    // The same server behind a certificate whose key is not the pinned one, from an authority whose
    // certificate (PEM) is in impostorAuthority(): a man in the middle the client can be made to trust.
    int impostorPort() const { return impostorPort_; }
    const std::string& impostorAuthority() const { return impostorAuthority_; }
    const std::string& root() const { return root_; }
    const std::string& tokenUserName() const { return tokenUserName_; }
    const std::string& tokenPassword() const { return tokenPassword_; }
    const std::string& error() const { return error_; }
    std::string HttpUrl(const std::string& path) const;      // "http://127.0.0.1:PORT" + path
    std::string HttpsUrl(const std::string& path) const;     // "https://127.0.0.1:PORT" + path
    std::string ImpostorUrl(const std::string& path) const;  // "https://127.0.0.1:IMPOSTOR_PORT" + path
    std::string Output() const;                              // everything the server printed so far

  private:
    bool ReadAnnouncements();

    pid_t pid_ = -1;
    int httpPort_ = 0;
    int httpsPort_ = 0;
    int impostorPort_ = 0;
    std::string impostorAuthority_;
    std::string pinnedKey_;
    std::string root_;
    std::string certDir_;
    std::string workDir_;  // temporary folder holding the output file and any folders made here
    std::string outputPath_;
    std::string error_;
    std::string tokenUserName_ = "quillet-test";
    std::string tokenPassword_;
};

}  // namespace engine
