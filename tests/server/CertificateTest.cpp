// The TLS identity: the printed pinned key is the key the listener presents, the certificate
// is kept between runs and names localhost and 127.0.0.1.
#include <gtest/gtest.h>
#include <openssl/bio.h>
#include <openssl/err.h>
#include <openssl/ssl.h>
#include <openssl/x509.h>

#include <fstream>

#include "ServerProcess.h"

namespace servertest {
namespace {

namespace fs = std::filesystem;

// The public key of the certificate a TLS listener presents, in the pinned-key form.
std::string PresentedKey(int port) {
    // A new client context verifies no certificate by default, so the handshake completes even
    // though the listener's certificate is self-signed.
    SSL_CTX* ctx = SSL_CTX_new(TLS_client_method());
    BIO* bio = BIO_new_ssl_connect(ctx);
    std::string address = "127.0.0.1:" + std::to_string(port);
    BIO_set_conn_hostname(bio, address.c_str());
    SSL* ssl = nullptr;
    // The SSL object still belongs to the BIO chain and goes with BIO_free_all, so it gets no
    // SSL_free of its own.
    BIO_get_ssl(bio, &ssl);
    std::string hex;
    // If the connection or handshake fails, the result stays empty, and the caller's comparison
    // with the printed key then fails instead of crashing.
    if (BIO_do_connect(bio) == 1 && BIO_do_handshake(bio) == 1) {
        // The get1 call takes a reference that X509_free must give back, while the get0 key below
        // is only borrowed from the certificate.
        X509* cert = SSL_get1_peer_certificate(ssl);
        if (cert != nullptr) {
            unsigned char* der = nullptr;
            // With der null, OpenSSL allocates the buffer itself, hence OPENSSL_free. An error
            // returns a negative length, so the loop adds nothing.
            int length = i2d_PublicKey(X509_get0_pubkey(cert), &der);
            static const char kDigits[] = "0123456789ABCDEF";
            for (int i = 0; i < length; ++i) {
                // High half first, in upper case: the byte 0x82 becomes "82". The keys are
                // compared as text, so digit order and case both matter.
                hex += kDigits[der[i] >> 4];
                hex += kDigits[der[i] & 0x0F];
            }
            OPENSSL_free(der);
            X509_free(cert);
        }
    }
    BIO_free_all(bio);
    SSL_CTX_free(ctx);
    // The error queue belongs to the thread, so errors left by a failed connection here would
    // otherwise show up in later OpenSSL calls.
    ERR_clear_error();
    return hex;
}

TEST(CertificateTest, PinnedKeyIsTheKeyOfTheServedCertificate) {
    ServerProcess server;
    ASSERT_TRUE(server.Started()) << server.Stderr();
    // An RSA 2048 key: SEQUENCE { modulus, exponent } in 270 bytes.
    EXPECT_EQ(server.PinnedKey().size(), 540u);
    // rfind with position 0 looks only at the start of the text, so this is a prefix check.
    EXPECT_EQ(server.PinnedKey().rfind("3082010A02820101", 0), 0u);
    EXPECT_EQ(server.PinnedKey().find_first_not_of("0123456789ABCDEF"), std::string::npos);
    EXPECT_EQ(PresentedKey(server.HttpsPort()), server.PinnedKey());
}

TEST(CertificateTest, KeyIsKeptForTheNextStart) {
    TempDir dir;
    std::string first;
    {
        // The "cert" folder does not exist yet, so this start has to create it along with the key.
        // The inner block destroys this process object before the second one opens the same
        // folder.
        ServerProcess server({}, dir.Path() / "cert");
        ASSERT_TRUE(server.Started()) << server.Stderr();
        first = server.PinnedKey();
        EXPECT_NE(server.Stderr().find("made a new key"), std::string::npos);
    }
    EXPECT_TRUE(fs::exists(dir.Path() / "cert" / "key.pem"));
    EXPECT_TRUE(fs::exists(dir.Path() / "cert" / ".gitignore"));
    // Only the group and other bits are kept: mode 0600 leaves none and passes, 0640 leaves a
    // group bit and fails.
    EXPECT_EQ(fs::status(dir.Path() / "cert" / "key.pem").permissions() &
                  (fs::perms::group_all | fs::perms::others_all),
              fs::perms::none);
    ServerProcess again({}, dir.Path() / "cert");
    ASSERT_TRUE(again.Started()) << again.Stderr();
    EXPECT_EQ(again.PinnedKey(), first);
    // The same log text that had to appear on the first start must be absent here, which shows the
    // key was read and not made again.
    EXPECT_EQ(again.Stderr().find("made a new key"), std::string::npos);
    EXPECT_EQ(PresentedKey(again.HttpsPort()), first);
}

TEST(CertificateTest, CertificateVerifiesForLocalhostAndLoopbackAddress) {
    ServerProcess server;
    ASSERT_TRUE(server.Started()) << server.Stderr();
    // A name and an IP address are matched against different entries of a certificate, so each
    // needs its own connection.
    for (auto host : {"localhost", "127.0.0.1"}) {
        SCOPED_TRACE(host);
        httplib::SSLClient client(host, server.HttpsPort());
        // A self-signed certificate is its own issuer, so the file can serve directly as the trust
        // anchor.
        client.set_ca_cert_path((server.CertDir() / "cert.pem").c_str());
        client.enable_server_certificate_verification(true);
        auto res = client.Get("/_test/status/200");
        ASSERT_TRUE(res) << httplib::to_string(res.error());
        EXPECT_EQ(res->status, 200);
    }
    // Without the certificate as a trust anchor the check fails: it is self-signed.
    httplib::SSLClient strict("127.0.0.1", server.HttpsPort());
    strict.set_ca_cert_path((server.CertDir() / "missing.pem").c_str());
    strict.enable_server_certificate_verification(true);
    EXPECT_FALSE(strict.Get("/_test/status/200"));
}

TEST(CertificateTest, DamagedCertificateFolderIsRefusedNotReplaced) {
    struct Case {
        const char* name;
        bool writeCert;
        bool writeKey;
        const char* diagnostic;
    };
    const Case cases[] = {
        {"cert only", true, false, "holds only cert.pem"},
        {"key only", false, true, "holds only key.pem"},
        {"garbage", true, true, "cannot read the private key"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TempDir dir;
        // Both streams are temporaries that close at the end of their statement, so the text is on
        // disk before the server starts.
        if (c.writeCert) std::ofstream(dir.Path() / "cert.pem") << "not a certificate\n";
        if (c.writeKey) std::ofstream(dir.Path() / "key.pem") << "not a key\n";
        ServerProcess server({}, dir.Path());
        EXPECT_FALSE(server.Started());
        EXPECT_EQ(server.Stop(), 1);
        EXPECT_NE(server.Stderr().find(c.diagnostic), std::string::npos) << server.Stderr();
        // A refused start must leave the key file exactly as it was, since overwriting it would
        // lose a key the user might still repair or need.
        if (c.writeKey) {
            std::ifstream key(dir.Path() / "key.pem");
            std::string text((std::istreambuf_iterator<char>(key)), {});
            EXPECT_EQ(text, "not a key\n");
        }
    }
}

TEST(CertificateTest, KeyOfAnotherCertificateIsRefused) {
    TempDir a, b;
    {
        ServerProcess first({}, a.Path());
        ServerProcess second({}, b.Path());
        ASSERT_TRUE(first.Started() && second.Started());
    }
    // Folder a now pairs its own certificate with the key of b. Both files are well formed, so
    // only a check that they belong together can refuse them.
    fs::copy_file(b.Path() / "key.pem", a.Path() / "key.pem", fs::copy_options::overwrite_existing);
    ServerProcess mixed({}, a.Path());
    EXPECT_FALSE(mixed.Started());
    EXPECT_NE(mixed.Stderr().find("does not belong to"), std::string::npos) << mixed.Stderr();
}

}  // namespace
}  // namespace servertest
