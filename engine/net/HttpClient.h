#pragma once
// The blocking HTTP client: each call returns only when the reply has come (or the transfer failed),
// holding the frame meanwhile. For calls that must not hold the frame use WebRequest.
#include <string>

#include "engine/net/CertificateHandler.h"
#include "engine/net/Url.h"

namespace engine {

struct HttpResponse {
    bool transportOk = false;  // a reply came; false for no connection, time-out, refused certificate
    long status = 0;           // HTTP status of the reply; 0 without one
    std::string body;
    std::string error;      // transport failure text, or the status line of a reply of 400 or more
    NameValueList headers;  // of the reply, as received

    bool IsSuccess() const { return transportOk && status >= 200 && status <= 299; }
    std::string GetHeader(const std::string& name) const;  // case-insensitive; "" if absent
};

class HttpClient {
  public:
    // timeoutSeconds covers the whole call; 0 = none. A time-out is a transport failure.
    static HttpResponse Get(const std::string& url, const NameValueList& headers = {},
                            double timeoutSeconds = 0, const CertificateHandler& certificateHandler = {});
    // Form body application/x-www-form-urlencoded, fields in order, RFC 3986 encoded.
    static HttpResponse Post(const std::string& url, const NameValueList& form,
                             const NameValueList& headers = {}, double timeoutSeconds = 0,
                             const CertificateHandler& certificateHandler = {});
    static HttpResponse Head(const std::string& url, const NameValueList& headers = {},
                             double timeoutSeconds = 0, const CertificateHandler& certificateHandler = {});
};

}  // namespace engine
