#include "engine/net/CertificateHandler.h"

#include <openssl/evp.h>
#include <openssl/x509.h>

#include <cctype>

namespace engine {

std::string PublicKeyHex(const std::vector<uint8_t>& certificateDer) {
    const unsigned char* cursor = certificateDer.data();
    X509* cert = d2i_X509(nullptr, &cursor, static_cast<long>(certificateDer.size()));
    if (cert == nullptr) return {};
    std::string hex;
    if (EVP_PKEY* key = X509_get0_pubkey(cert)) {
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
        return !actual.empty() && actual == expected;
    };
}

}  // namespace engine
