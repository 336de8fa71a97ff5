#pragma once
// The school API the app's shell talks to: token, configuration, school and user checks,
// deep-link tokens, the subject catalogue and the session calls. Paths are matched without
// regard to case, under whatever prefix the server mounts the API.
#include <httplib.h>

#include <mutex>
#include <nlohmann/json.hpp>
#include <set>
#include <string>

#include "Fixtures.h"
#include "TokenAccount.h"
#include "TokenStore.h"

namespace quilletserver {

class SchoolApi {
  public:
    SchoolApi(const Fixtures& fixtures, const TokenAccount& account, TokenStore& tokens)
        : fixtures_(fixtures), account_(account), tokens_(tokens) {}

    // `endpoint` is the request path after the API prefix; `baseUrl` ("http://127.0.0.1:8090")
    // replaces "{server}" in the fixture texts, so addresses point back at this listener.
    void Handle(const httplib::Request& req, httplib::Response& res, const std::string& endpoint,
                const std::string& baseUrl);

    // Fixture JSON with every "{server}" inside a text replaced.
    static nlohmann::ordered_json WithServer(const nlohmann::ordered_json& value, const std::string& baseUrl);

  private:
    enum class Auth { None, Optional, Required };
    struct Verdict {
        int status = 200;
        std::string message;
        const School* school = nullptr;
        const User* user = nullptr;
        std::string schoolName, userName, device;  // as the query gave them
        std::string SessionKey() const;
    };

    bool Authorised(const httplib::Request& req, Auth auth) const;
    Verdict CheckUser(const std::string& schoolName, const std::string& device,
                      const std::string& userName) const;
    // The user that the query's "schoolName", "userName" and "MACAddress" name; a refusal has been
    // sent when the verdict is not 200.
    Verdict QueriedUser(const httplib::Request& req, httplib::Response& res) const;

    void Token(const httplib::Request& req, httplib::Response& res);
    void ConfigSettings(httplib::Response& res, const std::string& baseUrl);
    void ValidateUsersToken(const httplib::Request& req, httplib::Response& res);
    void SchoolExists(const httplib::Request& req, httplib::Response& res);
    void SchoolUserExists(const httplib::Request& req, httplib::Response& res);
    void BoardSubjects(const httplib::Request& req, httplib::Response& res, const std::string& baseUrl);
    void UpdateSession(const httplib::Request& req, httplib::Response& res);
    void LogOut(const httplib::Request& req, httplib::Response& res);

    const Fixtures& fixtures_;
    const TokenAccount& account_;
    TokenStore& tokens_;
    std::mutex sessionMutex_;
    std::set<std::string> sessions_;
};

// Sends `value` as the reply body with the given status.
void SendJson(httplib::Response& res, int status, const nlohmann::ordered_json& value);

}  // namespace quilletserver
