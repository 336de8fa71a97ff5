/*
 * Turns an environment key into a server root and makes the shell's blocking requests against it.
 * `GetResultSet` chains the steps: it finds the root, posts for a new token, then sends the
 * authorised GET. Tokens are not kept between calls, so one result set costs two requests and can
 * hold the frame for up to two time-outs. Failures are logged here and reach the caller as an
 * empty string or false.
 */
#include "shell/dataaccess/APIUrlHelper.h"

#include "engine/core/Log.h"
#include "engine/core/Redaction.h"
#include "engine/net/HttpClient.h"
#include "engine/platform/BuildSettings.h"
#include "shell/dataaccess/Token.h"

namespace Morvane::DataAccess {
namespace {

double Timeout() { return engine::BuildSettings::Current().httpTimeoutSeconds; }

// The address without its query, for log lines: queries carry user names and link tokens.
std::string Shown(const std::string& url) { return engine::Redaction::Apply(url.substr(0, url.find('?'))); }

void LogFailure(const char* method, const std::string& url, const engine::HttpResponse& r) {
    // Without a completed transfer there is no status to report, so the transport's own error text
    // is logged instead.
    if (!r.transportOk)
        engine::Log::Error(std::string(method) + " " + Shown(url) +
                           " failed: " + engine::Redaction::Apply(r.error.empty() ? "no reply" : r.error));
    else
        engine::Log::Error(std::string(method) + " " + Shown(url) + " failed with status " +
                           std::to_string(r.status));
}

}  // namespace

std::string APIUrlHelper::GetBaseAPIUrl(const std::string& key) {
    const auto& settings = engine::BuildSettings::Current();
    if (key == stagingURL) return settings.ServerRoot(0);
    if (key == insecureURL) return settings.ServerRoot(1);
    return settings.ServerRoot(2);
}

std::string APIUrlHelper::GetToken(const std::string& baseWebUrl) {
    const auto& settings = engine::BuildSettings::Current();
    // Joined without a separator, so the root must end in a slash: one ending in `api/` gives
    // `api/token`, one ending in `api` would give `apitoken`.
    const std::string url = baseWebUrl + "token";
    auto reply = engine::HttpClient::Post(
        url,
        {{"grant_type", "password"}, {"username", settings.tokenUser}, {"password", settings.tokenPassword}},
        {}, Timeout());
    // Only a transport failure ends here. A reply with an error status is still parsed, and its
    // status appears in the log lines below if it brings no token.
    if (!reply.transportOk) {
        LogFailure("POST", url, reply);
        return "";
    }
    std::string error;
    auto token = Token::FromJson(reply.body, error);
    if (!token) {
        engine::Log::Error("POST " + Shown(url) + ": no token in the reply (status " +
                           std::to_string(reply.status) + "): " + error);
        return "";
    }
    if (token->AccessToken.empty())
        engine::Log::Error("POST " + Shown(url) + ": the reply (status " + std::to_string(reply.status) +
                           ") holds no access token");
    return token->AccessToken;
}

std::string APIUrlHelper::GetResultSet(const std::string& envKey, const std::string& url) {
    std::string ignored;
    return GetResultSet(envKey, url, ignored);
}

std::string APIUrlHelper::GetResultSet(const std::string& envKey, const std::string& url,
                                       std::string& refusalBody) {
    // Cleared before anything can return, so text from an earlier call is not taken for this one's
    // refusal. It must not be the same string object as `url` or `envKey`, which would be wiped
    // before use.
    refusalBody.clear();
    const std::string root = GetBaseAPIUrl(envKey);
    const std::string token = GetToken(root);
    const std::string address = root + url;
    // Without a token the data call can only be refused; skipping it spares a second wait on a
    // server that did not answer the first.
    if (token.empty()) {
        engine::Log::Error("GET " + Shown(address) + " not sent: no access token");
        return "";
    }
    auto reply = engine::HttpClient::Get(address, {{"Authorization", "Bearer " + token}}, Timeout());
    if (!reply.IsSuccess()) {
        LogFailure("GET", address, reply);
        if (reply.transportOk) refusalBody = reply.body;
        // An empty result is ambiguous to the caller: it also comes from a success reply with an
        // empty body.
        return "";
    }
    return reply.body;
}

// False covers time-outs and server errors as well as a missing record, so it does not prove that
// the record is absent.
bool APIUrlHelper::IsRecordExists(const std::string& envKey, const std::string& actionUrl) {
    const std::string address = GetBaseAPIUrl(envKey) + actionUrl;
    auto reply = engine::HttpClient::Get(address, {}, Timeout());
    if (!reply.IsSuccess()) {
        LogFailure("GET", address, reply);
        return false;
    }
    return true;
}

std::string APIUrlHelper::WithQuery(const std::string& endpoint, const engine::NameValueList& query) {
    // The question mark is added unconditionally, so `endpoint` must not carry a query already.
    return endpoint + "?" + engine::Url::BuildQuery(query);
}

}  // namespace Morvane::DataAccess
