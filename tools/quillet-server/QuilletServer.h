#pragma once
// The development school server: the school API under a prefix, the fixture files under
// "/files/", test endpoints under "/_test/" and the failure switch under "/_control/", served
// on one plain and one TLS listener that share all state, and on a third, the impostor's: TLS with a
// certificate from an authority of its own, whose key is not the pinned one.
#include <httplib.h>

#include <atomic>
#include <filesystem>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>

#include "FaultPlan.h"
#include "FileStore.h"
#include "Fixtures.h"
#include "SchoolApi.h"
#include "ServerCertificate.h"
#include "TokenAccount.h"
#include "TokenStore.h"

namespace quilletserver {

struct ServerOptions {
    std::filesystem::path root;
    std::string bind = "127.0.0.1";
    int httpPort = 8090;            // 0 picks a free port
    int httpsPort = 8443;           // 0 picks a free port
    int impostorPort = 0;           // the impostor's TLS listener; 0 picks a free port
    std::filesystem::path certDir;  // empty: root/../server-cert
    std::string apiPrefix = "/api/";
    std::string faultSpec;
    std::optional<std::string> tokenUser;
    std::optional<std::string> tokenPassword;
    int tokenLifetimeSeconds = 86399;
};

class QuilletServer {
  public:
    QuilletServer() = default;
    ~QuilletServer();
    QuilletServer(const QuilletServer&) = delete;
    QuilletServer& operator=(const QuilletServer&) = delete;

    // Loads the fixtures, the token account, the certificate and the fault plan.
    bool Configure(const ServerOptions& options, std::string& error);
    // Binds both listeners and starts serving on threads of their own.
    bool Start(std::string& error);
    // Stops both listeners and waits for them.
    void Stop();

    int HttpPort() const { return httpPort_; }
    int HttpsPort() const { return httpsPort_; }
    int ImpostorPort() const { return impostorPort_; }
    const std::filesystem::path& ImpostorAuthority() const { return impostor_->AuthorityPath(); }
    const std::string& Bind() const { return options_.bind; }
    const std::string& PinnedKey() const { return certificate_->PinnedKey(); }

    // Replaces the fault plan; an empty spec clears it. False (plan kept) on a bad spec.
    bool SetFaults(const std::string& spec, std::string& error);

  private:
    // Request log lines of this listener begin with logPrefix.
    void Register(httplib::Server& server, const std::string& scheme, const std::string& logPrefix = {});
    void RegisterTestEndpoints(httplib::Server& server);
    // Runs `real` unless a fault rule for the request's path says otherwise.
    void WithFaults(const httplib::Request& req, httplib::Response& res,
                    const std::function<void(httplib::Response&)>& real);
    void Pause(unsigned long long milliseconds) const;
    // Announces `announced` bytes, sends the reply's body, then holds the connection without a byte.
    void Claim(httplib::Response& res, unsigned long long announced) const;
    // Paces a reply's body at about the given rate.
    void Throttle(httplib::Response& res, unsigned long long bytesPerSecond) const;
    std::shared_ptr<const FaultPlan> Faults() const;

    ServerOptions options_;
    Fixtures fixtures_;
    TokenAccount account_;
    std::unique_ptr<TokenStore> tokens_;
    std::unique_ptr<SchoolApi> api_;
    std::unique_ptr<FileStore> files_;
    std::optional<ServerCertificate> certificate_;
    std::optional<ImpostorCertificate> impostor_;

    mutable std::mutex faultMutex_;
    std::shared_ptr<const FaultPlan> faults_ = std::make_shared<FaultPlan>();

    std::unique_ptr<httplib::Server> http_;
    std::unique_ptr<httplib::SSLServer> https_;
    std::thread httpThread_;
    std::thread httpsThread_;
    // The same server behind a certificate the client may trust but whose key is not the pinned one.
    std::unique_ptr<httplib::SSLServer> impostorServer_;
    std::thread impostorThread_;
    int impostorPort_ = -1;
    std::atomic<bool> impostorDone_{false};
    int httpPort_ = -1;
    int httpsPort_ = -1;
    std::atomic<bool> stopping_{false};
    std::atomic<bool> httpDone_{false};
    std::atomic<bool> httpsDone_{false};
};

}  // namespace quilletserver
