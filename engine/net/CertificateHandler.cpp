/*
 * Turns a DER certificate into the hex of its public key, and builds checks that compare this hex
 * with an expected value. One process-wide state, reached through Pins(), holds the host policy
 * and the path of the roots file. HostPinFor splits an address with curl's URL parser and asks the
 * policy for a check only when the scheme is https and a host is present.
 */
#include "engine/net/CertificateHandler.h"

#include <curl/curl.h>
#include <openssl/evp.h>
#include <openssl/x509.h>

#include <cctype>
#include <utility>

namespace engine {
namespace {

struct PinState {
    HostPinPolicy policy;
    std::string trustedRoots;
};

PinState& Pins() {
    static PinState state;
    return state;
}

std::string Lower(std::string text) {
    for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return text;
}

// One part of an address by curl's own reading, so the host checked is the host connected to.
std::string UrlPart(const std::string& url, CURLUPart part) {
    CURLU* handle = curl_url();
    if (handle == nullptr) return {};
    std::string out;
    // With no flags curl does not guess a scheme, so an address without one fails to parse and the
    // result stays empty.
    if (curl_url_set(handle, CURLUPART_URL, url.c_str(), 0) == CURLUE_OK) {
        char* value = nullptr;
        if (curl_url_get(handle, part, &value, 0) == CURLUE_OK && value != nullptr) out = value;
        curl_free(value);
    }
    curl_url_cleanup(handle);
    return Lower(out);
}

}  // namespace

std::string PublicKeyHex(const std::vector<uint8_t>& certificateDer) {
    const unsigned char* cursor = certificateDer.data();
    X509* cert = d2i_X509(nullptr, &cursor, static_cast<long>(certificateDer.size()));
    if (cert == nullptr) return {};
    std::string hex;
    if (EVP_PKEY* key = X509_get0_pubkey(cert)) {
        // The first call only measures. The second one writes through `out` and moves it forward,
        // which is why the buffer's start is kept in `der`.
        const int length = i2d_PublicKey(key, nullptr);
        if (length > 0) {
            std::vector<unsigned char> der(static_cast<size_t>(length));
            unsigned char* out = der.data();
            if (i2d_PublicKey(key, &out) == length) {
                static const char* digits = "0123456789ABCDEF";
                hex.reserve(der.size() * 2);
                for (unsigned char b : der) {
                    hex.push_back(digits[b >> 4]);
                    hex.push_back(digits[b & 0x0F]);
                }
            }
        }
    }
    X509_free(cert);
    return hex;
}

CertificateHandler PinnedKeyCertificateHandler(std::string expectedHex) {
    for (char& c : expectedHex) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return [expected = std::move(expectedHex)](const std::vector<uint8_t>& certificateDer) {
        const std::string actual = PublicKeyHex(certificateDer);
        // Bytes that hold no readable key give an empty hex, which must not match even an empty
        // expected value.
        return !actual.empty() && actual == expected;
    };
}

HostPinPolicy SetHostPinPolicy(HostPinPolicy policy) {
    return std::exchange(Pins().policy, std::move(policy));
}

bool HostPinningActive() { return static_cast<bool>(Pins().policy); }

std::string HostOf(const std::string& url) { return UrlPart(url, CURLUPART_HOST); }

CertificateHandler HostPinFor(const std::string& url) {
    const auto& policy = Pins().policy;
    if (!policy || UrlPart(url, CURLUPART_SCHEME) != "https") return {};
    const std::string host = HostOf(url);
    return host.empty() ? CertificateHandler{} : policy(host);
}

void SetTrustedRootsFile(std::string pemPath) { Pins().trustedRoots = std::move(pemPath); }

const std::string& TrustedRootsFile() { return Pins().trustedRoots; }

}  // namespace engine
