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

bool AcceptAllCertificatesSignedWithASpecificKeyPublicKey::IsPinnedHost(const std::string& host) {
    if (host.empty()) return false;
    for (const auto& root : engine::BuildSettings::Current().serverRoots)
        if (root.rfind("https:", 0) == 0 && engine::HostOf(root) == host) return true;
    return false;
}

namespace {

// Installed when the shell is loaded, before any request can be made: a road that forgets to
// attach the handler (or a man in the middle that makes the app fall back to one that does not)
// still meets the pin.
[[maybe_unused]] const bool kApiServerPinned = [] {
    engine::SetHostPinPolicy([](const std::string& host) -> engine::CertificateHandler {
        if (!AcceptAllCertificatesSignedWithASpecificKeyPublicKey::IsPinnedHost(host)) return {};
        return AcceptAllCertificatesSignedWithASpecificKeyPublicKey::Handler();
    });
    return true;
}();

}  // namespace

}  // namespace shell
