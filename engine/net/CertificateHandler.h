#pragma once
// Per-request server certificate checks, and pins that hold for every request to a host.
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

// Pins by host, so that no road can reach a pinned server without its check: the policy gives the check
// for a host (lower case), or an empty handler for a host that is not pinned. Every https handshake of
// every request to a pinned host passes that check, in place of the usual checks and besides the
// request's own handler, also when a redirect leads there. An empty policy pins nothing.
using HostPinPolicy = std::function<CertificateHandler(const std::string& host)>;
// Returns the policy it replaces.
HostPinPolicy SetHostPinPolicy(HostPinPolicy policy);
bool HostPinningActive();
// The pin for an address: empty unless it is https and its host is pinned.
CertificateHandler HostPinFor(const std::string& url);
// The host of an address as the transfer reads it, lower case; "" when it has none.
std::string HostOf(const std::string& url);

// A PEM file of the root certificates that the usual chain checks trust instead of the system's; empty
// (the default) for the system's. For tests that must meet a server the client trusts.
void SetTrustedRootsFile(std::string pemPath);
const std::string& TrustedRootsFile();

}  // namespace engine
