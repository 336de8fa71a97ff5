#pragma once
// The blocking data-access library: each call holds the frame until its reply has come, the
// transfer failed, or the build's time-out (BuildSettings::httpTimeoutSeconds) passed. A time-out
// or any other transport failure gives the same result as an error status.
#include <string>

#include "engine/net/Url.h"

namespace Morvane::DataAccess {

class APIUrlHelper {
  public:
    static inline const std::string secureURL = "Secure URL";
    static inline const std::string insecureURL = "Insecure URL";
    static inline const std::string stagingURL = "Staging URL";

    // The server root for an environment key; the secure root for any other text.
    static std::string GetBaseAPIUrl(const std::string& key);
    // POSTs the password grant to baseWebUrl + "token"; the access token, or "" when none came.
    static std::string GetToken(const std::string& baseWebUrl);
    // Authorised GET of root(envKey) + url: the body of a success reply, else "".
    static std::string GetResultSet(const std::string& envKey, const std::string& url);
    // The same; when the server answers with an error status, its body goes to `refusalBody`
    // (a refusal may name its reason there). `refusalBody` is "" otherwise.
    static std::string GetResultSet(const std::string& envKey, const std::string& url,
                                    std::string& refusalBody);
    // Unauthorised GET of root(envKey) + actionUrl: whether the status is 200 to 299.
    static bool IsRecordExists(const std::string& envKey, const std::string& actionUrl);

    // endpoint + "?" + key=value pairs in the given order, each value percent-encoded.
    static std::string WithQuery(const std::string& endpoint, const engine::NameValueList& query);
};

}  // namespace Morvane::DataAccess
