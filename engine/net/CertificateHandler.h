#pragma once
// Per-request server certificate checks.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace engine {

// Called during the TLS handshake with the server's certificate (DER). Returning false refuses the
// connection before anything is sent or received. When a request has a handler, the handler alone decides
// trust (a self-signed certificate passes if the handler accepts it); without one, the usual chain and host
// name checks against the system roots apply.
using CertificateHandler = std::function<bool(const std::vector<uint8_t>& certificateDer)>;

// Upper-case hex of the certificate's public key in DER form (for RSA the RSAPublicKey sequence of modulus
// and exponent). Empty when the bytes are not a certificate.
std::string PublicKeyHex(const std::vector<uint8_t>& certificateDer);

// Accepts only a certificate whose PublicKeyHex equals expectedHex (compared ignoring case).
CertificateHandler PinnedKeyCertificateHandler(std::string expectedHex);

}  // namespace engine
