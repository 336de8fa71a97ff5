#include "ServerCertificate.h"

#include <fcntl.h>
#include <openssl/err.h>
#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/rand.h>
#include <openssl/rsa.h>
#include <openssl/x509.h>
#include <openssl/x509v3.h>
#include <unistd.h>

#include <cstdio>
#include <functional>
#include <memory>
#include <system_error>

namespace quilletserver {

namespace fs = std::filesystem;

namespace {

struct FileCloser {
    void operator()(FILE* f) const {
        if (f != nullptr) std::fclose(f);
    }
};
struct KeyFree {
    void operator()(EVP_PKEY* k) const { EVP_PKEY_free(k); }
};
struct CertFree {
    void operator()(X509* c) const { X509_free(c); }
};
using FilePtr = std::unique_ptr<FILE, FileCloser>;
using KeyPtr = std::unique_ptr<EVP_PKEY, KeyFree>;
using CertPtr = std::unique_ptr<X509, CertFree>;

std::string OpenSslError() {
    unsigned long code = ERR_get_error();
    if (code == 0) return "no detail";
    char text[256];
    ERR_error_string_n(code, text, sizeof text);
    ERR_clear_error();
    return text;
}

std::string HexOfPublicKey(EVP_PKEY* key) {
    unsigned char* der = nullptr;
    int length = i2d_PublicKey(key, &der);
    if (length <= 0) return {};
    static const char kDigits[] = "0123456789ABCDEF";
    std::string hex;
    hex.reserve(static_cast<size_t>(length) * 2);
    for (int i = 0; i < length; ++i) {
        hex += kDigits[der[i] >> 4];
        hex += kDigits[der[i] & 0x0F];
    }
    OPENSSL_free(der);
    return hex;
}

bool AddExtension(X509* cert, X509* issuer, int nid, const char* value) {
    X509V3_CTX ctx;
    X509V3_set_ctx_nodb(&ctx);
    X509V3_set_ctx(&ctx, issuer, cert, nullptr, nullptr, 0);
    X509_EXTENSION* ext = X509V3_EXT_conf_nid(nullptr, &ctx, nid, value);
    if (ext == nullptr) return false;
    bool ok = X509_add_ext(cert, ext, -1) == 1;
    X509_EXTENSION_free(ext);
    return ok;
}

// A certificate for `key`: a server's for localhost and 127.0.0.1, or (`ca`) an authority's.
// Signed by `issuer` with `issuerKey`, or by itself when there is no issuer.
CertPtr MakeCertificate(EVP_PKEY* key, const char* commonName, bool ca = false, X509* issuer = nullptr,
                        EVP_PKEY* issuerKey = nullptr) {
    CertPtr cert(X509_new());
    if (!cert) return nullptr;
    X509_set_version(cert.get(), 2);
    unsigned char serial[16];
    if (RAND_bytes(serial, sizeof serial) != 1) return nullptr;
    serial[0] &= 0x7F;  // a positive serial
    BIGNUM* bn = BN_bin2bn(serial, sizeof serial, nullptr);
    BN_to_ASN1_INTEGER(bn, X509_get_serialNumber(cert.get()));
    BN_free(bn);
    X509_gmtime_adj(X509_getm_notBefore(cert.get()), -24L * 60 * 60);
    X509_gmtime_adj(X509_getm_notAfter(cert.get()), 3650L * 24 * 60 * 60);
    X509_set_pubkey(cert.get(), key);
    X509_NAME* name = X509_get_subject_name(cert.get());
    X509_NAME_add_entry_by_txt(name, "O", MBSTRING_ASC,
                               reinterpret_cast<const unsigned char*>("Quillet development"), -1, -1, 0);
    X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char*>(commonName),
                               -1, -1, 0);
    X509* signer = issuer != nullptr ? issuer : cert.get();
    X509_set_issuer_name(cert.get(), X509_get_subject_name(signer));
    const bool extended =
        ca ? AddExtension(cert.get(), signer, NID_basic_constraints, "critical,CA:TRUE") &&
                 AddExtension(cert.get(), signer, NID_key_usage, "critical,keyCertSign,cRLSign") &&
                 AddExtension(cert.get(), signer, NID_subject_key_identifier, "hash")
           : AddExtension(cert.get(), signer, NID_basic_constraints, "critical,CA:FALSE") &&
                 AddExtension(cert.get(), signer, NID_ext_key_usage, "serverAuth") &&
                 AddExtension(cert.get(), signer, NID_subject_key_identifier, "hash") &&
                 AddExtension(cert.get(), signer, NID_subject_alt_name, "DNS:localhost,IP:127.0.0.1") &&
                 (issuer == nullptr ||
                  AddExtension(cert.get(), signer, NID_authority_key_identifier, "keyid:always"));
    if (!extended) return nullptr;
    if (X509_sign(cert.get(), issuerKey != nullptr ? issuerKey : key, EVP_sha256()) <= 0) return nullptr;
    return cert;
}

// Writes through a temporary file and a rename, so a crash never leaves half a key behind.
bool WritePem(const fs::path& path, mode_t mode, const std::function<int(FILE*)>& write, std::string& error) {
    fs::path temporary = path;
    temporary += ".tmp";
    int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC, mode);
    if (fd < 0) {
        error = "cannot write " + temporary.string();
        return false;
    }
    FilePtr file(fdopen(fd, "w"));
    if (!file) {
        ::close(fd);
        error = "cannot write " + temporary.string();
        return false;
    }
    bool ok = write(file.get()) == 1;
    ok = std::fflush(file.get()) == 0 && ok;
    ok = fsync(fileno(file.get())) == 0 && ok;
    file.reset();
    if (!ok) {
        error = "cannot write " + temporary.string() + ": " + OpenSslError();
        fs::remove(temporary);
        return false;
    }
    std::error_code ec;
    fs::rename(temporary, path, ec);
    if (ec) {
        error = "cannot rename " + temporary.string() + ": " + ec.message();
        fs::remove(temporary);
        return false;
    }
    return true;
}

}  // namespace

std::optional<ServerCertificate> ServerCertificate::LoadOrCreate(const fs::path& folder, std::string& error) {
    ServerCertificate result;
    result.certificatePath_ = folder / "cert.pem";
    result.keyPath_ = folder / "key.pem";
    std::error_code ec;
    bool haveCert = fs::exists(result.certificatePath_, ec);
    bool haveKey = fs::exists(result.keyPath_, ec);

    if (!haveCert && !haveKey) {
        fs::create_directories(folder, ec);
        if (ec) {
            error = "cannot create certificate folder " + folder.string() + ": " + ec.message();
            return std::nullopt;
        }
        fs::permissions(folder, fs::perms::owner_all, fs::perm_options::replace, ec);
        // The folder may sit inside a source tree; keep the private key out of version control.
        fs::path ignore = folder / ".gitignore";
        if (!fs::exists(ignore, ec)) {
            FilePtr f(std::fopen(ignore.c_str(), "w"));
            if (f) std::fputs("*\n", f.get());
        }
        KeyPtr key(EVP_RSA_gen(2048));
        if (!key) {
            error = "cannot generate an RSA key: " + OpenSslError();
            return std::nullopt;
        }
        CertPtr cert = MakeCertificate(key.get(), "localhost");
        if (!cert) {
            error = "cannot make the certificate: " + OpenSslError();
            return std::nullopt;
        }
        if (!WritePem(
                result.keyPath_, 0600,
                [&](FILE* f) {
                    return PEM_write_PrivateKey(f, key.get(), nullptr, nullptr, 0, nullptr, nullptr);
                },
                error) ||
            !WritePem(
                result.certificatePath_, 0644, [&](FILE* f) { return PEM_write_X509(f, cert.get()); },
                error)) {
            return std::nullopt;
        }
        result.pinnedKey_ = HexOfPublicKey(key.get());
        result.created_ = true;
        return result;
    }
    if (haveCert != haveKey) {
        error = "certificate folder " + folder.string() + " holds only " +
                (haveCert ? "cert.pem" : "key.pem") + "; remove it or add the other file";
        return std::nullopt;
    }

    FilePtr keyFile(std::fopen(result.keyPath_.c_str(), "r"));
    KeyPtr key(keyFile ? PEM_read_PrivateKey(keyFile.get(), nullptr, nullptr, nullptr) : nullptr);
    if (!key) {
        error = "cannot read the private key " + result.keyPath_.string() + ": " + OpenSslError();
        return std::nullopt;
    }
    FilePtr certFile(std::fopen(result.certificatePath_.c_str(), "r"));
    CertPtr cert(certFile ? PEM_read_X509(certFile.get(), nullptr, nullptr, nullptr) : nullptr);
    if (!cert) {
        error = "cannot read the certificate " + result.certificatePath_.string() + ": " + OpenSslError();
        return std::nullopt;
    }
    if (X509_check_private_key(cert.get(), key.get()) != 1) {
        ERR_clear_error();
        error = "the certificate " + result.certificatePath_.string() + " does not belong to " +
                result.keyPath_.string();
        return std::nullopt;
    }
    result.pinnedKey_ = HexOfPublicKey(key.get());
    if (result.pinnedKey_.empty()) {
        error = "cannot encode the public key of " + result.keyPath_.string();
        return std::nullopt;
    }
    return result;
}

std::optional<ImpostorCertificate> ImpostorCertificate::Create(const fs::path& folder, std::string& error) {
    ImpostorCertificate result;
    result.authorityPath_ = folder / "impostor-ca.pem";
    KeyPtr caKey(EVP_EC_gen("P-256"));
    KeyPtr key(EVP_EC_gen("P-256"));
    if (!caKey || !key) {
        error = "cannot generate the impostor's keys: " + OpenSslError();
        return std::nullopt;
    }
    CertPtr ca = MakeCertificate(caKey.get(), "Quillet impostor authority", true);
    CertPtr leaf = ca ? MakeCertificate(key.get(), "localhost", false, ca.get(), caKey.get()) : nullptr;
    if (!leaf) {
        error = "cannot make the impostor's certificates: " + OpenSslError();
        return std::nullopt;
    }
    std::error_code ec;
    fs::create_directories(folder, ec);
    if (!WritePem(
            result.authorityPath_, 0644, [&](FILE* f) { return PEM_write_X509(f, ca.get()); }, error))
        return std::nullopt;
    result.key_ = std::shared_ptr<EVP_PKEY>(key.release(), EVP_PKEY_free);
    result.certificate_ = std::shared_ptr<X509>(leaf.release(), X509_free);
    result.keyHex_ = HexOfPublicKey(result.key_.get());
    return result;
}

}  // namespace quilletserver
