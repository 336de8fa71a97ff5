#pragma once
// Pins the API server's public key: a connection is accepted only when the certificate's key, as
// upper-case hex of its DER form, equals PUB_KEY exactly. One new handler per pinned request.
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
};

}  // namespace shell
