#include "shell/dataaccess/AcceptAllCertificatesSignedWithASpecificKeyPublicKey.h"

#include "engine/core/Log.h"
#include "engine/platform/BuildSettings.h"

namespace shell {

std::string AcceptAllCertificatesSignedWithASpecificKeyPublicKey::PUB_KEY() {
    return engine::BuildSettings::Current().pinnedKey;
}

bool AcceptAllCertificatesSignedWithASpecificKeyPublicKey::ValidateCertificate(
    const std::vector<uint8_t>& certificateData) const {
    const std::string key = engine::PublicKeyHex(certificateData);
    const std::string pinned = PUB_KEY();
    const bool ok = !key.empty() && !pinned.empty() && key == pinned;
    if (!ok) engine::Log::Warning("server certificate refused: its public key is not the pinned key");
    return ok;
}

engine::CertificateHandler AcceptAllCertificatesSignedWithASpecificKeyPublicKey::Handler() {
    return [](const std::vector<uint8_t>& der) {
        return AcceptAllCertificatesSignedWithASpecificKeyPublicKey().ValidateCertificate(der);
    };
}

}  // namespace shell
