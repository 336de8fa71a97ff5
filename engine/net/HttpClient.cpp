/*
 * Carries out one HTTP request to its end on the calling thread and hands back a plain copy of the
 * reply. Get, Post and Head differ only in the options they fill in; Run then prepares a
 * CurlTransfer, performs it and copies the results out. No state is kept here between calls.
 */
#include "engine/net/HttpClient.h"

#include <algorithm>
#include <cctype>

#include "engine/net/CurlTransfer.h"

namespace engine {
namespace {

// Finish is called only when Prepare succeeded; after a failed Prepare, the outcome and error it
// left are reported without performing anything. The transfer is destroyed on return, so whatever
// the caller needs must be copied into the response first.
HttpResponse Run(CurlTransfer::Options options) {
    CurlTransfer transfer(std::move(options));
    HttpResponse response;
    if (transfer.Prepare()) transfer.Finish(curl_easy_perform(transfer.handle()));
    const auto outcome = transfer.outcome();
    // ProtocolError still means that a server answered, so its status and body are meaningful and
    // IsSuccess() decides by the status.
    response.transportOk =
        outcome == CurlTransfer::Outcome::Success || outcome == CurlTransfer::Outcome::ProtocolError;
    response.status = transfer.status();
    response.body.assign(transfer.body().begin(), transfer.body().end());
    response.error = transfer.error();
    response.headers = transfer.responseHeaders();
    return response;
}

CurlTransfer::Options MakeOptions(const char* method, const std::string& url, const NameValueList& headers,
                                  double timeoutSeconds, const CertificateHandler& certificateHandler) {
    CurlTransfer::Options options;
    options.method = method;
    options.url = url;
    options.headers = headers;
    options.timeoutSeconds = timeoutSeconds;
    options.certificateHandler = certificateHandler;
    return options;
}

}  // namespace

// Returns the first match only, unlike CurlTransfer::GetResponseHeader, which joins repeats.
std::string HttpResponse::GetHeader(const std::string& name) const {
    for (const auto& [n, v] : headers) {
        // Sizes are compared first because std::equal takes its length from n and would read past
        // the end of a shorter name.
        if (n.size() == name.size() && std::equal(n.begin(), n.end(), name.begin(), [](char a, char b) {
                return std::tolower(static_cast<unsigned char>(a)) ==
                       std::tolower(static_cast<unsigned char>(b));
            }))
            return v;
    }
    return {};
}

HttpResponse HttpClient::Get(const std::string& url, const NameValueList& headers, double timeoutSeconds,
                             const CertificateHandler& certificateHandler) {
    return Run(MakeOptions("GET", url, headers, timeoutSeconds, certificateHandler));
}

HttpResponse HttpClient::Post(const std::string& url, const NameValueList& form, const NameValueList& headers,
                              double timeoutSeconds, const CertificateHandler& certificateHandler) {
    auto options = MakeOptions("POST", url, headers, timeoutSeconds, certificateHandler);
    // An empty form gives an empty body.
    options.body = Url::BuildQuery(form);
    options.contentType = "application/x-www-form-urlencoded";
    return Run(std::move(options));
}

HttpResponse HttpClient::Head(const std::string& url, const NameValueList& headers, double timeoutSeconds,
                              const CertificateHandler& certificateHandler) {
    return Run(MakeOptions("HEAD", url, headers, timeoutSeconds, certificateHandler));
}

}  // namespace engine
