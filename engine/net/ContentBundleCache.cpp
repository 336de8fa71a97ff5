#include "engine/net/ContentBundleCache.h"

#include <openssl/evp.h>
#include <openssl/rand.h>

#include <filesystem>

#include "engine/core/Log.h"
#include "engine/storage/AppFolders.h"

namespace engine {
namespace fs = std::filesystem;

namespace {
std::string Hex(const unsigned char* data, std::size_t size) {
    static const char* digits = "0123456789abcdef";
    std::string out;
    for (std::size_t i = 0; i < size; ++i) {
        out += digits[data[i] >> 4];
        out += digits[data[i] & 0xF];
    }
    return out;
}

bool IsDownloadOf(const std::string& fileName, const std::string& hash) {
    return fileName.size() > hash.size() + 1 && fileName.compare(0, hash.size(), hash) == 0 &&
           fileName[hash.size()] == '-';
}
}  // namespace

std::string ContentBundleCache::Folder() { return (fs::path(AppFolders::CachePath()) / "bundles").string(); }

std::string ContentBundleCache::AddressHash(const std::string& url) {
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int size = 0;
    EVP_Digest(url.data(), url.size(), digest, &size, EVP_sha256(), nullptr);
    return Hex(digest, size);
}

std::string ContentBundleCache::FileFor(const std::string& url, std::uint32_t version) {
    return (fs::path(Folder()) / (AddressHash(url) + "-v" + std::to_string(version) + ".zip")).string();
}

std::string ContentBundleCache::TemporaryFileFor(const std::string& url, std::uint32_t version) {
    unsigned char nonce[8];
    if (RAND_bytes(nonce, sizeof nonce) != 1) {
        for (auto& b : nonce) b = static_cast<unsigned char>(std::rand());
    }
    return (fs::path(Folder()) /
            (AddressHash(url) + "-v" + std::to_string(version) + ".part-" + Hex(nonce, sizeof nonce)))
        .string();
}

bool ContentBundleCache::Has(const std::string& url, std::uint32_t version) {
    std::error_code ec;
    return fs::is_regular_file(FileFor(url, version), ec);
}

void ContentBundleCache::RemoveOtherVersions(const std::string& url, std::uint32_t keepVersion) {
    const std::string hash = AddressHash(url);
    const std::string keep = fs::path(FileFor(url, keepVersion)).filename().string();
    std::error_code ec;
    for (fs::directory_iterator it(Folder(), ec), end; !ec && it != end; it.increment(ec)) {
        const std::string name = it->path().filename().string();
        // Partial downloads of this address are left alone: one may still be running.
        if (name == keep || !IsDownloadOf(name, hash) || name.find(".part-") != std::string::npos) continue;
        std::error_code removeError;
        if (fs::remove(it->path(), removeError))
            Log::Info("Content bundle cache: removed old version \"" + name + "\"");
    }
}

void ContentBundleCache::RemoveStalePartials() {
    std::error_code ec;
    for (fs::directory_iterator it(Folder(), ec), end; !ec && it != end; it.increment(ec)) {
        const std::string name = it->path().filename().string();
        if (name.find(".part") == std::string::npos) continue;
        std::error_code removeError;
        if (fs::remove(it->path(), removeError))
            Log::Info("Content bundle cache: removed a partial download left by an earlier run");
    }
}

bool ContentBundleCache::Clear() {
    std::error_code ec;
    const fs::path folder = Folder();
    if (!fs::exists(folder, ec)) {
        Log::Info("Content bundle cache cleared (it was empty)");
        return true;
    }
    bool ok = true;
    for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
        std::error_code removeError;
        fs::remove_all(it->path(), removeError);
        if (removeError) {
            ok = false;
            Log::Warning("Content bundle cache: cannot remove \"" + it->path().string() +
                         "\": " + removeError.message());
        }
    }
    if (ec) ok = false;
    if (ok)
        Log::Info("Content bundle cache cleared");
    else
        Log::Warning("Content bundle cache could not be cleared completely");
    return ok;
}

}  // namespace engine
