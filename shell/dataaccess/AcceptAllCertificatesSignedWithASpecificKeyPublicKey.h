#pragma once
// Pins the API server's public key: a connection is accepted only when the certificate's key, as
// upper-case hex of its DER form, equals PUB_KEY exactly. One new handler per pinned request.
// A request that fails the pin ends as a transport failure.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/net/CertificateHandler.h"

namespace shell {

class AcceptAllCertificatesSignedWithASpecificKeyPublicKey {
  public:
    // The build's pinned key (BuildSettings::pinnedKey); empty lets nothing pass.
    static std::string PUB_KEY();

    bool ValidateCertificate(const std::vector<uint8_t>& certificateData) const;

    // The handler to attach to a request.
    static engine::CertificateHandler Handler();

    // Whether `host` is the API server's: the host of an https server root. Every https request to it
    // (the API on every road, and content the same host serves) is checked by the handler, whether or
    // not the request attaches it; the shell installs this as the network's pin policy.
    static bool IsPinnedHost(const std::string& host);
};

}  // namespace shell
