#pragma once
// The HTTPS identity of the development server: an RSA key and a self-signed certificate for
// localhost and 127.0.0.1, made on first start and kept in a folder so that the pinned key the
// app is built with stays valid from one run to the next.
#include <filesystem>
#include <optional>
#include <string>

namespace quilletserver {

class ServerCertificate {
  public:
    // Loads "cert.pem" and "key.pem" from `folder`, or creates both when neither exists.
    // A folder holding only one of them, or files that do not load or do not belong
    // together, is refused with a diagnostic rather than overwritten.
    static std::optional<ServerCertificate> LoadOrCreate(const std::filesystem::path& folder,
                                                         std::string& error);

    const std::filesystem::path& CertificatePath() const { return certificatePath_; }
    const std::filesystem::path& KeyPath() const { return keyPath_; }

    // The DER encoding of the public key (for RSA the modulus and exponent sequence) as
    // upper-case hexadecimal, two digits per byte: the text the app pins.
    const std::string& PinnedKey() const { return pinnedKey_; }
    bool Created() const { return created_; }

  private:
    std::filesystem::path certificatePath_;
    std::filesystem::path keyPath_;
    std::string pinnedKey_;
    bool created_ = false;
};

}  // namespace quilletserver
