#pragma once
// The HTTPS identity of the development server: an RSA key and a self-signed certificate for
// localhost and 127.0.0.1, made on first start and kept in a folder so that the pinned key the
// app is built with stays valid from one run to the next.
#include <openssl/types.h>

#include <filesystem>
#include <memory>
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

// A man in the middle that the client trusts: a certificate authority made at each start (written
// to "impostor-ca.pem" in the certificate folder, for a client to add to its trust) and a server
// certificate it signed for localhost and 127.0.0.1, whose key is not the pinned one.
class ImpostorCertificate {
  public:
    static std::optional<ImpostorCertificate> Create(const std::filesystem::path& folder, std::string& error);

    const std::filesystem::path& AuthorityPath() const { return authorityPath_; }
    X509* Certificate() const { return certificate_.get(); }
    EVP_PKEY* Key() const { return key_.get(); }
    const std::string& KeyHex() const { return keyHex_; }  // the impostor's key, as the pin is written

  private:
    std::filesystem::path authorityPath_;
    std::shared_ptr<X509> certificate_;
    std::shared_ptr<EVP_PKEY> key_;
    std::string keyHex_;
};

}  // namespace quilletserver
